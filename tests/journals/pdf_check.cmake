# The headless replay writes every printed sheet into one PDF, in order:
# replay a journal with --pdf and read the text back with pdftotext.
find_program(PDFTOTEXT pdftotext)
if(NOT PDFTOTEXT)
  message(FATAL_ERROR "pdftotext (poppler-utils) is needed for this test")
endif()
file(MAKE_DIRECTORY ${OUT})
execute_process(
  COMMAND ${PLANDOR} --run ${JOURNAL} --date 2026-03-09 --materials ${MATERIALS}
          --pdf ${OUT}/replay.pdf
  OUTPUT_QUIET RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${PDFTOTEXT} -layout ${OUT}/replay.pdf - OUTPUT_VARIABLE text
                RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "pdftotext could not read the PDF")
endif()
set(previous -1)
foreach(expected "SHELL Internal Pressure" "SHELL External Pressure" "F&D HEAD"
        "CONICAL SECTION")
  string(FIND "${text}" "${expected}" at)
  if(at LESS 0)
    message(FATAL_ERROR "the PDF lacks \"${expected}\"")
  endif()
  if(at LESS previous)
    message(FATAL_ERROR "\"${expected}\" is out of order in the PDF")
  endif()
  set(previous ${at})
endforeach()
string(REGEX MATCHALL "\f" pages "${text}")
list(LENGTH pages count)
if(count LESS 5)
  message(FATAL_ERROR "expected a page for each of the five sheets, found ${count}")
endif()
