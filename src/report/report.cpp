/*
 * Builds the printed lines that calculation sheets have in common, writing them top to bottom
 * through a SheetWriter from the values in the session. The larger blocks are composed of the
 * smaller: header calls headerTop, which calls companyLines and jobLines, and the pressure and
 * temperature lines end in condition. The writer's current font is state shared by all of them.
 * The condition, formula and subHeading functions print in whatever font is set, so they rely on
 * header, section or the caller having set it before.
 */
#include "report/report.h"

#include <cstdio>

#include "core/static_head.h"

namespace plandor::report {

std::string dateText(const Date& date) {
  // The remainders keep month and day to two digits and the year to four, so the text is normally
  // 10 characters and fits the 16 with its terminator.
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", date.month % 100, date.day % 100,
                date.year % 10000);
  return buf;
}

namespace {
void companyLines(SheetWriter& w, const SessionBase& s) {
  // Centred on the page whatever the name's length.
  w.setFont({16, true, false});
  w.centred(28, s.global.companyline1);
  w.setFont({10, true, false});
  w.centred(51, s.global.companyline2);
}
}  // namespace

// With the default gap of 2 this is 2 company lines, 1 blank, the Code line, 2 blanks and 3 job
// lines, 9 in all; a customer or description long enough to wrap pushes what follows further down.
void headerTop(SheetWriter& w, const SessionBase& s, Edition edition, int gap) {
  companyLines(w, s);
  w.blank();
  w.setFont({9, true, false});
  w.line(46, edition == Edition::A93 ? "ASME Code Section VIII Div. 1 1992 Ed. A93"
                                     : "ASME Code Section VIII Div. 1 1992 Ed. A94");
  w.blank(gap);
  jobLines(w, s);
}

void header(SheetWriter& w, const SessionBase& s, Edition edition) {
  headerTop(w, s, edition);
  w.blank(2);
  w.setFont({10, true, false});
  w.line(10, "Design Conditions:");
  w.blank();
  w.setFont({10, false, false});
}

void companyHeading(SheetWriter& w, const SessionBase& s) { companyLines(w, s); }

void jobLines(SheetWriter& w, const SessionBase& s) { jobLines(w, s, "Page No.: ____________"); }

void jobLines(SheetWriter& w, const SessionBase& s, std::string_view lastRight) {
  w.setFont({9, false, false});
  // Without a clock the date line is still printed, from a default Date.
  Date today = s.services.clock ? s.services.clock->today() : Date{};
  // The engineer's own texts wrap before the right-hand column.
  w.wrapped(10, "Customer:  " + s.job.customername).at(105, "Job No.:  " + s.job.contractno);
  w.endLine();
  w.wrapped(10, "Description:  " + s.job.jobdesc).at(105, "Date:  " + dateText(today));
  w.endLine();
  w.wrapped(10, "Design by:  " + s.job.designby).at(105, lastRight);
  w.endLine();
}

// Leaves the writer at size 10 bold, as companyLines does, so a caller printing regular text must
// set the font itself.
void continuationHeader(SheetWriter& w, const SessionBase& s) {
  companyLines(w, s);
  w.blank(2);
}

void continuationHeader(SheetWriter& w, const SessionBase& s, std::string_view title, int column) {
  continuationHeader(w, s);
  w.setFont({10, true, false});
  w.line(column, title);
  w.setFont({10, false, false});
}

void condition(SheetWriter& w, std::string_view caption, std::string_view value,
               std::string_view unit) {
  std::string text(caption);
  text += value;
  text += unit;
  w.line(13, text);
}

void pressureAndTemperature(SheetWriter& w, const SessionBase& s, std::string_view pressureCaption,
                            std::string_view temperatureCaption) {
  condition(w, pressureCaption, num(s.design.calcpress), "   psig");
  designTemperature(w, s, temperatureCaption);
}

void designTemperature(SheetWriter& w, const SessionBase& s, std::string_view caption) {
  designTemperature(w, s, caption, s.design.calctemp);
}

void designTemperature(SheetWriter& w, const SessionBase& s, std::string_view caption,
                       double temperature) {
  condition(w, caption, num(temperature) + "  max   " + num(s.design.designtempmin), "  min  F");
}

void pressureAndTemperature(SheetWriter& w, const SessionBase& s, std::string_view pressureCaption,
                            std::string_view temperatureCaption, double pressure, double head) {
  // The pressure passed in already includes the head, so it is taken off first: 253.61 with a head
  // of 3.61 gives 250 and 3.61. No unit is passed because the text carries its own.
  condition(w, pressureCaption, designPressureText(pressure - head, head));
  condition(w, temperatureCaption,
            num(s.design.calctemp) + "  max   " + num(s.design.designtempmin), "  min  F");
}

void section(SheetWriter& w, std::string_view title, std::string_view reference) {
  w.setFont({10, false, false});
  w.blank();
  w.setFont({10, true, false});
  w.wrapped(10, title);  // it holds the component's description
  w.endLine();
  w.setSize(8);  // the reference keeps the title's bold
  // Printed even when there is no reference, so the spacing below a title stays the same.
  w.blank();
  if (!reference.empty()) w.line(20, reference);
  w.setFont({10, false, false});
}

void formula(SheetWriter& w, std::string_view text) {
  w.blank();
  w.line(13, text);
}

void subHeading(SheetWriter& w, std::string_view text) {
  w.blank();
  w.line(12, text);
}

void notCalculated(SheetWriter& w, std::string_view result) {
  w.setFont({10, false, false});
  w.blank();
  w.line(13, std::string(result) + "  =  " + std::string(kNotCalculated));
}

std::string ratingLine(const ComponentRating& r) {
  // The two ratings are tested separately, so one can show a figure while the other reads "no
  // positive rating".
  const std::string mawp = r.mawp ? "MAWP " + ratingText(r.mawp) + " psi at " +
                                        numbers::plainForm(r.designTemperature) + " F"
                                  : "MAWP: no positive rating";
  const std::string map = r.map ? "MAP " + ratingText(r.map) + " psi (new and cold)"
                                : "MAP (new and cold): no positive rating";
  return mawp + ", " + map;
}

void verdict(SheetWriter& w, const ComponentStatus& status) {
  // Returns before touching the font, so an unchecked component leaves the writer as it was.
  if (!status.checked()) return;
  w.setFont({10, false, false});
  w.blank();
  w.setFont({10, true, false});
  w.line(10, std::string("Result:   ") + (status.acceptable() ? "Acceptable" : "Not acceptable"));
  w.setFont({10, false, false});
  // A source changed since its values were taken is why, first.
  for (const std::string& changed : status.changedSources) {
    w.wrapped(13, changed);
    w.endLine();
  }
  for (const StatusCheck& check : status.checks) w.line(13, check.text);
  // Depends on the rating alone, so a component that is not acceptable still shows its MAWP and
  // MAP.
  if (status.rating.rated) w.line(13, ratingLine(status.rating));
}

}  // namespace plandor::report
