// The "Job Summary" window: one row a component calculated in this job, the
// columns of the package's contents page, a row that is not acceptable or
// raised a warning in red with its reason. Double-clicking a row brings that
// component's screen to the front.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/summary.h"

class QTableWidget;
class QLabel;
class QPushButton;

namespace plandor::gui {

class SummaryWindow : public QWidget {
  Q_OBJECT
 public:
  explicit SummaryWindow(std::function<void(const std::string&)> bringToFront,
                         QWidget* parent = nullptr);
  void setRows(const std::vector<app::SummaryRow>& rows);
  // The vessel's MAWP, MAP and test pressure under the table.
  void setVessel(const std::vector<std::string>& lines);
  QTableWidget* table() const { return table_; }
  // The screen of a row, or empty.
  std::string screenOf(int row) const;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  // Sizes the window to show the whole table, within the screen.
  void fitToContent();
  std::function<void(const std::string&)> bringToFront_;
  std::vector<std::string> screens_;
  QTableWidget* table_;
  QLabel* empty_;
  QLabel* vessel_;
  QPushButton* close_;
};

}  // namespace plandor::gui
