#include "gui/summary_window.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plandor::gui {

namespace {
const QStringList kColumns{"Component", "Description", "Material", "Required", "Used",
                           "External",  "MAWP",        "MAP",      "Status",   "Reason"};
QString q(const std::string& s) { return QString::fromStdString(s); }
}  // namespace

SummaryWindow::SummaryWindow(std::function<void(const std::string&)> bringToFront,
                             QWidget* parent)
    : QWidget(parent, Qt::Window), bringToFront_(std::move(bringToFront)) {
  setObjectName("JobSummary");
  setWindowTitle("Job Summary");
  auto* layout = new QVBoxLayout(this);
  empty_ = new QLabel("No component has been calculated in this job yet.", this);
  table_ = new QTableWidget(0, kColumns.size(), this);
  table_->setHorizontalHeaderLabels(kColumns);
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setSelectionBehavior(QAbstractItemView::SelectRows);
  table_->setSelectionMode(QAbstractItemView::SingleSelection);
  table_->verticalHeader()->hide();
  table_->horizontalHeader()->setStretchLastSection(true);
  table_->setWordWrap(false);
  vessel_ = new QLabel(this);
  vessel_->setObjectName("vessel");
  vessel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(empty_);
  layout->addWidget(table_);
  layout->addWidget(vessel_);
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (std::string id = screenOf(row); !id.empty() && bringToFront_) bringToFront_(id);
  });
  resize(900, 260);
}

std::string SummaryWindow::screenOf(int row) const {
  return row >= 0 && row < static_cast<int>(screens_.size()) ? screens_[row] : std::string();
}

void SummaryWindow::setRows(const std::vector<app::SummaryRow>& rows) {
  screens_.clear();
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const app::SummaryRow& row = rows[r];
    screens_.push_back(row.screen);
    const std::string texts[] = {row.component, row.description, row.material, row.required,
                                 row.used,      row.external,    row.mawp,     row.map,
                                 row.status,    row.reason};
    for (int c = 0; c < kColumns.size(); ++c) {
      auto* item = new QTableWidgetItem(q(texts[c]));
      if (row.marked()) item->setForeground(QColor(0xc0, 0, 0));
      if (c == 9 || c == 1) item->setToolTip(q(texts[c]));
      // A component not rated by pressure says what governs it instead.
      if ((c == 6 || c == 7) && !row.governs.empty()) item->setToolTip(q("Governed by " + row.governs));
      table_->setItem(r, c, item);
    }
  }
  table_->resizeColumnsToContents();
  empty_->setVisible(rows.empty());
}

void SummaryWindow::setVessel(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const auto& line : lines) shown << q(line);
  vessel_->setText(shown.join("\n"));
  vessel_->setVisible(!lines.empty());
}

}  // namespace plandor::gui
