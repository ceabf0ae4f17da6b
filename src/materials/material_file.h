// The material file: reading it, writing it back, filling a material list
// from it and looking up the allowable stresses of one material.
//
// The file is plain text, one material a line, 28 comma-separated fields:
// name, type code, external-pressure chart, alloy designation / UNS number
// (text, in double quotes), then the allowable stresses in psi at the 24
// column temperatures below (plain numbers). Lines end in CR LF.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/files.h"

namespace plandor::materials {

// Metal temperatures (°F) of the 24 stress columns: 100 to 600 in steps of
// 100, then 650 to 1500 in steps of 50. The 100 °F column also serves every
// temperature below it.
inline constexpr std::array<int, 24> columnTemps{
    100, 200, 300, 400, 500, 600, 650, 700, 750, 800, 850, 900,
    950, 1000, 1050, 1100, 1150, 1200, 1250, 1300, 1350, 1400, 1450, 1500};

// One material record. A stress of 0 means the material is not permitted at
// that temperature.
struct Material {
    std::string name;   // list text and lookup key, compared exactly
    std::string type;   // "S" plate/sheet, "P" pipe, "T" tube, "B" bolting
    std::string chart;  // external-pressure chart name, may be empty
    std::string alloy;  // alloy designation / UNS number, descriptive only
    std::array<double, 24> stress{};  // psi, at columnTemps
};

// What reading the file gave.
struct FileContents {
    bool opened = false;     // the file could be opened and read to its end
    std::string error;       // why not, naming the file, when !opened
    std::vector<Material> records;  // the good records, in file order
    int skipped = 0;         // lines that do not hold a valid record
    int firstSkippedLine = 0;  // 1-based line number of the first of them
    files::Stamp stamp;      // the file as it was read, for the editor's change check
};

// Reads the whole file. A file that cannot be opened or read gives
// opened == false and an error text; its records are then empty.
FileContents readFile(const std::string& path);

// Reads records from the bytes of a file (opened is always true). Any bytes
// are safe; the work is linear in their length.
//
// Reading rules, lenient where old or hand-edited files differ:
//   - a line ends at LF; CRs just before the LF (or at the very end) belong
//     to the line end, so CR LF, LF, CR CR LF and a last line without a
//     line end all read alike; a CR elsewhere is an ordinary character;
//   - a UTF-8 byte-order mark at the start of the file is ignored;
//   - a line that is empty or holds only blanks (space, tab) is ignored and
//     not counted as skipped;
//   - fields are separated by commas; blanks outside quotes are trimmed;
//   - a field starting with a double quote runs to the next double quote
//     (it may hold commas; there is no escape for a quote inside it) and
//     only blanks may follow it before the next comma; a record never spans
//     lines, so a quote still open at the line end spoils the line;
//   - the four text fields may also be unquoted (older files have them);
//   - each stress field must be one plain decimal number, unquoted, read
//     without regard to the locale ("17500", "-5", "12.5", ".5", "1E+05");
//     a leading '+' is allowed; infinities, NaN and values out of range
//     are not numbers;
//   - a line that is not exactly 28 such fields is skipped and counted.
FileContents parse(std::string_view bytes);

// One record as a line of the file, without the line end:
//   "SA-516-70","S","CS-2","K02700",17500,17500,...
// Text fields go in double quotes as they are (see textFieldProblem).
// Stresses are written in the plain form that reads back to the same value:
// whole numbers without a point (17500), others as the shortest decimal that
// reads back exactly (12.5, 0.1); only magnitudes beyond the ordinary range
// (below 1E-04 or from 1E+15 on) take an exponent. A value that is not a
// number or infinite is written as 0.
std::string formatRecord(const Material& material);

// A stress typed in thousands of psi, as the material editor takes it, in psi.
// The typed decimal is shifted by three places rather than multiplied, so
// 16.1 gives 16100 exactly where 16.1 * 1000 gives 16100.000000000002.
// A value that is not a number or infinite gives 0.
double psiFromThousands(double thousands);

// Why a record's text fields cannot be written and read back the same, or
// nothing when they can: a double quote would end the quoted field early and
// a line break would end the record. The text names the field, e.g.
// "The material name may not contain a double quote (\")".
std::optional<std::string> textFieldProblem(const Material& material);

// No material has a negative allowable or one above 200,000 psi: the reader
// refuses a record holding one as damaged, so the editor writes none.
constexpr double kLargestAllowable = 200'000;
inline bool allowableInRange(double psi) { return psi >= 0 && psi <= kLargestAllowable; }

struct WriteResult {
    bool ok = false;
    std::string error;  // names the file and the reason, when !ok
    bool changedElsewhere = false;  // refused: not the file that was read
};

// The editor's words when another program changed the file since it was
// read; nothing is written then.
inline constexpr std::string_view kChangedElsewhere =
    "The material file was changed by another program since it was opened. Open it again to "
    "see those changes.";

// Rewrites the whole file with `records`, one line each, CR LF line ends.
// Everything goes to a temporary file in the same folder first, which is
// flushed to disk and closed, then renamed over the target; on any failure
// the old file stays as it was and the temporary file is removed. A record
// with a text-field problem refuses the whole write before anything is
// touched.
//
// Programs sharing the file take turns: the write holds the file's advisory
// lock. With `readAs` (the stamp of the file when its records were read)
// nothing is written when the file is no longer that one: the result says
// kChangedElsewhere. `now`, when given, receives the stamp of the file as
// written, for the next write.
WriteResult writeFile(const std::string& path, const std::vector<Material>& records,
                      const files::Stamp* readAs = nullptr, files::Stamp* now = nullptr);

// Appends one record at the end of the file (created if missing), never
// shortening what is there. When the file does not end with a line end, a
// CR LF goes first so the record starts on its own line. If the append
// fails part-way the file is cut back to its old length. A record with a
// text-field problem is refused. The lock, `readAs` and `now` as for
// writeFile.
WriteResult appendRecord(const std::string& path, const Material& material,
                         const files::Stamp* readAs = nullptr, files::Stamp* now = nullptr);

// The names for a material list: for each type code in `types`, in order,
// the names of the records of that type in file order, so "PS" gives every
// pipe before every plate. Type codes are compared exactly.
std::vector<std::string> namesOfTypes(const std::vector<Material>& records,
                                      std::string_view types);

// The allowable stresses of one material at metal temperature T.
struct Allowable {
    bool found = false;  // a record of that name exists
    double test = 0;     // at the test temperature: the 100 °F column
    double design = 0;   // at T; 0 when not permitted there ("> Max Allow")
    std::string chart;   // the record's external-pressure chart
    // Where the design value came from: the column taken (its temperature,
    // 0 above the last), and whether it was interpolated from the column
    // below (`below`).
    int column = 0;
    int below = 0;
    bool interpolated = false;
};

// Looks `name` up (exact comparison; when several records carry it the last
// one wins) and takes its stresses:
//   - test is the 100 °F column;
//   - T at or below 100 takes the 100 °F column;
//   - otherwise the first column at or above T, so a temperature on a column
//     takes that column and one between two columns takes the higher;
//   - above 1500 there is no column and design is 0;
//   - with `interpolate`, T above 100 and both columns of the bracket
//     holding a non-zero stress, design is the straight-line value between
//     the column below and the column taken. A zero at either end keeps
//     the column's own value (so a zero column stays 0).
Allowable lookup(const std::vector<Material>& records, std::string_view name, double T,
                 bool interpolate);

}  // namespace plandor::materials
