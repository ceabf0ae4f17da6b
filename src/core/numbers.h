// The number conventions every screen shares: reading what was typed into a
// box, the named display formats, and the print form of a plain number.
#pragma once

#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plandor::numbers {

// The leading number of a box's text, as the screens read it: leading blanks
// skipped, an optional sign, digits with at most one decimal point, and an
// optional exponent ("1.5e3"). Text that does not begin with a number reads 0
// ("> Max Allow", "", "abc"), as does a value too large to hold.
double leading(std::string_view text);

// The strict check behind the field checks: the whole text (blanks around it
// allowed) is one number. Empty text, a lone sign or point, text after the
// number, or a value too large to hold are not numeric.
bool isNumeric(std::string_view text);

// Whether the text is only the start of a number as it is being typed: a
// lone sign or point ("-", "+", ".", "-.") or a number waiting for its
// exponent ("1e", "1.5e-"). Such a text is checked when the box is left,
// not while it is typed.
bool unfinished(std::string_view text);

// A value through a named display format such as "#.####", "###.##",
// "#####", "###,###", "#0.000" or ".####":
//   - '#' is an optional digit, '0' a required one, ',' anywhere in the whole
//     part turns on thousands separators, '.' is the decimal point;
//   - rounding is half away from zero on the value's 15-digit decimal form;
//   - no leading zero before the point unless the format has a '0' there
//     (0.43 with "#.####" gives ".43"), trailing '#' decimals drop their zeros
//     and the point stays when no decimal shows (160 with "####.##" gives
//     "160.", 0 with "###.##" gives ".");
//   - 0 with an all-'#' whole-number format ("#####") gives an empty text;
//   - a negative value shows a leading minus unless it rounds to zero.
// A value that is not finite gives an empty text, never "nan" or "inf".
std::string format(double value, std::string_view pattern);

// The print form of a plain number on a sheet: the shortest general form of
// up to 15 significant digits, no leading zero before the point, one blank
// before a non-negative number (the minus sign takes its place otherwise) and
// one blank after: 150 -> " 150 ", 0.5 -> " .5 ", -0.25 -> "-.25 ".
// Very large or very small magnitudes use the exponent form "1.5E+20",
// "1E-05". A value that is not finite prints as " 0 ".
std::string printForm(double value);

// The same for a single-precision value: 7 significant digits, so 0.85f
// prints " .85 " even though it is not 0.85 exactly.
std::string printForm(float value);

// Whether every value is a real number: none is NaN or infinite.
inline bool allFinite(std::initializer_list<double> values) {
  for (double v : values)
    if (!std::isfinite(v)) return false;
  return true;
}

// The print form of a double without its blanks, as a box shows a number
// without a format: 12.25 -> "12.25", 0.375 -> ".375", -0.25 -> "-.25".
// (Double only: a float is widened first, as the boxes always took it.)
std::string plainForm(double value);

// Single precision as the sheets checked by hand carry it: joint and quality
// factors and a few intermediates are held as float and widened where they
// meet double arithmetic.
inline float single(double value) { return static_cast<float>(value); }

}  // namespace plandor::numbers
