#include "materials/material_file.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <unistd.h>
#define PLANDOR_POSIX_FILES 1
#endif

// Numbers go through <charconv> in both directions: the GUI start sets the
// user's locale, and a decimal comma must never get into or out of the file.

namespace plandor::materials {
namespace {

constexpr std::size_t fieldCount = 28;

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view trimBlanks(std::string_view s) {
    while (!s.empty() && isBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && isBlank(s.back())) s.remove_suffix(1);
    return s;
}

// Left uninitialised on purpose: a line fills every field it reports.
struct Field {
    std::string_view text;
    bool quoted;
};

// Splits one line (line end already removed) into exactly 28 fields. False
// for a quote left open, anything but blanks between a closing quote and the
// next comma, or any other number of fields. Stops at the 29th field, so a
// line of a million commas costs no more than a short one.
bool splitFields(std::string_view line, std::array<Field, fieldCount>& fields) {
    const std::size_t n = line.size();
    std::size_t pos = 0;
    std::size_t count = 0;
    for (;;) {
        while (pos < n && isBlank(line[pos])) ++pos;
        Field f{{}, false};
        if (pos < n && line[pos] == '"') {
            const std::size_t close = line.find('"', pos + 1);
            if (close == std::string_view::npos) return false;
            f.text = line.substr(pos + 1, close - pos - 1);
            f.quoted = true;
            pos = close + 1;
            while (pos < n && isBlank(line[pos])) ++pos;
            if (pos < n && line[pos] != ',') return false;
        } else {
            // Fields are short: a plain loop beats a library search here.
            std::size_t end = pos;
            while (end < n && line[end] != ',') ++end;
            std::size_t last = end;
            while (last > pos && isBlank(line[last - 1])) --last;
            f.text = line.substr(pos, last - pos);
            pos = end;
        }
        if (count == fieldCount) return false;
        fields[count++] = f;
        if (pos >= n) break;
        ++pos;  // the comma; a comma at the line end leaves one empty field
    }
    return count == fieldCount;
}

// A stress field: one plain decimal number, finite, nothing else.
bool readNumber(const Field& f, double& value) {
    if (f.quoted) return false;
    std::string_view s = f.text;
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() == '-') return false;
    }
    if (s.empty()) return false;
    // Nearly every stress is a whole number of psi: up to 15 digits convert
    // exactly, and far faster than the general conversion below.
    if (s.size() <= 16) {
        const bool negative = s.front() == '-';
        const std::size_t first = negative ? 1 : 0;
        if (s.size() > first && s.size() - first <= 15) {
            std::int64_t whole = 0;
            std::size_t i = first;
            for (; i < s.size() && s[i] >= '0' && s[i] <= '9'; ++i) whole = whole * 10 + (s[i] - '0');
            if (i == s.size()) {
                value = negative ? -static_cast<double>(whole) : static_cast<double>(whole);
                return true;
            }
        }
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || ptr != s.data() + s.size() || !std::isfinite(v)) return false;
    value = v;
    return true;
}

bool readRecord(std::string_view line, Material& m) {
    std::array<Field, fieldCount> fields;
    if (!splitFields(line, fields)) return false;
    for (std::size_t i = 0; i < m.stress.size(); ++i) {
        if (!readNumber(fields[4 + i], m.stress[i])) return false;
        // A stress no material has marks the record damaged, like a field
        // missing.
        if (!allowableInRange(m.stress[i])) return false;
    }
    m.name.assign(fields[0].text);
    m.type.assign(fields[1].text);
    m.chart.assign(fields[2].text);
    m.alloy.assign(fields[3].text);
    return true;
}

void appendNumber(std::string& out, double v) {
    if (!std::isfinite(v) || v == 0) {
        out += '0';  // also keeps -0 from being written as "-0"
        return;
    }
    char buf[128];
    const double a = std::fabs(v);
    if (a < 1e15 && std::trunc(v) == v) {
        // Whole psi, the usual case: the digits of the integer, exactly.
        const auto result = std::to_chars(buf, buf + sizeof buf, static_cast<std::int64_t>(v));
        out.append(buf, result.ptr);
        return;
    }
    const auto result = (a >= 1e-4 && a < 1e15)
                            ? std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed)
                            : std::to_chars(buf, buf + sizeof buf, v);
    if (result.ec != std::errc{}) {
        out += '0';
        return;
    }
    out.append(buf, result.ptr);
}

std::string fileError(const char* what, const std::string& path, const std::string& reason) {
    return std::string(what) + " \"" + path + "\": " + reason;
}

std::string errnoText(int err) { return err != 0 ? std::strerror(err) : "unknown error"; }

// Flushes the C buffer and asks the system to put the data on disk, so a
// rename that follows never exposes a file whose contents are still only in
// memory. 0 or the errno of the failing step.
int flushToDisk(std::FILE* f) {
    if (std::fflush(f) != 0) return errno ? errno : EIO;
#ifdef PLANDOR_POSIX_FILES
    if (::fsync(::fileno(f)) != 0 && errno != EINVAL && errno != EROFS) return errno ? errno : EIO;
#endif
    return 0;
}

void appendRecordText(std::string& out, const Material& m) {
    for (const std::string* text : {&m.name, &m.type, &m.chart, &m.alloy}) {
        out += '"';
        out += *text;
        out += "\",";
    }
    for (std::size_t i = 0; i < m.stress.size(); ++i) {
        if (i > 0) out += ',';
        appendNumber(out, m.stress[i]);
    }
}

}  // namespace

FileContents parse(std::string_view bytes) {
    FileContents out;
    out.opened = true;
    if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
    // Room for every line that could be a record; the shortest record is
    // 27 commas and 24 one-digit stresses.
    std::size_t lines = 1;
    if (!bytes.empty()) {
        for (const char *p = bytes.data(), *end = p + bytes.size();
             (p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(end - p)))) != nullptr;
             ++p)
            ++lines;
    }
    out.records.reserve(std::min(lines, bytes.size() / 51 + 1));

    std::size_t pos = 0;
    std::size_t lineNo = 0;
    while (pos < bytes.size()) {
        const std::size_t lf = bytes.find('\n', pos);
        const std::size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string_view line = bytes.substr(pos, end - pos);
        pos = lf == std::string_view::npos ? bytes.size() : lf + 1;
        ++lineNo;
        while (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (trimBlanks(line).empty()) continue;

        Material m;
        if (readRecord(line, m)) {
            out.records.push_back(std::move(m));
        } else {
            if (out.skipped == 0) out.firstSkippedLine = lineNo > INT_MAX ? INT_MAX : static_cast<int>(lineNo);
            if (out.skipped < INT_MAX) ++out.skipped;
        }
    }
    return out;
}

FileContents readFile(const std::string& path) {
    FileContents out;
    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) {
        out.error = fileError("Cannot open the material file", path, errnoText(errno));
        return out;
    }
    // Read straight into one buffer of the file's size; the size is only a
    // hint, so a file that grows meanwhile is still read to its end.
    std::string bytes;
    std::error_code sizeError;
    const std::uintmax_t hint = std::filesystem::file_size(path, sizeError);
    std::size_t used = 0;
    bytes.resize(!sizeError && hint < (std::uintmax_t{1} << 31) ? static_cast<std::size_t>(hint) + 1 : 65536);
    for (;;) {
        if (used == bytes.size()) bytes.resize(bytes.size() * 2);
        const std::size_t want = bytes.size() - used;
        const std::size_t got = std::fread(bytes.data() + used, 1, want, f);
        used += got;
        if (got < want) break;
    }
    bytes.resize(used);
    const int readErr = std::ferror(f) ? (errno ? errno : EIO) : 0;
    std::fclose(f);
    if (readErr != 0) {
        out.error = fileError("Cannot read the material file", path, errnoText(readErr));
        return out;
    }
    out = parse(bytes);
    out.stamp = files::stampOf(path, bytes);
    return out;
}

std::string formatRecord(const Material& m) {
    std::string out;
    out.reserve(m.name.size() + m.type.size() + m.chart.size() + m.alloy.size() + 12 + 24 * 7);
    appendRecordText(out, m);
    return out;
}

double psiFromThousands(double thousands) {
    if (!std::isfinite(thousands) || thousands == 0) return 0;
    // The shortest decimal of the value is what was typed; move its exponent.
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf - 8, thousands, std::chars_format::scientific);
    const double product = thousands * 1000;
    const double fallback = std::isfinite(product) ? product : 0;
    if (written.ec != std::errc{}) return fallback;
    char* e = std::find(buf, written.ptr, 'e');
    if (e == written.ptr) return fallback;
    int exponent = 0;
    const char* expStart = e + 1;
    if (expStart != written.ptr && *expStart == '+') ++expStart;
    if (std::from_chars(expStart, written.ptr, exponent).ec != std::errc{}) return fallback;
    const auto shifted = std::to_chars(e + 1, buf + sizeof buf, exponent + 3);
    if (shifted.ec != std::errc{}) return fallback;
    double psi = 0;
    const auto read = std::from_chars(buf, shifted.ptr, psi);
    if (read.ec != std::errc{} || !std::isfinite(psi)) return fallback;
    return psi;
}

std::optional<std::string> textFieldProblem(const Material& m) {
    const std::pair<const std::string*, const char*> fields[] = {
        {&m.name, "The material name"},
        {&m.type, "The material type"},
        {&m.chart, "The external-pressure chart"},
        {&m.alloy, "The alloy designation / UNS number"},
    };
    for (const auto& [text, caption] : fields) {
        bool quote = false, lineBreak = false;
        for (const char c : *text) {
            quote = quote || c == '"';
            lineBreak = lineBreak || c == '\r' || c == '\n';
        }
        if (quote) return std::string(caption) + " may not contain a double quote (\")";
        if (lineBreak) return std::string(caption) + " may not contain a line break";
    }
    return std::nullopt;
}

WriteResult writeFile(const std::string& path, const std::vector<Material>& records,
                      const files::Stamp* readAs, files::Stamp* now) {
    constexpr const char* what = "Cannot write the material file";
    for (const Material& m : records) {
        if (auto problem = textFieldProblem(m)) return {false, fileError(what, path, *problem)};
    }
    std::string text;
    text.reserve(records.size() * 256);
    for (const Material& m : records) {
        appendRecordText(text, m);
        text += "\r\n";
    }

    files::Lock lock;
    if (const int err = lock.take(path, false); err != 0)
        return {false, fileError(what, path, err == EWOULDBLOCK ? files::lockProblem(err) : errnoText(err))};
    if (readAs && !files::unchanged(path, *readAs)) return {false, std::string(kChangedElsewhere), true};
    const files::Written w = files::writeWhole(path, text);
    if (!w.ok) return {false, fileError(what, path, errnoText(w.err))};
    if (now) *now = files::stampOf(path, text);
    return {true, {}};
}

WriteResult appendRecord(const std::string& path, const Material& material,
                         const files::Stamp* readAs, files::Stamp* now) {
    constexpr const char* what = "Cannot add to the material file";
    if (auto problem = textFieldProblem(material)) return {false, fileError(what, path, *problem)};

    files::Lock lock;
    // A file that was read and has gone since is not made again here.
    if (const int err = lock.take(path, !(readAs && readAs->exists)); err != 0)
        return {false, fileError(what, path, err == EWOULDBLOCK ? files::lockProblem(err) : errnoText(err))};
    if (readAs && !files::unchanged(path, *readAs)) return {false, std::string(kChangedElsewhere), true};
    // A rewrite killed long ago left its temporary file: this save clears it.
    files::removeLeftovers(path);

    // Does the file end with a line end? A missing file counts as empty.
    long oldSize = 0;
    bool needsLineEnd = false;
    errno = 0;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        int err = 0;
        if (std::fseek(in, 0, SEEK_END) != 0 || (oldSize = std::ftell(in)) < 0) {
            err = errno ? errno : EIO;
        } else if (oldSize > 0) {
            int last = EOF;
            if (std::fseek(in, -1, SEEK_END) != 0 || (last = std::fgetc(in)) == EOF)
                err = errno ? errno : EIO;
            needsLineEnd = last != '\n';
        }
        std::fclose(in);
        if (err != 0) return {false, fileError(what, path, errnoText(err))};
    } else if (errno != ENOENT) {
        return {false, fileError(what, path, errnoText(errno))};
    }

    std::string text = needsLineEnd ? "\r\n" : "";
    text += formatRecord(material);
    text += "\r\n";

    errno = 0;
    std::FILE* f = std::fopen(path.c_str(), "ab");
    if (!f) return {false, fileError(what, path, errnoText(errno))};
    int err = 0;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), f) != text.size()) err = errno ? errno : EIO;
    if (err == 0) err = flushToDisk(f);
    errno = 0;
    if (std::fclose(f) != 0 && err == 0) err = errno ? errno : EIO;
    if (err != 0) {
        // Leave no half record behind: cut the file back to what it held.
        std::error_code ignored;
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(oldSize), ignored);
        // Cut back under the lock, the file holds what was read again.
        if (now) *now = readFile(path).stamp;
        return {false, fileError(what, path, errnoText(err))};
    }
    if (now) {
        const FileContents after = readFile(path);
        *now = after.stamp;
    }
    return {true, {}};
}

std::vector<std::string> namesOfTypes(const std::vector<Material>& records, std::string_view types) {
    std::vector<std::string> names;
    for (const char code : types) {
        for (const Material& m : records) {
            if (m.type.size() == 1 && m.type.front() == code) names.push_back(m.name);
        }
    }
    return names;
}

Allowable lookup(const std::vector<Material>& records, std::string_view name, double T,
                 bool interpolate) {
    Allowable result;
    double s = 0, t1 = 0, t2 = 0, s1 = 0, s2 = 0;
    for (const Material& m : records) {
        if (m.name != name) continue;
        result.found = true;
        result.test = m.stress[0];
        result.chart = m.chart;
        // Every record found replaces the bracket, so a later duplicate never
        // interpolates with columns of an earlier one.
        s = t1 = t2 = s1 = s2 = 0;
        result.column = 0;
        if (T <= columnTemps[0]) {
            s = m.stress[0];
            result.column = columnTemps[0];
            continue;
        }
        for (std::size_t k = 1; k < columnTemps.size(); ++k) {
            if (T <= columnTemps[k]) {
                s = m.stress[k];
                t1 = columnTemps[k - 1];
                s1 = m.stress[k - 1];
                t2 = columnTemps[k];
                s2 = s;
                result.column = columnTemps[k];
                break;
            }
        }
    }
    if (interpolate && T > columnTemps[0] && t1 != 0 && t2 != 0 && s1 != 0 && s2 != 0) {
        s = (T - t1) / (t2 - t1) * (s2 - s1) + s1;
        result.interpolated = T < t2;
        result.below = static_cast<int>(t1);
    }
    result.design = std::isfinite(s) ? s : 0;
    if (!std::isfinite(result.test)) result.test = 0;
    return result;
}

}  // namespace plandor::materials
