#include "core/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace plandor::numbers {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// ---------------------------------------------------------------- leading()

struct LeadingCase {
    std::string_view text;
    double expected;
};

TEST(NumbersLeading, ReadsTheNumberAtTheStartOfABox) {
    const LeadingCase cases[] = {
        // what the screens meet in their boxes
        {"150", 150},
        {"12abc", 12},
        {"  -3.5", -3.5},
        {"\t7", 7},
        {".5", 0.5},
        {"-.25", -0.25},
        {"+5", 5},
        {"5.", 5},
        {"1.2.3", 1.2},
        {"1,000", 1},
        {"12 34", 12},
        // exponents only count with digits after the 'e'
        {"1e3", 1000},
        {"1.5E3", 1500},
        {"1e+3", 1000},
        {"2.5e-3", 0.0025},
        {"1e3x", 1000},
        {"1e", 1},
        {"1e+", 1},
        {"1e-", 1},
        {"1ex5", 1},
        // text that does not begin with a number reads 0
        {"", 0},
        {"   ", 0},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"- 5", 0},
        {"+-5", 0},
        {"> Max Allow", 0},
        {"abc", 0},
        {"e5", 0},
        {"inf", 0},
        {"nan", 0},
        {"0x10", 0},
        // out of range: too large reads 0, too small is just small
        {"1e999", 0},
        {"-1e999", 0},
        {"1e99999999999999999999999", 0},
        {"1e-999", 0},
        {"1.7976931348623157e308", 1.7976931348623157e308},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_DOUBLE_EQ(leading(c.text), c.expected);
    }
}

TEST(NumbersLeading, NegativeZeroReadsAsPlainZero) {
    // A "-0" must not later print or format with a minus sign.
    EXPECT_FALSE(std::signbit(leading("-0")));
    EXPECT_FALSE(std::signbit(leading("-0.000e5")));
    EXPECT_FALSE(std::signbit(leading("-1e-999")));
}

TEST(NumbersLeading, LongDigitRunsAreReadExactly) {
    // Leading zeros and long fractions must not overflow or lose the value.
    const std::string zeros = std::string(5000, '0') + "42";
    EXPECT_DOUBLE_EQ(leading(zeros), 42);
    const std::string tiny = "0." + std::string(400, '0') + "1e403";
    EXPECT_DOUBLE_EQ(leading(tiny), 100);
    const std::string huge = "1" + std::string(400, '0');
    EXPECT_DOUBLE_EQ(leading(huge), 0);
}

// ------------------------------------------------------------- unfinished()

TEST(Numbers, UnfinishedIsOnlyTheStartOfANumber) {
  for (const char* start : {"-", "+", ".", "-.", "+.", " - ", "1e", "1.5E", "2e-", "-3e+"})
    EXPECT_TRUE(unfinished(start)) << start;
  for (const char* other : {"", "-3", ".5", "abc", "-x", "e", "--", "1e5", "e-", "1ee", "..", "- 3"})
    EXPECT_FALSE(unfinished(other)) << other;
}

// -------------------------------------------------------------- isNumeric()

struct NumericCase {
    std::string_view text;
    bool expected;
};

TEST(NumbersIsNumeric, AcceptsOnlyOneWholeNumber) {
    const NumericCase cases[] = {
        {"12", true},
        {" 12 ", true},
        {"\t3\t", true},
        {"1.5e3", true},
        {"1.5E-3", true},
        {"+5", true},
        {"-5", true},
        {".5", true},
        {"-.5", true},
        {"5.", true},
        {"0", true},
        {"1e-999", true},  // underflows to 0, still a number
        {"", false},
        {"   ", false},
        {".", false},
        {"-", false},
        {"+", false},
        {"-.", false},
        {"12abc", false},
        {"1e", false},
        {"1e+", false},
        {"1.2.3", false},
        {"1,000", false},
        {"1 2", false},
        {"- 5", false},
        {"+-5", false},
        {"> Max Allow", false},
        {"inf", false},
        {"nan", false},
        {"1e999", false},
        {"-1e999", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.text));
        EXPECT_EQ(isNumeric(c.text), c.expected);
    }
}

TEST(NumbersIsNumeric, EmbeddedNulEndsTheNumber) {
    using namespace std::string_literals;
    const std::string withNul = "12\0"s "34";
    EXPECT_FALSE(isNumeric(withNul));
    EXPECT_DOUBLE_EQ(leading(withNul), 12);
}

// ----------------------------------------------------------------- format()

struct FormatCase {
    double value;
    std::string_view pattern;
    std::string_view expected;
};

TEST(NumbersFormat, NamedFormats) {
    const FormatCase cases[] = {
        // no leading zero before the point
        {0.43063, "#.####", ".4306"},
        {1.5, "#.####", "1.5"},
        {0.3, "##.###", ".3"},
        {0.123456, "##.#####", ".12346"},
        {0.43063, ".####", ".4306"},
        {12.5, ".####", "12.5"},  // whole digits show without any '#'
        // the point stays when no decimal shows
        {160, "####.##", "160."},
        {0, "###.##", "."},
        {0, "#.####", "."},
        {1.000004, "#.#####", "1."},
        {-20, "###.#", "-20."},
        // whole-number formats: 0 is empty
        {0, "#####", ""},
        {0, "#######", ""},
        {0, "###,###", ""},
        {17500, "#####", "17500"},
        {150, "####", "150"},
        {1234567.5, "#######", "1234568"},
        // required digits
        {0, "#0.000", "0.000"},
        {0.5, "#0.000", "0.500"},
        {12.3456, "#0.000", "12.346"},
        {0, "0", "0"},
        {3.5, "0", "4"},
        // thousands separators
        {1234567, "###,###", "1,234,567"},
        {999, "#,###", "999"},
        {1000, "#,###", "1,000"},
        {45000.4, "##,###", "45,000"},
        {12345678, "#,###,###", "12,345,678"},
        {-1234567.8, "##,###,###", "-1,234,568"},
        // decimals drop their trailing zeros
        {30.125, "###.###", "30.125"},
        {60.25, "###.####", "60.25"},
        {4518.75, "####.###", "4518.75"},
        {12.34567, "##.####", "12.3457"},
        {20.04, "##.#", "20."},
        {98.76, "###.#", "98.8"},
        // more whole digits than the pattern has '#'
        {123456.789, "#.###", "123456.789"},
        {1e20, "#####", "100000000000000000000"},
        {123456789012345678.0, "#######", "123456789012346000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(format(c.value, c.pattern), c.expected);
    }
}

TEST(NumbersFormat, RoundsHalfAwayFromZeroOnTheDecimalForm) {
    const FormatCase cases[] = {
        // binary error below the half must not decide the rounding
        {0.30625, "#.####", ".3063"},
        {-0.30625, "#.####", "-.3063"},
        {1.005, "###.##", "1.01"},
        {0.15, "##.#", ".2"},
        // exact halves go away from zero, not to even
        {0.0625, "#.###", ".063"},
        {2.5, "#####", "3"},
        {-2.5, "#####", "-3"},
        {0.125, "###.##", ".13"},
        {0.5, "###,###", "1"},
        // just below the half goes down
        {0.30624, "#.####", ".3062"},
        {2.4999, "#####", "2"},
        // carries run through every digit
        {9.99996, "#.####", "10."},
        {999999.5, "###,###", "1,000,000"},
        {99.96, "##.#", "100."},
        {0.99995, ".####", "1."},
        // negatives that round to zero show no minus
        {-0.00004, "#.####", "."},
        {-0.4, "#####", ""},
        {-0.0004, "#0.000", "0.000"},
        {-0.0, "#0.000", "0.000"},
        {-0.00005, "#.####", "-.0001"},
        // values far below the last place
        {1e-300, "#.####", "."},
        {5e-324, "#0.000", "0.000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " " + std::to_string(c.value));
        EXPECT_EQ(format(c.value, c.pattern), c.expected);
    }
}

TEST(NumbersFormat, LargestDoubleShowsEveryWholeDigit) {
    const std::string text = format(std::numeric_limits<double>::max(), "#,###,###");
    // 309 digits in 103 groups of three
    EXPECT_EQ(text.size(), 309u + 102u);
    EXPECT_EQ(text.substr(0, 20), "179,769,313,486,232,");
    EXPECT_EQ(text.find_first_not_of("0,", 20), std::string::npos);
}

TEST(NumbersFormat, NotFiniteIsEmpty) {
    for (double v : {kNaN, kInf, -kInf}) {
        EXPECT_EQ(format(v, "#.####"), "");
        EXPECT_EQ(format(v, "#0.000"), "");
        EXPECT_EQ(format(v, "###,###"), "");
    }
}

// -------------------------------------------------------------- printForm()

struct PrintCase {
    double value;
    std::string_view expected;
};

TEST(NumbersPrintForm, DoublePrecision) {
    const PrintCase cases[] = {
        {150, " 150 "},
        {0.5, " .5 "},
        {0.85, " .85 "},
        {-0.25, "-.25 "},
        {30.125, " 30.125 "},
        {4518.75, " 4518.75 "},
        {-1234.5, "-1234.5 "},
        {0, " 0 "},
        {-0.0, " 0 "},
        // 15 significant digits hide the binary error
        {0.1 + 0.2, " .3 "},
        {2.0 / 3.0, " .666666666666667 "},
        {1.0 / 3.0 * 3.0e5, " 100000 "},
        {999999999999999, " 999999999999999 "},
        // the plain form reaches down to 1E-04
        {0.0001, " .0001 "},
        {-0.00012, "-.00012 "},
        // exponent form outside it
        {1e15, " 1E+15 "},
        {9.999999999999999e14, " 1E+15 "},  // rounds up into exponent range
        {1.5e20, " 1.5E+20 "},
        {123456789012345678.0, " 1.23456789012346E+17 "},
        {1e100, " 1E+100 "},
        {1e-5, " 1E-05 "},
        {-1.5e-7, "-1.5E-07 "},
        {2.5e-300, " 2.5E-300 "},
        {std::numeric_limits<double>::max(), " 1.79769313486232E+308 "},
        // not finite
        {kNaN, " 0 "},
        {kInf, " 0 "},
        {-kInf, " 0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(printForm(c.value), c.expected);
    }
}

struct PrintSingleCase {
    float value;
    std::string_view expected;
};

TEST(NumbersPrintForm, SinglePrecision) {
    const PrintSingleCase cases[] = {
        {0.85f, " .85 "},
        {0.7f, " .7 "},
        {1.0f, " 1 "},
        {-0.25f, "-.25 "},
        {single(2.0 / 3.0), " .6666667 "},
        {1234567.0f, " 1234567 "},
        {12345678.0f, " 1.234568E+07 "},
        {1e-5f, " 1E-05 "},
        {0.0f, " 0 "},
        {std::numeric_limits<float>::quiet_NaN(), " 0 "},
        {std::numeric_limits<float>::infinity(), " 0 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.value));
        EXPECT_EQ(printForm(c.value), c.expected);
    }
}

TEST(NumbersPrintForm, WidenedSingleCarriesItsError) {
    // A joint factor widened to double shows what single precision did to it;
    // this is why the factors keep their own overload.
    const double widened = single(0.85);
    EXPECT_EQ(printForm(widened), " .850000023841858 ");
    EXPECT_EQ(printForm(single(0.85)), " .85 ");
}

TEST(NumbersPrintForm, ReadsBackThroughLeading) {
    // What a sheet prints, a box must read back to the same 15 digits.
    for (double v : {150.0, 0.85, -0.25, 1.5e20, -1.5e-7, 2.0 / 3.0, 1e-300, 4518.75}) {
        SCOPED_TRACE(std::to_string(v));
        const std::string text = printForm(v);
        EXPECT_TRUE(isNumeric(text));
        EXPECT_NEAR(leading(text), v, std::fabs(v) * 1e-14);
    }
}

TEST(NumbersPlainForm, ThePrintFormWithoutItsBlanks) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{12.25, "12.25"}, {0.375, ".375"}, {-0.25, "-.25"}, {48, "48"},
                 {0, "0"},         {1.5e20, "1.5E+20"},
                 // A float is widened first and keeps its error, as the boxes showed it.
                 {single(0.85), ".850000023841858"}};
    for (const auto& c : cases) EXPECT_EQ(plainForm(c.value), c.text) << c.text;
}

// ------------------------------------------------------------- robustness

TEST(NumbersRobustness, HugeAndBinaryInputs) {
    const std::string megabyteDigits(1 << 20, '9');
    EXPECT_EQ(leading(megabyteDigits), 0.0);  // too large to hold
    EXPECT_FALSE(isNumeric(megabyteDigits));

    const std::string megabyteFraction = "." + std::string(1 << 20, '3');
    EXPECT_NEAR(leading(megabyteFraction), 1.0 / 3.0, 1e-15);
    EXPECT_TRUE(isNumeric(megabyteFraction));

    const std::string megabyteExponent = "1e" + std::string(1 << 20, '9');
    EXPECT_EQ(leading(megabyteExponent), 0.0);
    EXPECT_FALSE(isNumeric(megabyteExponent));

    std::string bytes;
    for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
    EXPECT_EQ(leading(bytes), 0.0);
    EXPECT_FALSE(isNumeric(bytes));

    // A very long pattern keeps every decimal it asks for.
    const std::string longPattern = "#." + std::string(1 << 16, '0');
    const std::string text = format(0.5, longPattern);
    EXPECT_EQ(text.size(), 1u + (1u << 16));
    EXPECT_EQ(text.substr(0, 3), ".50");
}

}  // namespace
}  // namespace plandor::numbers
