# Every file the headless replay writes is written whole or not at all:
#  1. with a file-size limit (a disk that fills up at byte 2048, for root as
#     for anyone) every output fails, the replay says which file and why and
#     ends non-zero, and each old file is still there, byte for byte, with no
#     temporary file left beside it;
#  2. without the limit every output replaces its old file;
#  3. killed at any moment while writing its PDFs, the replay leaves either
#     the old file or a whole new one, never a cut-off one.
cmake_minimum_required(VERSION 3.25)
find_program(PRLIMIT prlimit)
find_program(TIMEOUT timeout)
if(NOT PRLIMIT OR NOT TIMEOUT)
  message(FATAL_ERROR "prlimit and timeout (util-linux, coreutils) are needed for this test")
endif()
set(dir ${OUT}/outputs)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
set(outputs sheets.txt sheets.pdf state.txt package.pdf tank.pvj)
set(options --text ${dir}/sheets.txt --pdf ${dir}/sheets.pdf --dump ${dir}/state.txt
            --package ${dir}/package.pdf --save-job ${dir}/tank.pvj)
foreach(name ${outputs})
  file(WRITE ${dir}/${name} "the old ${name}\n")
endforeach()

# 1. A full disk. An ignored SIGXFSZ stays ignored across exec, so a write
# beyond the limit fails with EFBIG instead of killing the program.
execute_process(
  COMMAND sh -c "trap '' XFSZ; exec \"$0\" --fsize=2048 \"$@\"" ${PRLIMIT} ${PLANDOR}
          --run ${JOURNAL} --date 2026-03-09 --materials ${MATERIALS} ${options}
  OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE errors)
if(status EQUAL 0)
  message(FATAL_ERROR "a replay whose outputs could not be written ended with 0")
endif()
foreach(name sheets.txt sheets.pdf state.txt package.pdf)
  string(FIND "${errors}" "plandor: Could not write ${dir}/${name}: file too large" at)
  if(at LESS 0)
    message(FATAL_ERROR "no message for ${name}; the replay said:\n${errors}")
  endif()
endforeach()
string(FIND "${errors}" "plandor: Cannot save the job \"${dir}/tank.pvj\": file too large" at)
if(at LESS 0)
  message(FATAL_ERROR "no message for the job; the replay said:\n${errors}")
endif()
foreach(name ${outputs})
  file(READ ${dir}/${name} kept)
  if(NOT kept STREQUAL "the old ${name}\n")
    message(FATAL_ERROR "${name} was changed by a write that failed")
  endif()
endforeach()
file(GLOB left RELATIVE ${dir} ${dir}/*)
list(SORT left)
set(wanted ${outputs})
list(SORT wanted)
if(NOT left STREQUAL wanted)
  message(FATAL_ERROR "files left beside the outputs: ${left}")
endif()

# 2. Room enough: every output is replaced.
execute_process(
  COMMAND ${PLANDOR} --run ${JOURNAL} --date 2026-03-09 --materials ${MATERIALS} ${options}
  OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay failed (${status}): ${errors}")
endif()
foreach(name ${outputs})
  file(READ ${dir}/${name} now HEX LIMIT 7)
  string(HEX "the old" old)
  if(now STREQUAL old)
    message(FATAL_ERROR "${name} was not replaced")
  endif()
endforeach()
# A whole PDF ends with its end-of-file mark (its creation time differs
# from run to run, so bytes are not compared).
function(whole_pdf path result)
  file(SIZE ${path} size)
  set(${result} OFF PARENT_SCOPE)
  if(size LESS 1000)
    return()
  endif()
  math(EXPR from "${size} - 6")
  file(READ ${path} tail OFFSET ${from} HEX)
  file(READ ${path} head LIMIT 5 HEX)
  string(HEX "%PDF-" pdf)
  if(head STREQUAL pdf AND tail MATCHES "2525454f460a$")  # "%%EOF\n"
    set(${result} ON PARENT_SCOPE)
  endif()
endfunction()
whole_pdf(${dir}/package.pdf complete)
if(NOT complete)
  message(FATAL_ERROR "the package written is not a whole PDF")
endif()

# 3. Kills at moments spread over a run; the PDF is always one of the two.
foreach(ms 5 15 25 35 45 55 65 75 85 95 110 130)
  file(WRITE ${dir}/package.pdf "the old package.pdf\n")
  if(ms LESS 10)
    set(after 0.00${ms})
  elseif(ms LESS 100)
    set(after 0.0${ms})
  else()
    set(after 0.${ms})
  endif()
  execute_process(
    COMMAND ${TIMEOUT} -s KILL ${after}s ${PLANDOR} --run ${JOURNAL} --date 2026-03-09
            --materials ${MATERIALS} --package ${dir}/package.pdf
    OUTPUT_QUIET ERROR_QUIET)
  file(READ ${dir}/package.pdf now HEX)
  string(HEX "the old package.pdf\n" old)
  whole_pdf(${dir}/package.pdf complete)
  if(NOT complete AND NOT now STREQUAL old)
    message(FATAL_ERROR "killed after ${ms} ms, the replay left a cut-off package")
  endif()
endforeach()
