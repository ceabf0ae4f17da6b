/*
 * Checks the material file code from text to disk: finding stresses by name and temperature,
 * listing names by type, parsing lines, formatting records, and rewriting or appending to a file.
 * Table-driven suites run small cases through one test body each, and the tests that write do so
 * in a TempDir. Many parsing inputs are built from good, head and line(), so that they differ from
 * a valid record of 28 fields in one place. After a refused or failed write, the tests look for
 * the old bytes and, for rewrites, for stray files.
 */
#include "materials/material_file.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#if defined(__unix__) || defined(__APPLE__)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
// Marks the tests that use resource limits, signals or the user id, which need the POSIX headers
// above.
#define PLANDOR_TEST_POSIX 1
#endif

#ifndef PLANDOR_DATA_DIR
// Used when the build does not name the folder; the sample file is then looked up relative to the
// working directory.
#define PLANDOR_DATA_DIR "data"
#endif

namespace fs = std::filesystem;
using namespace plandor::materials;

namespace {

using Stresses = std::array<double, 24>;

// Rows as the sample file holds them.
constexpr Stresses ss304{18800, 15700, 14100, 13000, 12200, 11400, 11300, 11100,
                         10800, 10600, 10400, 10200, 10000, 9800,  9500,  8900,
                         7700,  6100,  4700,  3700,  2900,  2300,  1800,  1400};
// Columns stand at 100 to 600 °F in steps of 100, then at 650 to 1500 °F in steps of 50. Index 10
// is therefore 850 °F, the last stress here, and the zeros start at 900 °F.
constexpr Stresses ss316l{15700, 13400, 12000, 11000, 10300, 9700, 9500, 9300,
                          9100,  8900,  8800,  0,     0,     0,    0,    0,
                          0,     0,     0,     0,     0,     0,    0,    0};
// A made-up row with no stress at 600 °F but one at 650 °F.
constexpr Stresses gap600{20000, 20000, 20000, 20000, 20000, 0,     12000, 11000,
                          10000, 9000,  8000,  7000,  6000,  5000,  4000,  3000,
                          2000,  1000,  900,   800,   700,   600,   500,   400};

// The type and stresses come before the chart and alloy, unlike the order in Material, so that
// most callers can leave the last two at their defaults.
Material make(std::string name, std::string type, const Stresses& s, std::string chart = "HA-1",
              std::string alloy = "S30400") {
    return Material{std::move(name), std::move(type), std::move(chart), std::move(alloy), s};
}

// Reads in binary mode so that line ends are compared as they stand on disk. A file that cannot be
// opened gives an empty string, the same as an empty file.
std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole file with exactly these bytes. The stream closes on return, so the contents
// are written out before the tested code opens the file.
void spit(const fs::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary);
    out << bytes;
}

// Names in this folder only, without looking into subfolders; tests with a nested folder check
// that one separately.
std::set<std::string> entries(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// A fresh folder for one test, removed afterwards.
class TempDir {
public:
    // The random number keeps test programs running side by side apart, and the counter separates
    // the folders within one run. Anything already under the name is removed first, so each test
    // starts with an empty folder.
    TempDir() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("plandor-materials-" + std::to_string(std::random_device{}()) + "-" + std::to_string(++counter));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        // The form with an error code does not throw on a failed removal, which matters in a
        // destructor.
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

// A line with the four text fields in `head` and `count` stresses.
std::string line(std::string_view head, int count = 24, std::string_view stress = "100") {
    // Each stress brings its own comma in front, so head must not end with one. Four text fields
    // and 24 stresses make the 28 fields of a record; other counts give lines that must be
    // skipped.
    std::string s(head);
    for (int i = 0; i < count; ++i) {
        s += ',';
        s += stress;
    }
    return s;
}

// A valid line with 17500 psi in each column and no line end. Tests add the line end they want to
// try.
const std::string good = line(R"("SA-516-70","S","CS-2","K02700")", 24, "17500");

// Stops at a difference in size, because the loop indexes both lists. The stresses must match
// exactly, since a number written to the file has to read back as the same double.
void expectSameRecords(const std::vector<Material>& want, const std::vector<Material>& got) {
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("record " + std::to_string(i));
        EXPECT_EQ(want[i].name, got[i].name);
        EXPECT_EQ(want[i].type, got[i].type);
        EXPECT_EQ(want[i].chart, got[i].chart);
        EXPECT_EQ(want[i].alloy, got[i].alloy);
        for (std::size_t k = 0; k < 24; ++k) EXPECT_EQ(want[i].stress[k], got[i].stress[k]) << "column " << k;
    }
}

}  // namespace

// ---------------------------------------------------------------- lookup

struct LookupCase {
    // Also becomes the test's name once the characters GoogleTest does not accept are replaced, so
    // it must stay distinct after that.
    const char* what;
    const char* name;
    double T;
    bool interpolate;
    bool found;
    // Expected stress of the 100 °F column, whatever T is; 0 when the name is not found.
    double test;
    // Expected stress at T, where 0 means that the record gives none at that temperature.
    double design;
};

// Found by GoogleTest when it prints a parameter, so a failure shows the label instead of the raw
// bytes of the struct.
void PrintTo(const LookupCase& c, std::ostream* os) { *os << c.what; }

class Lookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(Lookup, TakesTheColumnOrTheInterpolatedValue) {
    const std::vector<Material> records{make("SA-240-304", "S", ss304),
                                        make("SA-240-316L", "S", ss316l, "HA-3", "S31603"),
                                        make("GAP-600", "S", gap600)};
    const LookupCase& c = GetParam();
    // Without interpolation the first column at or above T counts. With it, the value lies on the
    // line between that column and the one below, but a zero in the selected column gives 0, and a
    // zero in the one below leaves the selected column as it is.
    const Allowable a = lookup(records, c.name, c.T, c.interpolate);
    EXPECT_EQ(c.found, a.found);
    // Allows the last few bits to differ, because interpolated values are calculated.
    EXPECT_DOUBLE_EQ(c.test, a.test);
    EXPECT_DOUBLE_EQ(c.design, a.design);
}

const double notANumber = std::numeric_limits<double>::quiet_NaN();

// At 150 °F, halfway from 18800 to 15700 is 17250. At 610 °F, a fifth of the way from 11400 to
// 11300 is 11380. GAP-600 at 625 °F has a zero at 600, so 12000 from the 650 column stands; at 550
// °F the selected column is itself zero, so the result is 0. Names must match exactly, including
// case and blanks.
INSTANTIATE_TEST_SUITE_P(
    Columns, Lookup,
    ::testing::Values(
        LookupCase{"below 100 takes the 100 column", "SA-240-304", -20, true, true, 18800, 18800},
        LookupCase{"100 takes the 100 column", "SA-240-304", 100, true, true, 18800, 18800},
        LookupCase{"150 interpolated", "SA-240-304", 150, true, true, 18800, 17250},
        LookupCase{"150 takes the 200 column", "SA-240-304", 150, false, true, 18800, 15700},
        LookupCase{"625 halfway 600..650", "SA-240-304", 625, true, true, 18800, 11350},
        LookupCase{"625 takes the 650 column", "SA-240-304", 625, false, true, 18800, 11300},
        LookupCase{"650 on the column, interpolating", "SA-240-304", 650, true, true, 18800, 11300},
        LookupCase{"650 on the column", "SA-240-304", 650, false, true, 18800, 11300},
        LookupCase{"600 on a 100-step column", "SA-240-304", 600, true, true, 18800, 11400},
        LookupCase{"610 a fifth of the way", "SA-240-304", 610, true, true, 18800, 11380},
        LookupCase{"1475 between the last two", "SA-240-304", 1475, true, true, 18800, 1600},
        LookupCase{"1500 the last column", "SA-240-304", 1500, true, true, 18800, 1400},
        LookupCase{"above 1500 no stress", "SA-240-304", 1500.5, true, true, 18800, 0},
        LookupCase{"far above 1500", "SA-240-304", 2000, false, true, 18800, 0},
        LookupCase{"temperature not a number", "SA-240-304", notANumber, true, true, 18800, 0},
        LookupCase{"zero selected column", "SA-240-316L", 875, true, true, 15700, 0},
        LookupCase{"last non-zero column", "SA-240-316L", 850, true, true, 15700, 8800},
        LookupCase{"zero lower bracket, no interpolation", "GAP-600", 625, true, true, 20000, 12000},
        LookupCase{"zero selected, non-zero below", "GAP-600", 550, true, true, 20000, 0},
        LookupCase{"unknown name", "SA-999", 625, true, false, 0, 0},
        LookupCase{"case counts", "sa-240-304", 625, true, false, 0, 0},
        LookupCase{"blanks count", "SA-240-304 ", 625, true, false, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Test names may hold only letters, digits and underscores. The cast keeps isalnum within
        // the range it accepts when char is signed.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(LookupDuplicates, TheLastRecordOfTheNameWinsWithItsOwnBracket) {
    Stresses later = ss304;
    // Differs from the 18800 of the first DUP, so the result shows which record supplied the 100
    // °F stress.
    later[0] = 20000;
    later[5] = 0;  // no 600 °F stress in the later record
    const std::vector<Material> records{make("DUP", "S", ss304), make("OTHER", "S", gap600),
                                        make("DUP", "S", later)};
    // The earlier record would interpolate to 11350; the later one has a zero
    // lower bracket, so its 650 column stands.
    const Allowable a = lookup(records, "DUP", 625, true);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(20000, a.test);
    EXPECT_EQ(11300, a.design);

    // The same pair the other way round: the zero now sits in the record that must be ignored, so
    // 625 °F interpolates between 11400 and 11300 again.
    Stresses earlier = ss304;
    earlier[5] = 0;
    const std::vector<Material> reversed{make("DUP", "S", earlier), make("DUP", "S", ss304)};
    EXPECT_EQ(11350, lookup(reversed, "DUP", 625, true).design);
}

// ---------------------------------------------------------------- list fill

TEST(NamesOfTypes, ListsEachTypeInFileOrderOneTypeAfterTheOther) {
    const FileContents file = readFile(std::string(PLANDOR_DATA_DIR) + "/mat-ss.txt");
    ASSERT_TRUE(file.opened) << file.error;
    // The letters of "PS" are taken in turn: names of type P in file order first, then those of
    // type S.
    EXPECT_EQ((std::vector<std::string>{"SA-106-B", "SA-53-B", "SA-312-TP304", "SA-516-70",
                                        "SA-516-60", "SA-515-70", "SA-285-C", "SA-105",
                                        "SA-240-304", "SA-240-316L"}),
              namesOfTypes(file.records, "PS"));
    EXPECT_EQ((std::vector<std::string>{"SA-193-B7", "SA-193-B8 CL.1"}),
              namesOfTypes(file.records, "B"));
    // A code that no record has, and an empty list of codes, both give an empty result and not the
    // whole file.
    EXPECT_TRUE(namesOfTypes(file.records, "X").empty());
    EXPECT_TRUE(namesOfTypes(file.records, "").empty());
}

TEST(NamesOfTypes, ComparesTheTypeCodeExactly) {
    // Only A has exactly the code S. A small letter, a trailing blank or a second letter makes a
    // different code, so none of the others may be listed.
    const std::vector<Material> records{make("A", "S", ss304), make("B", "s", ss304),
                                        make("C", "S ", ss304), make("D", "SP", ss304)};
    EXPECT_EQ(std::vector<std::string>{"A"}, namesOfTypes(records, "S"));
}

// ---------------------------------------------------------------- reading

struct ParseCase {
    const char* what;
    std::string bytes;
    std::size_t records;
    int skipped;
    // Counted from 1, with empty lines included; 0 means that no line was skipped.
    int firstSkippedLine;
};

void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.what; }

class Parse : public ::testing::TestWithParam<ParseCase> {};

// One body for well-formed and broken text alike. Text that was read counts as opened even when
// none of its lines is a record.
TEST_P(Parse, CountsRecordsAndSkippedLines) {
    const ParseCase& c = GetParam();
    const FileContents f = parse(c.bytes);
    EXPECT_TRUE(f.opened);
    EXPECT_EQ(c.records, f.records.size());
    EXPECT_EQ(c.skipped, f.skipped);
    EXPECT_EQ(c.firstSkippedLine, f.firstSkippedLine);
    // Checks the last column of each kept record, where a shift of one field would show. Cases
    // that are kept must therefore end in 17500, even when the other stresses differ.
    for (const Material& m : f.records) EXPECT_EQ(17500, m.stress[23]) << m.name;
}

// The four text fields alone. With 23 stresses from line() the record lacks only its last field,
// which each case then supplies in its own form.
const std::string head = R"("A","S","CS-2","K1")";

// A bad field drops its whole line, not just the value. Stresses run from 0 to 200,000 psi
// inclusive, so 200001 and -17500 are skipped. A decimal comma makes 17500,5 two fields, 29 in
// all. Blank lines are not counted as skipped but do count in the numbering: with a good line, a
// blank one and a bad one, the first skipped line is 3.
INSTANTIATE_TEST_SUITE_P(
    Lines, Parse,
    ::testing::Values(
        ParseCase{"empty file", "", 0, 0, 0},
        ParseCase{"crlf", good + "\r\n" + good + "\r\n", 2, 0, 0},
        ParseCase{"lf alone", good + "\n" + good + "\n", 2, 0, 0},
        ParseCase{"no last line end", good + "\r\n" + good, 2, 0, 0},
        ParseCase{"cr cr lf", good + "\r\r\n" + good + "\r\r\n", 2, 0, 0},
        ParseCase{"empty lines ignored", "\r\n" + good + "\r\n\r\n  \t\r\n" + good + "\r\n\r\n", 2, 0, 0},
        ParseCase{"27 fields", line(head, 23, "17500") + "\r\n" + good, 1, 1, 1},
        ParseCase{"29 fields", good + "\r\n" + line(head, 25, "17500") + "\r\n", 1, 1, 2},
        ParseCase{"trailing comma is a 29th field", good + ",\r\n", 0, 1, 1},
        ParseCase{"skips counted, first remembered",
                  good + "\r\n\r\nbad\r\n" + good + "\r\n" + line(head, 22) + "\r\n", 2, 2, 3},
        ParseCase{"word for a stress", line(head, 23, "17500") + ",abc\r\n", 0, 1, 1},
        ParseCase{"empty stress", line(head, 23, "17500") + ",\r\n", 0, 1, 1},
        ParseCase{"number with text after", line(head, 23, "17500") + ",12abc", 0, 1, 1},
        ParseCase{"two points", line(head, 23, "17500") + ",1.2.3", 0, 1, 1},
        ParseCase{"decimal comma splits the field", line(head, 23, "17500") + ",17500,5", 0, 1, 1},
        ParseCase{"quoted stress", line(head, 23, "17500") + ",\"17500\"", 0, 1, 1},
        ParseCase{"nan", line(head, 23, "17500") + ",nan", 0, 1, 1},
        ParseCase{"inf", line(head, 23, "17500") + ",inf", 0, 1, 1},
        ParseCase{"out of range", line(head, 23, "17500") + ",1e999", 0, 1, 1},
        ParseCase{"hex", line(head, 23, "17500") + ",0x4000", 0, 1, 1},
        ParseCase{"a negative stress on the second line",
                  good + "\r\n" + line(head, 23, "17500") + ",-17500\r\n", 1, 1, 2},
        ParseCase{"a stress above 200,000 psi", line(head, 23, "17500") + ",200001\r\n" + good, 1, 1, 1},
        ParseCase{"200,000 psi itself is a stress",
                  line(head, 23, "200000") + ",17500\r\n", 1, 0, 0},
        ParseCase{"double sign", line(head, 23, "17500") + ",+-17500", 0, 1, 1},
        ParseCase{"open quote", "\"A,\"S\",\"CS-2\",\"K1\"," + line("0", 23, "17500") + "\r\n" + good, 1, 1, 1},
        ParseCase{"quote open to the line end", line(head, 24, "17500") + ",\"oops\r\n" + good, 1, 1, 1},
        ParseCase{"text after a closing quote", line(R"("A"x,"S","CS-2","K1")", 24, "17500"), 0, 1, 1},
        ParseCase{"lone cr is not a line end", good + "\r" + good + "\r\n", 0, 1, 1},
        ParseCase{"blanks around numbers", line(head, 24, " \t17500 "), 1, 0, 0},
        ParseCase{"byte-order mark", "\xEF\xBB\xBF" + good + "\r\n", 1, 0, 0}),
    [](const auto& info) {
        std::string n = info.param.what;
        // Makes the label a valid test name, as for the lookup cases; two labels that differ only
        // in punctuation would clash.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(ParseFields, ReadsQuotedUnquotedAndBlankSurroundedFields) {
    // One line for each way of writing a field. Commas and blanks inside quotes belong to the
    // text, blanks outside them are dropped, and the last line mixes signs, bare decimal points
    // and exponents in its stresses.
    const std::string bytes =
        line(R"("SA-1, CL.2","S","CS-2","K1")", 24, "100") + "\r\n" +  // comma inside quotes
        line(R"(SA-2,P,,K2)", 24, "100") + "\r\n" +                    // old unquoted text
        line(R"(  "SA-3" ,	T	, "" ,  K 3  )", 24, "100") + "\r\n" +   // blanks outside quotes
        line(R"(" SA-4 ","B","NFC-2","")", 24, "100") + "\r\n" +       // blanks inside quotes kept
        R"("N","S","","",17500,+15.5,.5,2500,1E+05,0.125,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,1e-3)";
    const FileContents f = parse(bytes);
    // ASSERT, because the checks below index the records by line: one skipped line would shift
    // them or run past the end.
    ASSERT_EQ(0, f.skipped);
    ASSERT_EQ(5u, f.records.size());
    EXPECT_EQ("SA-1, CL.2", f.records[0].name);
    EXPECT_EQ("SA-2", f.records[1].name);
    EXPECT_EQ("P", f.records[1].type);
    EXPECT_EQ("", f.records[1].chart);
    EXPECT_EQ("K2", f.records[1].alloy);
    EXPECT_EQ("SA-3", f.records[2].name);
    EXPECT_EQ("T", f.records[2].type);
    EXPECT_EQ("", f.records[2].chart);
    EXPECT_EQ("K 3", f.records[2].alloy);
    EXPECT_EQ(" SA-4 ", f.records[3].name);
    EXPECT_EQ("NFC-2", f.records[3].chart);
    const Stresses& s = f.records[4].stress;
    EXPECT_EQ(17500, s[0]);
    EXPECT_EQ(15.5, s[1]);
    EXPECT_EQ(0.5, s[2]);
    EXPECT_EQ(2500, s[3]);
    EXPECT_EQ(100000, s[4]);
    EXPECT_EQ(0.125, s[5]);
    EXPECT_EQ(0.001, s[23]);
}

TEST(ParseFields, IgnoresAByteOrderMarkAtTheStartOnly) {
    // The same three bytes stand before both lines. In front of the second they hide its opening
    // quote, so the field is read as unquoted text, with quotes and mark kept.
    const FileContents f = parse("\xEF\xBB\xBF" + good + "\r\n\xEF\xBB\xBF" + good);
    ASSERT_EQ(2u, f.records.size());
    EXPECT_EQ("SA-516-70", f.records[0].name);
    EXPECT_EQ("\xEF\xBB\xBF\"SA-516-70\"", f.records[1].name);  // taken as unquoted text
}

TEST(ParseFields, SurvivesHostileBytes) {
    // 64 runs of all 256 byte values, zero bytes, quotes and line ends among them. None of it may
    // come out as a record.
    std::string binary;
    for (int round = 0; round < 64; ++round)
        for (int b = 0; b < 256; ++b) binary += static_cast<char>(b);
    const FileContents bin = parse(binary);
    EXPECT_TRUE(bin.records.empty());
    EXPECT_GT(bin.skipped, 0);

    // One megabyte, 1 << 20 bytes, without a comma or line end, so it forms a single field on a
    // single line.
    const std::string mb(1 << 20, 'x');
    for (const std::string& bytes :
         {mb, std::string(1 << 20, ','), std::string(1 << 20, '"'), "\"" + mb, good + "\r\n" + mb + "\r\n" + good}) {
        const FileContents f = parse(bytes);
        // Each input holds exactly one bad line, however long. In the last one it stands between
        // two good lines, which must still be read.
        EXPECT_EQ(1, f.skipped);
        // Only the input with the two good lines is more than 10 bytes longer than mb; the one
        // with a single quote in front is just one byte longer.
        EXPECT_EQ(bytes.size() > mb.size() + 10 ? 2u : 0u, f.records.size());
    }

    // A record holding a 1 MB name is still a record.
    const FileContents big = parse(line("\"" + mb + "\",\"S\",\"\",\"\"", 24, "1"));
    ASSERT_EQ(1u, big.records.size());
    EXPECT_EQ(mb.size(), big.records[0].name.size());
}

TEST(ParseFields, ReadsAHundredThousandRecords) {
    std::string bytes;
    for (int i = 0; i < 100000; ++i) {
        // The stresses equal the record number, at most 99999, which stays below the 200,000 psi
        // limit, so no line is skipped.
        bytes += line("\"M" + std::to_string(i) + "\",\"S\",\"CS-2\",\"K\"", 24, std::to_string(i));
        bytes += "\r\n";
    }
    const FileContents f = parse(bytes);
    ASSERT_EQ(100000u, f.records.size());
    EXPECT_EQ(0, f.skipped);
    EXPECT_EQ("M99999", f.records.back().name);
    EXPECT_EQ(99999, f.records.back().stress[23]);
}

TEST(ReadFile, ReadsTheSampleFile) {
    const FileContents f = readFile(std::string(PLANDOR_DATA_DIR) + "/mat-ss.txt");
    ASSERT_TRUE(f.opened) << f.error;
    EXPECT_EQ(0, f.skipped);
    ASSERT_EQ(15u, f.records.size());
    EXPECT_EQ("SA-516-70", f.records[0].name);
    EXPECT_EQ("K02700", f.records[0].alloy);
    EXPECT_EQ("SA-193-B8 CL.1", f.records[14].name);
    EXPECT_EQ("", f.records[14].chart);
    // 900 °F is the first zero column of this material. The record is found and keeps its 100 °F
    // stress, but interpolation must not carry the 850 °F value over into a temperature with no
    // stress.
    const Allowable a = lookup(f.records, "SA-240-316L", 900, true);
    EXPECT_TRUE(a.found);
    EXPECT_EQ(15700, a.test);
    EXPECT_EQ(0, a.design);
}

TEST(ReadFile, NamesTheFileAndTheReasonWhenItCannotBeRead) {
    TempDir dir;
    const std::string missing = dir.file("absent.txt");
    const FileContents f = readFile(missing);
    EXPECT_FALSE(f.opened);
    EXPECT_TRUE(f.records.empty());
    // The message must hold both the full path and the system's own reason, so that a user can
    // tell which file failed and why.
    EXPECT_NE(std::string::npos, f.error.find(missing)) << f.error;
    EXPECT_NE(std::string::npos, f.error.find(std::strerror(ENOENT))) << f.error;

    // A folder exists but cannot be read as a file, so a mere test for existence would not catch
    // it.
    const FileContents folder = readFile(dir.path().string());
    EXPECT_FALSE(folder.opened);
    EXPECT_NE(std::string::npos, folder.error.find(dir.path().string())) << folder.error;
}

// ---------------------------------------------------------------- writing

std::string fifthField(const Material& m) {
    const std::string text = formatRecord(m);
    std::size_t pos = 0;
    for (int i = 0; i < 4; ++i) pos = text.find(',', pos) + 1;
    return text.substr(pos, text.find(',', pos) - pos);
}

struct NumberCase {
    double value;
    const char* text;
};

// Names the case by its expected text, which is unique enough to find it in the table.
void PrintTo(const NumberCase& c, std::ostream* os) { *os << c.text; }

class WrittenNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(WrittenNumber, IsPlainAndReadsBack) {
    // The empty braces give 24 zero stresses, so the first column is the only one that varies.
    Material m = make("N", "S", {});
    m.stress[0] = GetParam().value;
    EXPECT_EQ(GetParam().text, fifthField(m));
}

// Negative zero loses its sign. Infinities and NaN are written as 0, because the reader refuses
// inf and nan and would otherwise skip the whole record on the next opening. 999999999999999 lies
// just below 1e15 and still takes no exponent.
INSTANTIATE_TEST_SUITE_P(
    Stresses, WrittenNumber,
    ::testing::Values(NumberCase{17.5 * 1000, "17500"}, NumberCase{0, "0"}, NumberCase{-0.0, "0"},
                      NumberCase{100000, "100000"}, NumberCase{999999999999999, "999999999999999"},
                      NumberCase{12345.5, "12345.5"}, NumberCase{0.1, "0.1"}, NumberCase{-2500, "-2500"},
                      NumberCase{0.0001, "0.0001"}, NumberCase{notANumber, "0"},
                      NumberCase{std::numeric_limits<double>::infinity(), "0"},
                      NumberCase{-std::numeric_limits<double>::infinity(), "0"}));

// Reading and writing the sample must cancel out, so that saving one edited record does not alter
// the text of the others. formatRecord gives no line end, so it is added here.
TEST(FormatRecord, WritesTheSampleFileBackByteForByte) {
    const std::string path = std::string(PLANDOR_DATA_DIR) + "/mat-ss.txt";
    const FileContents f = readFile(path);
    ASSERT_TRUE(f.opened) << f.error;
    std::string written;
    for (const Material& m : f.records) written += formatRecord(m) + "\r\n";
    EXPECT_EQ(slurp(path), written);
}

TEST(FormatRecord, EveryStressReadsBackExactly) {
    Material m = make("R", "S", {});
    // Every value a stress may have (0 to 200,000 psi), the awkward ones
    // for a decimal form among them.
    const double values[] = {16.1 * 1000, 32.3 * 1000, 1.0 / 3,   2.0 / 3 * 1e5, 1e-7,       5e-324,
                             std::nextafter(200000.0, 0.0), 1e-300, 1e-5, 123456.789, 0.3, 1e-4,
                             199999.999,  6.02e-23,    17500.25,  std::nextafter(17500.0, 0.0)};
    // The values fill the leading columns of one record, so there may be no more than its 24; the
    // remaining columns stay 0.
    static_assert(std::size(values) <= 24);
    for (std::size_t i = 0; i < std::size(values); ++i) m.stress[i] = values[i];
    const std::string text = formatRecord(m);
    // A line break inside the text would split one record into two lines when it is read.
    EXPECT_EQ(std::string::npos, text.find_first_of("\r\n"));
    const FileContents back = parse(text);
    ASSERT_EQ(1u, back.records.size()) << text;
    // Exact equality on purpose: 16.1 * 1000 is 16100.000000000002, and that last digit must
    // survive the file too.
    for (std::size_t i = 0; i < 24; ++i) EXPECT_EQ(m.stress[i], back.records[0].stress[i]) << i;

    // Ordinary stresses never take an exponent.
    std::vector<std::string> fields;
    std::istringstream in(text);
    // Splitting at each comma is enough here because the text fields of this record hold none.
    // Field 4 is the first stress.
    for (std::string f; std::getline(in, f, ',');) fields.push_back(f);
    ASSERT_EQ(28u, fields.size());
    for (std::size_t i = 0; i < 24; ++i) {
        const double a = std::fabs(m.stress[i]);
        // Zero, and sizes from 0.0001 up to but not including 1e15, must be written out in full.
        // Smaller values such as 1e-7 may take an exponent.
        if (a == 0 || (a >= 1e-4 && a < 1e15)) {
            EXPECT_EQ(std::string::npos, fields[4 + i].find_first_of("eE")) << fields[4 + i];
        }
    }
}

TEST(PsiFromThousands, ShiftsTheTypedDecimal) {
    // The point is moved in the decimal form of the number, because a plain multiplication by 1000
    // can miss the typed value in its last digits.
    EXPECT_EQ(17500, psiFromThousands(17.5));
    EXPECT_EQ(16100, psiFromThousands(16.1));  // 16.1 * 1000 is 16100.000000000002
    EXPECT_EQ(32300, psiFromThousands(32.3));  // 32.3 * 1000 is 32299.999999999996
    EXPECT_EQ(0.1, psiFromThousands(0.0001));
    EXPECT_EQ(-2500, psiFromThousands(-2.5));
    EXPECT_EQ(0, psiFromThousands(0));
    EXPECT_EQ(0, psiFromThousands(notANumber));
    // A thousand times 1e308 is beyond the range of a double; the result is 0, as for NaN, and not
    // infinity.
    EXPECT_EQ(0, psiFromThousands(1e308));
    Material m = make("N", "S", {});
    m.stress[0] = psiFromThousands(16.1);
    EXPECT_EQ("16100", fifthField(m));
}

struct TextProblemCase {
    // A pointer to one of the four text members, so that a single test body can spoil any of them.
    std::string Material::*field;
    const char* text;
    const char* message;  // empty: no problem
};

void PrintTo(const TextProblemCase& c, std::ostream* os) { *os << c.message; }

class TextProblem : public ::testing::TestWithParam<TextProblemCase> {};

TEST_P(TextProblem, NamesTheFieldThatCannotBeWritten) {
    // Starts from a record with no problem and replaces one field, so whatever is reported comes
    // from that field.
    Material m = make("SA-516-70", "S", ss304, "CS-2", "K02700");
    m.*GetParam().field = GetParam().text;
    const auto problem = textFieldProblem(m);
    // An empty expected message stands for a field that may be written; the optional must then
    // hold nothing, not an empty string.
    if (*GetParam().message == '\0') {
        EXPECT_FALSE(problem.has_value()) << *problem;
    } else {
        ASSERT_TRUE(problem.has_value());
        EXPECT_EQ(GetParam().message, *problem);
    }
}

// A quote would end the field early, and a CR or LF, even alone, is refused as a line break.
// Commas, blanks and single quotes are allowed because the text is written inside double quotes.
// An empty field is no problem either.
INSTANTIATE_TEST_SUITE_P(
    Fields, TextProblem,
    ::testing::Values(
        TextProblemCase{&Material::name, "SA-516-70, \"normalized\"",
                        "The material name may not contain a double quote (\")"},
        TextProblemCase{&Material::name, "SA-516\r\n-70", "The material name may not contain a line break"},
        TextProblemCase{&Material::name, "SA-516\r70", "The material name may not contain a line break"},
        TextProblemCase{&Material::type, "\"", "The material type may not contain a double quote (\")"},
        TextProblemCase{&Material::chart, "CS-2\n",
                        "The external-pressure chart may not contain a line break"},
        TextProblemCase{&Material::alloy, "K0\"27",
                        "The alloy designation / UNS number may not contain a double quote (\")"},
        TextProblemCase{&Material::name, "SA-516-70, CL. 2 'N'", ""},
        TextProblemCase{&Material::chart, "", ""}));

TEST(WriteFile, RoundTripsEveryField) {
    TempDir dir;
    const std::string path = dir.file("mat.txt");
    Stresses odd{};
    // Most of these fractions do not end in decimal form: the first is 1000 / 3 + 40, about
    // 373.33. They read back equal only if enough digits are written.
    for (std::size_t k = 0; k < 24; ++k) odd[k] = 1000.0 / (k + 3) + 40;
    // Covers a comma and a trailing blank in a name, blanks at both ends of an alloy, empty text
    // fields and a record of zero stresses.
    const std::vector<Material> records{
        make("SA-516-70", "S", ss304, "CS-2", "K02700"),
        make("SA-1, CL.2 ", "P", odd, "", ""),
        make("", "T", {}, "NFC-3", " UNS, S31603 "),
        make("SA-193-B7", "B", ss316l, "", "G41400"),
    };
    const WriteResult w = writeFile(path, records);
    ASSERT_TRUE(w.ok) << w.error;
    const FileContents back = readFile(path);
    ASSERT_TRUE(back.opened) << back.error;
    EXPECT_EQ(0, back.skipped);
    expectSameRecords(records, back.records);

    std::string expected;
    for (const Material& m : records) expected += formatRecord(m) + "\r\n";
    EXPECT_EQ(expected, slurp(path));
    // The finished file is alone in the folder, so nothing used while saving was left behind.
    EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(dir.path()));

    // Rewriting with fewer records leaves nothing of the longer file behind.
    ASSERT_TRUE(writeFile(path, {records[3]}).ok);
    expectSameRecords({records[3]}, readFile(path).records);
    // An empty list is a valid request and gives a file of no bytes; it is neither refused nor
    // ignored.
    ASSERT_TRUE(writeFile(path, {}).ok);
    EXPECT_EQ("", slurp(path));
}

TEST(WriteFile, FailingLeavesTheOldFileAndNoTemporary) {
    TempDir dir;
    const std::string old = good + "\r\n" + good;  // no last line end: any rewrite would add one
    const fs::path folder = dir.path() / "folder";
    fs::create_directory(folder);
    spit(folder / "mat.txt", old);
    spit(dir.path() / "plain", "not a folder");
    // Taken after the setup, so that any file the failed writes leave in the outer folder shows up
    // as a difference.
    const auto before = entries(dir.path());
    const std::vector<Material> records{make("NEW", "S", ss304)};

    // The target is a folder: the rename over it fails.
    const WriteResult onFolder = writeFile(folder.string(), records);
    EXPECT_FALSE(onFolder.ok);
    EXPECT_NE(std::string::npos, onFolder.error.find(folder.string())) << onFolder.error;
    EXPECT_NE(std::string::npos, onFolder.error.find(std::strerror(EISDIR))) << onFolder.error;
    EXPECT_EQ(old, slurp(folder / "mat.txt"));
    EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(folder));

    // The parent is a plain file: nothing can be created there.
    const std::string underFile = (dir.path() / "plain" / "mat.txt").string();
    const WriteResult w = writeFile(underFile, records);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(std::string::npos, w.error.find(underFile)) << w.error;
    EXPECT_NE(std::string::npos, w.error.find(std::strerror(ENOTDIR))) << w.error;

    // A record that cannot be written refuses the whole rewrite.
    const std::string path = (folder / "mat.txt").string();
    // The first record is fine and the second is not, so a writer that stopped at the bad one
    // would leave a file cut short. The old contents must stay whole instead.
    const WriteResult refused = writeFile(path, {records[0], make("BAD\"", "S", ss304)});
    EXPECT_FALSE(refused.ok);
    EXPECT_NE(std::string::npos, refused.error.find("double quote")) << refused.error;
    EXPECT_EQ(old, slurp(path));

    EXPECT_EQ(before, entries(dir.path()));
    EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(folder));
}

#ifdef PLANDOR_TEST_POSIX
// A file-size limit makes the write itself fail, for root as for anyone.
TEST(WriteFile, FailingMidWriteLeavesTheOldFileByteForByte) {
    TempDir dir;
    const std::string path = dir.file("mat.txt");
    const std::string old = good + "\r\n" + good + "\r\n";
    spit(path, old);
    // Each line takes well over 100 bytes, so 500 of them go far beyond the 4096-byte limit set
    // below.
    const std::vector<Material> many(500, make("SA-240-304", "S", ss304));

    rlimit saved{};
    ASSERT_EQ(0, getrlimit(RLIMIT_FSIZE, &saved));
    // By default this signal ends the process when the limit is passed. Ignored, it lets the write
    // return with EFBIG, which is the error under test.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Lowers only the soft limit. The hard limit stays as it was, so the process may raise the
    // soft one back afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(0, setrlimit(RLIMIT_FSIZE, &small));
    const WriteResult w = writeFile(path, many);
    // Limit and signal handler are put back before the checks, so that neither the test output nor
    // a later test runs under them.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(w.ok);
    EXPECT_NE(std::string::npos, w.error.find(path)) << w.error;
    EXPECT_NE(std::string::npos, w.error.find(std::strerror(EFBIG))) << w.error;
    EXPECT_EQ(old, slurp(path));
    EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(dir.path()));
}
#endif

TEST(WriteFile, RefusesAReadOnlyFile) {
#ifdef PLANDOR_TEST_POSIX
    // Permission bits do not stop root, so the refusal could not be seen.
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any file";
#endif
    TempDir dir;
    const std::string path = dir.file("mat.txt");
    spit(path, good);
    // On POSIX systems a rename over a file depends on the rights of its folder, not of the file.
    // The refusal must therefore come from looking at the file itself, or a read-only file would
    // be replaced all the same.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const WriteResult w = writeFile(path, {make("NEW", "S", ss304)});
    // Gives the write right back before the checks, so that the file can be removed whatever their
    // outcome.
    fs::permissions(path, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(w.ok);
    EXPECT_NE(std::string::npos, w.error.find(std::strerror(EACCES))) << w.error;
    EXPECT_EQ(good, slurp(path));
    EXPECT_EQ(std::set<std::string>{"mat.txt"}, entries(dir.path()));
}

TEST(WriteFile, KeepsTheAccessRightsOfTheFileItReplaces) {
    TempDir dir;
    const std::string path = dir.file("mat.txt");
    spit(path, good);
    const auto rights = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, rights);
    ASSERT_TRUE(writeFile(path, {make("NEW", "S", ss304)}).ok);
    // The saved file is a new one put in place of the old, and would otherwise carry the rights it
    // was created with. The mask limits the comparison to read, write and execute for owner, group
    // and others.
    EXPECT_EQ(rights, fs::status(path).permissions() & fs::perms::all);
}

// ---------------------------------------------------------------- appending

TEST(AppendRecord, StartsTheRecordOnItsOwnLine) {
    TempDir dir;
    const Material added = make("SA-1, NEW", "T", ss316l, "HA-3", "S31603");
    // Ends in CR LF in each case below, even where the file so far uses LF alone; the existing
    // bytes are kept.
    const std::string line2 = formatRecord(added) + "\r\n";
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    // Without a last line end, the new text would run on from the old record and make one line of
    // 55 fields, which would be lost as a skipped line. So a line end goes in first, but only
    // where it is missing and the file is not empty.
    const Case cases[] = {
        {"no last line end", good, good + "\r\n" + line2},
        {"crlf at the end", good + "\r\n", good + "\r\n" + line2},
        {"lf at the end", good + "\n", good + "\n" + line2},
        {"empty file", "", line2},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new file for each case, so that no case builds on the result of the one before.
        const std::string path = dir.file("mat" + std::to_string(++n) + ".txt");
        spit(path, c.before);
        const WriteResult w = appendRecord(path, added);
        ASSERT_TRUE(w.ok) << w.error;
        EXPECT_EQ(c.after, slurp(path));
        const FileContents back = readFile(path);
        EXPECT_EQ(0, back.skipped);
        ASSERT_FALSE(back.records.empty());
        expectSameRecords({added}, {back.records.back()});
    }

    // This file does not exist yet: appending creates it, with no empty line at the top.
    const std::string fresh = dir.file("fresh.txt");
    ASSERT_TRUE(appendRecord(fresh, added).ok);
    EXPECT_EQ(line2, slurp(fresh));
}

TEST(AppendRecord, RefusesWithoutTouchingTheFile) {
    TempDir dir;
    const std::string path = dir.file("mat.txt");
    spit(path, good);
    // With a line break in its chart, the record would be stored as two broken lines, so it is
    // refused before the file is touched.
    const WriteResult bad = appendRecord(path, make("SA-1", "S", ss304, "CS-2\r\n"));
    EXPECT_FALSE(bad.ok);
    EXPECT_NE(std::string::npos, bad.error.find("line break")) << bad.error;
    EXPECT_EQ(good, slurp(path));

    // Uses the existing file as if it were a folder, so the path cannot be opened. The message
    // must name the path asked for, and the file in the way keeps its contents.
    const std::string underFile = dir.file("mat.txt") + "/x.txt";
    const WriteResult w = appendRecord(underFile, make("SA-1", "S", ss304));
    EXPECT_FALSE(w.ok);
    EXPECT_NE(std::string::npos, w.error.find(underFile)) << w.error;
    EXPECT_EQ(good, slurp(path));
}
