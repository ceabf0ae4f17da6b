#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <string>
#include <system_error>

// All conversions go through <charconv>: the GUI start sets the user's locale,
// and a decimal comma must never leak into what a box reads or a sheet shows.

namespace plandor::numbers {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where a number starts and ends in a text, and whether it fits in a double.
struct Scan {
    std::size_t end = 0;  // one past the last character of the number
    bool found = false;   // at least one mantissa digit
    bool tooLarge = false;
    double value = 0.0;
};

// Scans one number starting at `pos`: optional sign, digits with at most one
// point, and an exponent only when digits follow the 'e'.
Scan scanNumber(std::string_view text, std::size_t pos) {
    Scan s;
    const std::size_t n = text.size();
    std::size_t i = pos;
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    const std::size_t body = i;

    // Order of magnitude of the first significant digit, kept so that a
    // conversion out of range can be told apart: overflow is "too large",
    // underflow is merely a very small number.
    long long magnitude = 0;
    bool significant = false;
    long long wholeDigits = 0;
    while (i < n && isDigit(text[i])) {
        if (text[i] != '0') significant = true;
        if (significant) ++wholeDigits;
        ++i;
    }
    bool anyDigit = i > body;
    if (significant) magnitude = wholeDigits;
    if (i < n && text[i] == '.') {
        ++i;
        long long zeros = 0;
        const std::size_t fracStart = i;
        while (i < n && isDigit(text[i])) {
            if (!significant) {
                if (text[i] == '0') {
                    ++zeros;
                } else {
                    significant = true;
                    magnitude = -zeros;
                }
            }
            ++i;
        }
        anyDigit = anyDigit || i > fracStart;
    }
    if (!anyDigit) return s;  // a lone sign or point is no number

    if (i < n && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool expNegative = false;
        if (j < n && (text[j] == '+' || text[j] == '-')) {
            expNegative = text[j] == '-';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            long long exponent = 0;
            while (j < n && isDigit(text[j])) {
                // Saturate: anything past a few thousand is out of range anyway.
                if (exponent < 1'000'000'000LL) exponent = exponent * 10 + (text[j] - '0');
                ++j;
            }
            magnitude += expNegative ? -exponent : exponent;
            i = j;
        }
    }

    s.found = true;
    s.end = i;
    double v = 0.0;
    const auto [ptr, ec] = std::from_chars(text.data() + body, text.data() + i, v,
                                           std::chars_format::general);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        if (significant && magnitude > 0) {
            s.tooLarge = true;
            return s;
        }
        v = 0.0;
    } else if (ec != std::errc() || !std::isfinite(v)) {
        s.found = false;
        return s;
    }
    if (v == 0.0) negative = false;  // no "-0" reaches a box
    s.value = negative ? -v : v;
    return s;
}

std::size_t skipBlanks(std::string_view text, std::size_t i) {
    while (i < text.size() && isBlank(text[i])) ++i;
    return i;
}

// A finite value as its significant decimal digits and the place of the
// point: value = 0.d1d2d3... x 10^point.
struct Decimal {
    std::string digits;
    long long point = 0;
};

template <typename Real>
Decimal decimalForm(Real magnitude, int significantDigits) {
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, magnitude,
                                 std::chars_format::scientific, significantDigits - 1);
    Decimal d;
    const char* p = buf;
    for (; p < r.ptr && *p != 'e'; ++p)
        if (isDigit(*p)) d.digits.push_back(*p);
    int exponent = 0;
    if (p + 2 < r.ptr) std::from_chars(p + 2, r.ptr, exponent);  // after "e+" or "e-"
    if (p + 1 < r.ptr && p[1] == '-') exponent = -exponent;
    d.point = exponent + 1;
    return d;
}

// Keeps `decimals` places after the point, rounding half away from zero on
// the decimal digits (not on the binary value).
void roundTo(Decimal& d, long long decimals) {
    const long long keep = d.point + decimals;
    if (keep >= static_cast<long long>(d.digits.size())) return;
    if (keep < 0) {
        d.digits.clear();
        return;
    }
    const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
    d.digits.resize(static_cast<std::size_t>(keep));
    if (!up) return;
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    if (i > 0) {
        ++d.digits[i - 1];
    } else {
        d.digits.insert(d.digits.begin(), '1');
        ++d.point;
    }
}

// The digit at `place` (0 is the units, 1 the tens, -1 the tenths ...).
char digitAt(const Decimal& d, long long place) {
    const long long index = d.point - 1 - place;
    if (index < 0 || index >= static_cast<long long>(d.digits.size())) return '0';
    return d.digits[static_cast<std::size_t>(index)];
}

struct Pattern {
    bool point = false;      // the format shows a decimal point
    bool grouping = false;   // thousands separators in the whole part
    long long minWhole = 0;  // whole digits shown even when they are zeros
    long long decimals = 0;  // decimal places kept
    long long minDecimals = 0;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    bool required = false;
    for (char c : pattern) {
        if (c == '.') {
            if (p.point) continue;  // only the first point counts
            p.point = true;
        } else if (c == '#' || c == '0') {
            if (p.point) {
                ++p.decimals;
                if (c == '0') p.minDecimals = p.decimals;
            } else {
                if (c == '0') required = true;
                if (required) ++p.minWhole;
            }
        } else if (c == ',' && !p.point) {
            p.grouping = true;
        }
    }
    return p;
}

std::string groupThousands(const std::string& whole) {
    std::string out;
    out.reserve(whole.size() + whole.size() / 3);
    const std::size_t n = whole.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(whole[i]);
    }
    return out;
}

// The general form of a decimal already cut to its significant digits:
// trailing zeros dropped, no leading zero, exponent form beyond the range
// a plain figure shows.
std::string generalForm(bool negative, Decimal d, long long plainDigits) {
    while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
    if (d.digits.empty()) return " 0 ";
    std::string out(1, negative ? '-' : ' ');
    const long long exponent = d.point - 1;
    if (exponent >= plainDigits || exponent < -4) {
        out.push_back(d.digits[0]);
        if (d.digits.size() > 1) {
            out.push_back('.');
            out.append(d.digits, 1, std::string::npos);
        }
        out.push_back('E');
        out.push_back(exponent < 0 ? '-' : '+');
        const std::string e = std::to_string(exponent < 0 ? -exponent : exponent);
        if (e.size() < 2) out.push_back('0');
        out += e;
    } else if (d.point > 0) {
        const auto whole = static_cast<std::size_t>(d.point);
        if (d.digits.size() <= whole) {
            out += d.digits;
            out.append(whole - d.digits.size(), '0');
        } else {
            out.append(d.digits, 0, whole);
            out.push_back('.');
            out.append(d.digits, whole, std::string::npos);
        }
    } else {
        out.push_back('.');
        out.append(static_cast<std::size_t>(-d.point), '0');
        out += d.digits;
    }
    out.push_back(' ');
    return out;
}

}  // namespace

double leading(std::string_view text) {
    const Scan s = scanNumber(text, skipBlanks(text, 0));
    if (!s.found || s.tooLarge) return 0.0;
    return s.value;
}

bool isNumeric(std::string_view text) {
    const Scan s = scanNumber(text, skipBlanks(text, 0));
    if (!s.found || s.tooLarge) return false;
    return skipBlanks(text, s.end) == text.size();
}

std::string format(double value, std::string_view pattern) {
    if (!std::isfinite(value)) return {};
    const Pattern p = parsePattern(pattern);
    Decimal d = decimalForm(std::fabs(value), 15);
    roundTo(d, p.point ? p.decimals : 0);

    std::string whole;
    for (long long place = d.point - 1; place >= 0; --place) {
        const char c = digitAt(d, place);
        if (whole.empty() && c == '0') continue;  // no leading zeros
        whole.push_back(c);
    }
    if (static_cast<long long>(whole.size()) < p.minWhole)
        whole.insert(0, static_cast<std::size_t>(p.minWhole) - whole.size(), '0');

    std::string fraction;
    if (p.point) {
        for (long long place = -1; place >= -p.decimals; --place)
            fraction.push_back(digitAt(d, place));
    }
    const bool zero = d.digits.find_first_not_of('0') == std::string::npos;
    while (static_cast<long long>(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();

    std::string out;
    if (value < 0 && !zero) out.push_back('-');
    out += p.grouping ? groupThousands(whole) : whole;
    if (p.point) {
        out.push_back('.');
        out += fraction;
    }
    return out;
}

std::string printForm(double value) {
    if (!std::isfinite(value) || value == 0.0) return " 0 ";
    return generalForm(value < 0, decimalForm(std::fabs(value), 15), 15);
}

std::string printForm(float value) {
    if (!std::isfinite(value) || value == 0.0f) return " 0 ";
    return generalForm(value < 0, decimalForm(std::fabs(value), 7), 7);
}

std::string plainForm(double value) {
  std::string text = printForm(value);
  const size_t first = text.find_first_not_of(' ');
  const size_t last = text.find_last_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

bool unfinished(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  if (text.empty()) return false;
  std::string_view rest = text;
  if (rest.front() == '+' || rest.front() == '-') rest.remove_prefix(1);
  if (rest.empty() || rest == ".") return true;
  // A number with its exponent still to come.
  if (rest.back() == '+' || rest.back() == '-') rest.remove_suffix(1);
  if (rest.empty() || (rest.back() != 'e' && rest.back() != 'E')) return false;
  rest.remove_suffix(1);
  return !rest.empty() && isNumeric(rest) && rest.front() != '+' && rest.front() != '-';
}

std::string inText(double value, std::string_view pattern) {
    std::string s = format(value, pattern);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s.empty() || s == "-" ? "0" : s;
}

}  // namespace plandor::numbers
