// The job's nozzle file: one line a saved nozzle, fields separated by
// commas, texts in double quotes and numbers bare. Nozzles are only ever
// appended; opening the file takes the last one.
#pragma once

#include <string>
#include <string_view>

#include "core/files.h"

namespace plandor::nozzles {

// The input data of one nozzle as it is saved.
struct NozzleRecord {
  std::string nozzleID;  // "Nozzle Identification"
  std::string pipeod;    // the "Nozzle OD" box as shown
  bool thruShell = false, thruHead = false;
  int pointer = 0;        // the style the pointer stands beside, 0 for none
  std::string canozzle;   // the "C.A." box
  std::string nozmat;     // the material list's text
  std::string pipesize;
  double pipeSelOD = 0, pipenomwall = 0;
  std::string santext;    // the "Sa for Nozzle" box
};

// "N" + contract number + ".dat" in the working directory. Only letters,
// digits, "-" and "_" of the contract number reach the name; any other
// character (a path separator, a dot, a blank) becomes "_", so the file
// always lies in the job folder. No contract number gives "N.dat".
std::string nozzleFileName(std::string_view contractno);

// One record as a line, without its line end:
//   "N1","4.5",-1,0,1,".125","SA-106-B","4",4.5,.237,"17100"
std::string formatNozzleRecord(const NozzleRecord& record);
// Why a record cannot be written and read back the same (a double quote or a
// line break in a text), naming the box; empty when it can.
std::string nozzleRecordProblem(const NozzleRecord& record);
// Reads one line back; false when it is not a record of eleven good fields.
bool parseNozzleRecord(std::string_view line, NozzleRecord& record);

// Appends one record (the file is created when missing), holding the file's
// advisory lock as the material file's writers do. Returns empty on
// success, else what went wrong, naming the file with its folder and the
// system's reason ("Could not write /home/me/jobs/NC-77.dat: no space left
// on device"); a failed write never leaves half a record behind. `calls`
// lets a test make the write fail.
std::string appendNozzleRecord(const std::string& path, const NozzleRecord& record,
                               files::SystemCalls* calls = nullptr);
// Reads the file to its end and gives its last record. Returns empty on
// success, else why not (no such file, no record, a line that does not read
// back with its number); `record` is then untouched.
std::string readLastNozzleRecord(const std::string& path, NozzleRecord& record);

}  // namespace plandor::nozzles
