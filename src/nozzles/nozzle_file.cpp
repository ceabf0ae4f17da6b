/*
 * Keeps nozzle records as lines of text in a job's file, where a save appends and a load takes the
 * last record. Saving goes from the check of the texts through the formatter to an append under a
 * lock, and a failed write is rolled back to the old length. Loading splits each line into fields,
 * converts them by position and hands over the record only once the whole file has been read. The
 * formatter and the parser share no table, so field order and count must be changed in both
 * together. Functions that can fail with a message return it as a string, empty on success.
 */
#include "nozzles/nozzle_file.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace plandor::nozzles {

namespace {

// Tests ASCII ranges directly, so the file name does not depend on the locale.
bool plainCharacter(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_';
}

std::string quoted(const std::string& s) { return "\"" + s + "\""; }

// The shortest form that reads back to the same value, without a leading zero.
std::string bare(double v) {
  // A non-finite value is written as 0, because number() refuses inf and nan and the line could
  // not be read back.
  if (!std::isfinite(v)) v = 0;
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
  std::string s(buffer, result.ptr);
  // 0.5 becomes .5 and -0.25 becomes -.25, while a plain 0 has no point after it and stays.
  if (s.rfind("0.", 0) == 0) s.erase(0, 1);
  else if (s.rfind("-0.", 0) == 0) s.erase(1, 1);
  return s;
}

// Remembers whether the text stood in quotes, since number() refuses a quoted value even if it
// holds digits.
struct Field {
  std::string text;
  bool quoted = false;
};

// Splits a line at its commas; a quoted field runs to the next quote.
bool split(std::string_view line, std::vector<Field>& out) {
  out.clear();
  std::size_t i = 0;
  auto skipBlanks = [&] {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
  };
  while (true) {
    Field f;
    skipBlanks();
    if (i < line.size() && line[i] == '"') {
      const auto end = line.find('"', i + 1);
      if (end == std::string_view::npos) return false;
      f.text = std::string(line.substr(i + 1, end - i - 1));
      f.quoted = true;
      i = end + 1;
      skipBlanks();
      // Only blanks may stand between a closing quote and the next comma, so "a" x fails the whole
      // line.
      if (i < line.size() && line[i] != ',') return false;
    } else {
      const auto end = std::min(line.find(',', i), line.size());
      std::string_view raw = line.substr(i, end - i);
      while (!raw.empty() && (raw.back() == ' ' || raw.back() == '\t')) raw.remove_suffix(1);
      f.text = std::string(raw);
      i = end;
    }
    out.push_back(std::move(f));
    // A comma at the very end does not stop here: the loop runs once more and adds an empty last
    // field, which counts towards the total.
    if (i >= line.size()) return true;
    ++i;  // the comma
  }
}

// Undoes bare(): .5 is read as 0.5 and -.25 as -0.25. A leading plus is dropped because from_chars
// does not accept one.
bool number(const Field& f, double& v) {
  if (f.quoted || f.text.empty()) return false;
  std::string_view t = f.text;
  if (t.front() == '+') t.remove_prefix(1);
  std::string s(t);
  if (!s.empty() && s.front() == '.') s.insert(0, "0");
  if (s.size() > 1 && s[0] == '-' && s[1] == '.') s.insert(1, "0");
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  // The whole text must be used up, so 12x is refused rather than read as 12.
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(v);
}

}  // namespace

std::string nozzleFileName(std::string_view contractno) {
  std::string name = "N";
  for (std::size_t i = 0; i < contractno.size(); ++i) {
    const auto c = static_cast<unsigned char>(contractno[i]);
    // In UTF-8 the bytes after the first of a character have 10 as their top bits; skipping them
    // gives one underscore per character, so 12/é becomes N12__.dat.
    if ((c & 0xC0) == 0x80) continue;  // the rest of a character already mapped
    name += plainCharacter(c) ? static_cast<char>(c) : '_';
  }
  return name + ".dat";
}

// Writes the texts without escaping, so nozzleRecordProblem() must have passed the record first.
// The flags are -1 for true and 0 for false.
std::string formatNozzleRecord(const NozzleRecord& r) {
  std::string out = quoted(r.nozzleID) + "," + quoted(r.pipeod) + "," + (r.thruShell ? "-1" : "0") +
                    "," + (r.thruHead ? "-1" : "0") + "," + std::to_string(r.pointer) + "," +
                    quoted(r.canozzle) + "," + quoted(r.nozmat) + "," + quoted(r.pipesize) + "," +
                    bare(r.pipeSelOD) + "," + bare(r.pipenomwall) + "," + quoted(r.santext);
  return out;
}

// Returns an empty string for a record that can be stored. A quote inside a text would end its
// field early in split(), and a line break would cut the record in two when read.
std::string nozzleRecordProblem(const NozzleRecord& r) {
  const std::pair<const char*, const std::string*> texts[] = {
      {"The Nozzle Identification", &r.nozzleID}, {"The Nozzle OD", &r.pipeod},
      {"The C.A.", &r.canozzle},                  {"The Nozzle Material", &r.nozmat},
      {"The pipe size", &r.pipesize},             {"The Sa for Nozzle", &r.santext},
  };
  for (const auto& [caption, text] : texts) {
    if (text->find('"') != std::string::npos)
      return std::string(caption) + " may not contain a double quote (\")";
    if (text->find_first_of("\r\n") != std::string::npos)
      return std::string(caption) + " may not contain a line break";
  }
  return {};
}

// Fills a local record and copies it at the end, so a refused line leaves the caller's record
// untouched.
bool parseNozzleRecord(std::string_view line, NozzleRecord& record) {
  std::vector<Field> f;
  if (!split(line, f) || f.size() != 11) return false;
  double shell = 0, head = 0, pointer = 0;
  NozzleRecord r;
  if (!number(f[2], shell) || !number(f[3], head) || !number(f[4], pointer) ||
      !number(f[8], r.pipeSelOD) || !number(f[9], r.pipenomwall))
    return false;
  // The value arrives as a double and must be whole and from 0 to 5: 2.5 or 6 refuses the line.
  if (pointer < 0 || pointer > 5 || pointer != std::floor(pointer)) return false;
  r.nozzleID = f[0].text;
  r.pipeod = f[1].text;
  r.thruShell = shell != 0;
  r.thruHead = head != 0;
  r.pointer = static_cast<int>(pointer);
  r.canozzle = f[5].text;
  r.nozmat = f[6].text;
  r.pipesize = f[7].text;
  r.santext = f[10].text;
  record = r;
  return true;
}

std::string appendNozzleRecord(const std::string& path, const NozzleRecord& record,
                               files::SystemCalls* calls) {
  // Stands in when the caller passes no calls of its own; only the write and the sync go through
  // this object.
  files::SystemCalls real;
  files::SystemCalls& sys = calls ? *calls : real;
  const std::string where = files::shown(path);
  if (std::string problem = nozzleRecordProblem(record); !problem.empty())
    return "The nozzle file " + where + " was not written: " + problem;
  auto failed = [&](int err) { return "Could not write " + where + ": " + files::reason(err); };

  struct stat before {};
  // Must be asked before the open below, which creates a missing file; the clean-up after a
  // failure depends on the answer.
  const bool existed = ::stat(path.c_str(), &before) == 0;
  files::Lock lock;
  if (const int err = lock.take(path, true); err != 0)
    return "Could not write " + where + ": " + files::lockProblem(err);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0666);
  if (fd < 0) return failed(errno);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    // Saved first because close() may overwrite errno.
    const int err = errno;
    ::close(fd);
    return failed(err);
  }
  const off_t oldSize = st.st_size;
  std::string text;
  if (oldSize > 0) {
    char last = 0;
    // The other descriptor is write-only, so the last byte is read through a second one.
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool read = in >= 0 && ::pread(in, &last, 1, oldSize - 1) == 1;
    if (in >= 0) ::close(in);
    if (!read) {
      ::close(fd);
      return failed(errno ? errno : EIO);
    }
    // If the last line has no ending, one is added first, or the new record would run on from it
    // and neither could be parsed.
    if (last != '\n') text = "\r\n";
  }
  text += formatNozzleRecord(record) + "\r\n";

  int err = 0;
  // A write may take only part of the text, so the loop goes on from what was done. An interrupted
  // call is repeated; a return of zero counts as a full disk, which also keeps the loop from
  // running forever.
  for (std::size_t done = 0; done < text.size() && err == 0;) {
    errno = 0;
    const long n = sys.write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) err = n < 0 && errno ? errno : ENOSPC;
    else done += static_cast<std::size_t>(n);
  }
  // EINVAL and EROFS are what fsync gives for a file that does not support syncing, so they do not
  // fail the save.
  if (err == 0 && sys.sync(fd) != 0 && errno != EINVAL && errno != EROFS) err = errno ? errno : EIO;
  if (err != 0) {
    // Cut a half-written record off again.
    [[maybe_unused]] const int cut = ::ftruncate(fd, oldSize);
    ::close(fd);
    // Removes a file that was not there before, so a failed first save does not leave an empty one
    // behind.
    if (!existed) ::unlink(path.c_str());
    return failed(err);
  }
  if (::close(fd) != 0) return failed(errno ? errno : EIO);
  return {};
}

// Each line that is not blank must parse, even though only the last is returned; one bad line
// refuses the file and leaves the caller's record as it was.
std::string readLastNozzleRecord(const std::string& path, NozzleRecord& record) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return "There is no nozzle file " + path + " for this job";
  std::string line;
  int number = 0;
  bool any = false;
  NozzleRecord last;
  while (std::getline(in, line)) {
    // Counts blank lines too, so the number in the message matches the line's place in the file.
    ++number;
    while (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (!parseNozzleRecord(line, last))
      return "Line " + std::to_string(number) + " of the nozzle file " + path +
             " is not a nozzle record; nothing was read";
    any = true;
  }
  // The loop ends alike at the end of the file and on a read error; without this test a partial
  // read could pass off an earlier record as the last.
  if (in.bad()) return "The nozzle file " + path + " could not be read";
  if (!any) return "The nozzle file " + path + " holds no nozzle";
  record = last;
  return {};
}

}  // namespace plandor::nozzles
