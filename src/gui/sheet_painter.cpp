#include "gui/sheet_painter.h"

#include <functional>

#include <QBuffer>
#include <QByteArray>
#include <QFontMetricsF>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <tuple>

#include "core/files.h"

namespace plandor::gui {

namespace {

// How often each lower-case letter and the space occur in English text, in
// thousandths: the weights of the classic average character width.
constexpr int kLetterWeights[26] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20,
                                    56, 56, 17, 4,  49, 56, 71, 31, 10, 18, 3, 18, 2};
constexpr int kSpaceWeight = 166;

// What the layout needs of one font on one device, measured once.
struct Measured {
  QFont font;
  QFontMetricsF metrics;
  double column;  // one average character width
};

class FontCache {
 public:
  explicit FontCache(QPaintDevice& device) : device_(device) {}
  const Measured& operator()(const Font& f) {
    auto key = std::make_tuple(f.size, f.bold, f.underline);
    auto it = cache_.find(key);
    if (it == cache_.end()) {
      QFont font = sheetFont(f);
      it = cache_.emplace(key, Measured{font, QFontMetricsF(font, &device_),
                                        averageCharWidth(font, device_)})
               .first;
    }
    return it->second;
  }

 private:
  QPaintDevice& device_;
  std::map<std::tuple<int, bool, bool>, Measured> cache_;
};

}  // namespace

QFont sheetFont(const Font& f) {
  QFont font;
  font.setFamilies({QStringLiteral("arial"), QStringLiteral("Liberation Sans")});
  font.setStyleHint(QFont::SansSerif);
  font.setPointSizeF(f.size > 0 ? f.size : 10);
  font.setBold(f.bold);
  font.setUnderline(f.underline);
  return font;
}

double averageCharWidth(const QFont& font, QPaintDevice& device) {
  QFontMetricsF metrics(font, &device);
  double sum = kSpaceWeight * metrics.horizontalAdvance(QChar(u' '));
  for (int i = 0; i < 26; ++i)
    sum += kLetterWeights[i] * metrics.horizontalAdvance(QChar(char16_t(u'a' + i)));
  double width = sum / 1000;
  return width > 0 ? width : metrics.averageCharWidth();
}

namespace {
// Breaks a text at blanks into lines no wider than `width`; a word wider
// than that is cut.
QStringList wrapToWidth(const QString& text, const QFontMetricsF& metrics, double width) {
  QStringList lines;
  if (metrics.horizontalAdvance(text) <= width || width <= 0) return {text};
  QString current;
  int i = 0;
  while (i < text.size()) {
    int start = i;
    while (i < text.size() && text[i] == ' ') ++i;
    while (i < text.size() && text[i] != ' ') ++i;
    QString piece = text.mid(start, i - start);
    if (!current.isEmpty() && metrics.horizontalAdvance(current + piece) > width) {
      lines << current;
      current.clear();
      while (piece.startsWith(' ')) piece.remove(0, 1);
    }
    while (current.isEmpty() && metrics.horizontalAdvance(piece) > width && piece.size() > 1) {
      int cut = piece.size() - 1;
      while (cut > 1 && metrics.horizontalAdvance(piece.left(cut)) > width) --cut;
      lines << piece.left(cut);
      piece = piece.mid(cut);
    }
    current += piece;
  }
  if (!current.isEmpty() || lines.isEmpty()) lines << current;
  return lines;
}
}  // namespace

std::vector<PlacedPage> layoutSheet(const Sheet& sheet, QPaintDevice& device,
                                    double pageHeight) {
  FontCache measure(device);
  const double pageWidth = device.width();
  const double top = kTopLeadPoints * device.logicalDpiY() / 72.0;
  std::vector<PlacedPage> pages;
  for (const Page& page : sheet.pages) {
    pages.emplace_back();
    double y = top;
    // The company heading the page opens with (its leading centred lines),
    // repeated on top of any page its lines run over onto.
    std::vector<const Line*> heading;
    for (const Line& line : page.lines) {
      bool centred = !line.runs.empty();
      for (const Run& run : line.runs) centred = centred && run.centred;
      if (!centred) break;
      heading.push_back(&line);
    }
    std::function<void(const Line&)> placeLine;
    // The next page, opened with the heading.
    const auto turnPage = [&] {
      pages.emplace_back();
      y = top;
      if (!heading.empty()) {
        for (const Line* h : heading) placeLine(*h);
        y += measure(Font{}).metrics.lineSpacing() * 2;
      }
    };
    placeLine = [&](const Line& line) {
      const double height = measure(line.font).metrics.lineSpacing();
      // A line that does not fit goes to the next page; a page always takes
      // at least one line, however tall.
      if (y + height > pageHeight && y > top) turnPage();
      double x = 0;  // where the previous run ended
      int extraLines = 0;  // lines a wrapped run goes on onto
      for (size_t r = 0; r < line.runs.size(); ++r) {
        const Run& run = line.runs[r];
        const Measured& m = measure(run.font);
        // A column never puts text on top of the run before it: when
        // proportional text came out wider than its character count, the
        // run follows directly instead.
        double left = run.column > 0 ? std::max(x, (run.column - 1) * m.column) : x;
        QString text = QString::fromUtf8(run.text.data(), qsizetype(run.text.size()));
        if (run.centred) {
          // The blanks that placed it in the text form play no part here.
          text = text.trimmed();
          left = std::max(0.0, (pageWidth - m.metrics.horizontalAdvance(text)) / 2);
        }
        if (run.wraps) {
          // It may reach the next run's column, less a blank, or the page's edge.
          double right = pageWidth;
          for (size_t k = r + 1; k < line.runs.size(); ++k)
            if (line.runs[k].column > 0) {
              const Measured& next = measure(line.runs[k].font);
              right = (line.runs[k].column - 1) * next.column - next.column;
              break;
            }
          QStringList pieces = wrapToWidth(text, m.metrics, right - left);
          text = pieces.takeFirst();
          for (int k = 0; k < pieces.size(); ++k)
            pages.back().runs.push_back(
                {QPointF(left, y + height * (k + 1) + m.metrics.ascent()), m.font, pieces[k]});
          extraLines = std::max(extraLines, int(pieces.size()));
        }
        if (!text.isEmpty())
          pages.back().runs.push_back({QPointF(left, y + m.metrics.ascent()), m.font, text});
        x = left + m.metrics.horizontalAdvance(text);
      }
      y += height * (1 + extraLines);
    };
    for (const Line& line : page.lines) {
      placeLine(line);
      ++pages.back().lines;
    }
    if (!page.drawing.empty()) {
      // A drawing squeezed into the foot of a full page is too small to
      // read: where its smallest letters would print under 7 points it goes
      // on at the top of the next page, below the heading.
      constexpr double kLeastLetterPoints = 7;
      const Drawing& d = page.drawing;
      double smallest = HUGE_VAL;
      for (const Label& l : d.labels) smallest = std::min(smallest, l.size);
      if (y > top && d.width > 0 && d.height > 0 && smallest < HUGE_VAL) {
        const double scale = std::min(device.width() / d.width, (pageHeight - y) / d.height);
        if (smallest * scale < kLeastLetterPoints * device.logicalDpiY() / 72.0) turnPage();
      }
      pages.back().drawing = &page.drawing;
      pages.back().drawingTop = y;
    }
  }
  return pages;
}

QRectF labelFrame(const QRectF& area, const Drawing& drawing, const Label& l) {
  if (drawing.width <= 0 || drawing.height <= 0) return {};
  const double scale = std::min(area.width() / drawing.width, area.height() / drawing.height);
  const double left = area.left() + (area.width() - drawing.width * scale) / 2;
  return QRectF(left + l.x * scale, area.top() + l.y * scale, l.width * scale, l.height * scale);
}

void paintDrawing(QPainter& painter, const QRectF& area, const Drawing& drawing) {
  if (drawing.width <= 0 || drawing.height <= 0 || area.width() <= 0 || area.height() <= 0)
    return;
  const double scale = std::min(area.width() / drawing.width, area.height() / drawing.height);
  const double left = area.left() + (area.width() - drawing.width * scale) / 2;
  const double top = area.top();
  auto at = [&](double x, double y) { return QPointF(left + x * scale, top + y * scale); };
  painter.save();
  painter.setBrush(Qt::NoBrush);
  for (const Stroke& s : drawing.strokes) {
    const double grey = std::clamp(s.shade, 0.0, 0.95);
    painter.setPen(QPen(QColor::fromRgbF(grey, grey, grey), std::max(1.0, s.width * scale),
                        Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(at(s.x1, s.y1), at(s.x2, s.y2));
  }
  for (const Label& l : drawing.labels) {
    const QRectF frame(at(l.x, l.y), at(l.x + l.width, l.y + l.height));
    if (l.framed) {
      // A framed label stands on white over whatever lines run behind it.
      painter.setPen(QPen(Qt::black, std::max(1.0, 0.6 * scale)));
      painter.setBrush(Qt::white);
      painter.drawRect(frame);
      painter.setBrush(Qt::NoBrush);
    }
    QFont font = sheetFont({10, l.bold, false});
    font.setPixelSize(std::max(1, int(l.size * scale)));
    // A text wider than its frame is set smaller, so it never leaves it.
    const QString text = QString::fromStdString(l.text);
    const double room = frame.width() - (l.framed ? 4 : 0);
    for (int i = 0; i < 8; ++i) {
      const double wide = QFontMetricsF(font, painter.device()).horizontalAdvance(text);
      if (wide <= room || font.pixelSize() <= 4) break;
      font.setPixelSize(std::max(4, int(font.pixelSize() * room / wide)));
    }
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(frame.adjusted(2, 0, -2, 0),
                     int((l.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter), text);
  }
  painter.restore();
}

void paintSheets(QPainter& painter, QPagedPaintDevice& device, const std::vector<Sheet>& sheets) {
  painter.save();
  painter.setPen(Qt::black);
  bool first = true;
  for (const Sheet& sheet : sheets) {
    for (const PlacedPage& page : layoutSheet(sheet, device, device.height())) {
      if (!first) device.newPage();
      first = false;
      for (const PlacedRun& run : page.runs) {
        painter.setFont(run.font);
        painter.drawText(run.origin, run.text);
      }
      if (page.drawing)
        paintDrawing(painter,
                     QRectF(0, page.drawingTop, device.width(), device.height() - page.drawingTop),
                     *page.drawing);
    }
  }
  painter.restore();
}

QPageLayout sheetPageLayout() {
  return QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                     QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

PaperMeasure paperMeasure() {
  // A PDF device of the paper, kept for as long as the measure is, that is
  // never painted on: only its metrics are read.
  struct Paper {
    QByteArray bytes;
    QBuffer buffer{&bytes};
    QPdfWriter pdf{&buffer};
  };
  auto paper = std::make_shared<Paper>();
  paper->pdf.setPageLayout(sheetPageLayout());
  return [paper](const Page& page) {
    Sheet one;
    one.pages.push_back(page);
    const std::vector<PlacedPage> placed = layoutSheet(one, paper->pdf, paper->pdf.height());
    PaperRoom room;
    room.lines = placed.front().lines;
    room.drawing = page.drawing.empty() || placed.front().drawing != nullptr;
    return room;
  };
}

bool writePdf(const std::string& path, const std::vector<Sheet>& sheets, std::string* error) {
  // The pages are made in memory and go to disk by the one routine every
  // output takes: whole, or not at all, the old file kept.
  QByteArray bytes;
  {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageLayout(sheetPageLayout());
    QStringList titles;
    for (const Sheet& sheet : sheets)
      if (!titles.contains(QString::fromStdString(sheet.title)))
        titles << QString::fromStdString(sheet.title);
    pdf.setTitle(titles.join(QStringLiteral(", ")));
    pdf.setCreator(QStringLiteral("PLANDOR"));

    QPainter painter;
    if (!painter.begin(&pdf)) {
      if (error) *error = "Could not write " + files::shown(path) + ": the PDF could not be started";
      return false;
    }
    paintSheets(painter, pdf, sheets);
    if (!painter.end()) {
      if (error) *error = "Could not write " + files::shown(path) + ": the PDF could not be finished";
      return false;
    }
  }
  const files::Written w =
      files::writeWhole(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  if (!w.ok && error) *error = w.error;
  return w.ok;
}

}  // namespace plandor::gui
