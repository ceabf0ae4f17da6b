// Arbitrary bytes through every number convention: nothing may crash, hang,
// or put "nan", "inf" or a stray character into a box or onto a sheet.
#include "core/numbers.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

using namespace plandor::numbers;

constexpr std::string_view kPatterns[] = {
    "#.####", "#.###",  "##.####", "###.##",    "###.#",      "##.#",   "#####",
    "###,###", "#,###,###", "#0.000", "###.###", "###.####", "####.###", ".####",
    "##.#####", "####.##", "0",
};

bool contains(const std::string& text, std::string_view word) {
    return text.find(word) != std::string::npos;
}

// Formatted and printed numbers hold digits, the point, separators, signs,
// the exponent letter and blanks, and nothing else.
void checkText(const std::string& text) {
    if (contains(text, "nan") || contains(text, "inf") || contains(text, "NAN") ||
        contains(text, "INF"))
        std::abort();
    if (text.find_first_not_of("0123456789.,+-E ") != std::string::npos) std::abort();
}

void checkValue(double v) {
    for (std::string_view p : kPatterns) checkText(format(v, p));
    const std::string printed = printForm(v);
    checkText(printed);
    // What a sheet prints must read back as the same number; only the very
    // top of the range is spared, where 15 digits round past the largest double.
    if (std::fabs(v) < 1e308) {
        if (!isNumeric(printed)) std::abort();
        if (std::fabs(leading(printed) - v) > std::fabs(v) * 1e-14) std::abort();
    }
    checkText(printForm(single(v)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const double read = leading(text);
    if (!std::isfinite(read)) std::abort();
    if (isNumeric(text) && read != leading(text)) std::abort();
    checkValue(read);

    // The raw bytes as a double and a float reach NaN, infinities and
    // subnormals that no typed text produces.
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        if (std::isfinite(raw)) {
            checkValue(raw);
        } else {
            for (std::string_view p : kPatterns)
                if (!format(raw, p).empty()) std::abort();
            if (printForm(raw) != " 0 ") std::abort();
        }
        float rawSingle;
        std::memcpy(&rawSingle, data, sizeof rawSingle);
        checkText(printForm(rawSingle));
    }

    // The bytes as a pattern of their own, kept short so one run stays quick.
    const std::string_view pattern = text.substr(0, 64);
    checkText(format(read, pattern));
    checkText(format(1234567.891, pattern));
    return 0;
}
