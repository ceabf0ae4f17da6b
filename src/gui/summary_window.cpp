#include "gui/summary_window.h"

#include <algorithm>

#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

namespace plandor::gui {

namespace {
const QStringList kColumns{"Component", "Description", "Material", "Required", "Used",
                           "External",  "MAWP",        "MAP",      "Status",   "Reason"};
QString q(const std::string& s) { return QString::fromStdString(s); }
// The widest a reason's column opens (a description's half of it).
constexpr int kLongest = 440;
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
  // A reason longer than its column goes on onto further lines of its row,
  // so it reads whole; the rows grow to hold them as the columns change.
  table_->setWordWrap(true);
  table_->setTextElideMode(Qt::ElideNone);
  connect(table_->horizontalHeader(), &QHeaderView::sectionResized, table_,
          [this] { table_->resizeRowsToContents(); });
  vessel_ = new QLabel(this);
  vessel_->setObjectName("vessel");
  vessel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  layout->addWidget(empty_);
  layout->addWidget(table_);
  layout->addWidget(vessel_);
  // Closed as the other windows are: by its Close button or Escape.
  auto* close = new QPushButton("&Close", this);
  close->setObjectName("close");
  close->setAutoDefault(false);
  connect(close, &QPushButton::clicked, this, &QWidget::hide);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(close);
  layout->addLayout(buttons);
  close_ = close;
  connect(table_, &QTableWidget::cellDoubleClicked, this, [this](int row, int) {
    if (std::string id = screenOf(row); !id.empty() && bringToFront_) bringToFront_(id);
  });
}

void SummaryWindow::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier) {
    close_->click();
    return;
  }
  QWidget::keyPressEvent(e);
}

void SummaryWindow::fitToContent() {
  // Every row and column in view, as far as the screen holds them; beyond
  // that the table scrolls.
  // Measured in the style the window is shown in.
  ensurePolished();
  table_->ensurePolished();
  // The last column stretches to the window; measured, it takes its texts' width.
  table_->horizontalHeader()->setStretchLastSection(false);
  table_->resizeColumnsToContents();
  // A long description or reason wraps in its cell; its tooltip holds it
  // whole too. The description and the reason: the last column, and the one
  // before the material.
  const int last = table_->columnCount() - 1;
  table_->setColumnWidth(last - 8, std::min(table_->columnWidth(last - 8), kLongest / 2));
  table_->setColumnWidth(last, std::min(table_->columnWidth(last), kLongest));
  table_->resizeRowsToContents();
  // The frame and a pixel or two to spare: a pixel short and a scroll bar
  // comes up that hides a row.
  int w = table_->frameWidth() * 2 + 4;
  for (int c = 0; c < table_->columnCount(); ++c) w += table_->columnWidth(c);
  int h = table_->frameWidth() * 2 + 4 + table_->horizontalHeader()->sizeHint().height();
  for (int r = 0; r < table_->rowCount(); ++r) h += table_->rowHeight(r);
  // The window's size with the table that large, found through the layout
  // (the table then takes its share again when the window is resized).
  table_->setMinimumSize(w, h);
  layout()->activate();
  QSize want = layout()->totalSizeHint();
  table_->setMinimumSize(0, 0);
  table_->horizontalHeader()->setStretchLastSection(true);
  layout()->invalidate();
  QScreen* screen = this->screen();
  if (!screen) {
    resize(want);
    return;
  }
  const QRect area = screen->availableGeometry();
  const QSize frame = frameGeometry().size() - size();
  const QSize room = area.size() - frame;
  // Room for a scroll bar where the table does not fit.
  if (want.width() > room.width()) want.rheight() += table_->horizontalScrollBar()->sizeHint().height();
  if (want.height() > room.height()) want.rwidth() += table_->verticalScrollBar()->sizeHint().width();
  resize(want.boundedTo(room));
  const QSize outer = size() + frame;
  QPoint at = frameGeometry().topLeft();
  at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() + 1 - outer.width())));
  at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() + 1 - outer.height())));
  if (at != frameGeometry().topLeft()) move(at);
}

std::string SummaryWindow::screenOf(int row) const {
  return row >= 0 && row < static_cast<int>(screens_.size()) ? screens_[row] : std::string();
}

void SummaryWindow::setRows(const std::vector<app::SummaryRow>& rows) {
  screens_.clear();
  // A heat exchanger's rows say which chamber each component stands in.
  const bool sides = std::any_of(rows.begin(), rows.end(),
                                 [](const app::SummaryRow& r) { return !r.side.empty(); });
  QStringList columns = kColumns;
  if (sides) columns.insert(1, "Side");
  table_->setColumnCount(static_cast<int>(columns.size()));
  table_->setHorizontalHeaderLabels(columns);
  const int shift = sides ? 1 : 0;
  table_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const app::SummaryRow& row = rows[r];
    screens_.push_back(row.screen);
    std::vector<std::string> texts = {row.component, row.description, row.material, row.required,
                                      row.used,      row.external,    row.mawp,     row.map,
                                      row.status,    row.reason};
    if (sides) texts.insert(texts.begin() + 1, row.side);
    for (int c = 0; c < static_cast<int>(texts.size()); ++c) {
      auto* item = new QTableWidgetItem(q(texts[c]));
      if (row.marked()) item->setForeground(QColor(0xc0, 0, 0));
      if (c == 9 + shift || c == 1 + shift) item->setToolTip(q(texts[c]));
      // A component not rated by pressure says what governs it instead.
      if ((c == 6 + shift || c == 7 + shift) && !row.governs.empty())
        item->setToolTip(q("Governed by " + row.governs));
      table_->setItem(r, c, item);
    }
  }
  empty_->setVisible(rows.empty());
  fitToContent();
}

void SummaryWindow::setVessel(const std::vector<std::string>& lines) {
  QStringList shown;
  for (const auto& line : lines) shown << q(line);
  vessel_->setText(shown.join("\n"));
  vessel_->setVisible(!lines.empty());
  fitToContent();
}

}  // namespace plandor::gui
