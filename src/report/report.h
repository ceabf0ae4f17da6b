// The layout every calculation sheet shares: the company and Code header,
// the job lines, the design-conditions block, and the shapes of the lines
// that follow (section titles with their Code reference, formula lines and
// sub-headings). A component's sheet code then reads like its list of
// printed lines.
#pragma once

#include <string>
#include <string_view>

#include "core/numbers.h"
#include "core/session.h"
#include "core/sheet.h"
#include "core/status.h"

namespace plandor::report {

enum class Edition { A94, A93 };  // A93 only for the locking-ring closure

std::string dateText(const Date& date);  // mm-dd-yyyy

// Lines 1 to 13 of every sheet: company heading, Code line, job lines and
// the "Design Conditions:" caption followed by a blank line; leaves the
// writer at size 10, regular, ready for the design-condition lines.
void header(SheetWriter& w, const SessionBase& s, Edition edition = Edition::A94);
// Lines 1 to 9 alone (up to "Design by:"), for the sheets that print their
// own title and design-conditions caption after the job lines; leaves the
// writer at size 9 regular. `gap` blank lines stand between the Code line
// and the job lines (the flange sheet has one).
void headerTop(SheetWriter& w, const SessionBase& s, Edition edition = Edition::A94, int gap = 2);

// Lines 7 to 9 of the header, at size 9 regular: customer, description and
// designer at column 10, job number, date and page number at column 105.
// Some second pages repeat them on their own.
void jobLines(SheetWriter& w, const SessionBase& s);
// The same with `lastRight` at column 105 of the third line in place of the
// page number (the closure sheet's "Check by:").
void jobLines(SheetWriter& w, const SessionBase& s, std::string_view lastRight);

// Lines 1 and 2 of every sheet: the two company lines.
void companyHeading(SheetWriter& w, const SessionBase& s);

// The head of a continuation page: the two company lines and two blank
// lines; the page's own title follows as that component prints it.
void continuationHeader(SheetWriter& w, const SessionBase& s);
// The same followed by the page's title in bold at `column`, leaving the
// writer at size 10 regular.
void continuationHeader(SheetWriter& w, const SessionBase& s, std::string_view title,
                        int column = 10);

// A design-condition line at column 13: caption (with its blanks), value,
// unit, all as given.
void condition(SheetWriter& w, std::string_view caption, std::string_view value,
               std::string_view unit = {});

// "Design Temperature:" + calctemp + "  max   " + designtempmin + "  min  F",
// the caption's blanks as the sheet prints them.
void designTemperature(SheetWriter& w, const SessionBase& s, std::string_view caption);
// The same with the temperature the calculation was made at (an exchanger's
// higher one) in place of calctemp.
void designTemperature(SheetWriter& w, const SessionBase& s, std::string_view caption,
                       double temperature);

// "Design Pressure:" + calcpress + "   psig" and "Design Temperature:" +
// calctemp + "  max   " + designtempmin + "  min  F", with the captions'
// blanks as the screen prints them.
void pressureAndTemperature(SheetWriter& w, const SessionBase& s, std::string_view pressureCaption,
                            std::string_view temperatureCaption);
// The same for a component worked at `pressure`, of which `head` is the
// liquid's static head: "P = 250 + 3.61 static head = 253.61 psig" where a
// head applies, else as above.
void pressureAndTemperature(SheetWriter& w, const SessionBase& s, std::string_view pressureCaption,
                            std::string_view temperatureCaption, double pressure, double head);

// A blank line, the bold section title at column 10, then at size 8 (still
// bold) a blank line and the Code reference at column 20 (when given), then
// back to size 10 regular.
void section(SheetWriter& w, std::string_view title, std::string_view reference = {});

// A blank line, then a formula line at column 13.
void formula(SheetWriter& w, std::string_view text);
// A blank line, then a sub-heading at column 12.
void subHeading(SheetWriter& w, std::string_view text);

// In place of a calculation refused, or not run for the inputs shown: the
// result named, "not calculated", so that no formula stands with numbers
// missing or left from an earlier calculation ("Required thickness  =  not
// calculated").
void notCalculated(SheetWriter& w, std::string_view result);
inline constexpr std::string_view kNotCalculated = "not calculated";

// The end of a component's sheet: the verdict its status record holds
// ("Result:  Acceptable" or "Not acceptable"), the sources changed since
// their values were taken, each check as the status line gives it, and for
// a rated component its MAWP at the design temperature and MAP new and
// cold. Nothing before any calculation.
void verdict(SheetWriter& w, const ComponentStatus& status);
// "MAWP 262.5 psi at 675 F, MAP 310.1 psi (new and cold)".
std::string ratingLine(const ComponentRating& rating);

// Plain numbers in print form (" 150 ", " .85 ").
inline std::string num(double v) { return numbers::printForm(v); }
inline std::string num(float v) { return numbers::printForm(v); }
inline std::string fmt(double v, std::string_view pattern) { return numbers::format(v, pattern); }

}  // namespace plandor::report
