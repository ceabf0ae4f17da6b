# The package's pages are numbered as they print: its PDF holds as many
# pages as the "n of N" it prints says, and page n of the file says "n of N",
# once, also where a sheet's lines run over the paper onto a further page
# (which then opens with the company heading and the job lines).
cmake_minimum_required(VERSION 3.25)
find_program(PDFINFO pdfinfo)
find_program(PDFTOTEXT pdftotext)
if(NOT PDFINFO OR NOT PDFTOTEXT)
  message(FATAL_ERROR "pdfinfo and pdftotext (poppler-utils) are needed for this test")
endif()
set(dir ${OUT}/package_pages)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
execute_process(COMMAND ${PLANDOR} --run ${JOURNAL} --materials ${MATERIALS}
                        --package ${dir}/package.pdf
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the replay ended with ${rc}: ${err}")
endif()
execute_process(COMMAND ${PDFINFO} ${dir}/package.pdf OUTPUT_VARIABLE info RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT info MATCHES "Pages: +([0-9]+)")
  message(FATAL_ERROR "pdfinfo could not read the package:\n${info}")
endif()
set(held ${CMAKE_MATCH_1})
# A sheet of this job runs over its page, or the test proves nothing: its
# sheets on paper take more pages than the pages they were written as (the
# text form, a form feed between pages).
execute_process(COMMAND ${PLANDOR} --run ${JOURNAL} --materials ${MATERIALS}
                        --pdf ${dir}/sheets.pdf --text ${dir}/sheets.txt
                RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
execute_process(COMMAND ${PDFINFO} ${dir}/sheets.pdf OUTPUT_VARIABLE info)
string(REGEX MATCH "Pages: +([0-9]+)" ignored "${info}")
set(onPaper ${CMAKE_MATCH_1})
file(READ ${dir}/sheets.txt text)
string(ASCII 12 feed)
string(REGEX MATCHALL "${feed}" feeds "${text}")
list(LENGTH feeds written)
math(EXPR written "${written} + 1")
if(NOT rc EQUAL 0 OR NOT onPaper GREATER written)
  message(FATAL_ERROR "no sheet of ${JOURNAL} runs over its page (${written} pages, ${onPaper} on paper)")
endif()
# The cover page has no page-number line; every other page has one.
foreach(n RANGE 1 ${held})
  execute_process(COMMAND ${PDFTOTEXT} -layout -enc UTF-8 -f ${n} -l ${n} ${dir}/package.pdf -
                  OUTPUT_VARIABLE page)
  string(REGEX MATCHALL "Page No\\.: +[0-9]+ of [0-9]+" numbers "${page}")
  string(REGEX REPLACE "  +" " " numbers "${numbers}")
  if(n EQUAL 1 AND numbers STREQUAL "")
    continue()
  endif()
  if(NOT numbers STREQUAL "Page No.: ${n} of ${held}")
    message(FATAL_ERROR "page ${n} of the ${held} in the file says [${numbers}]:\n${page}")
  endif()
  if(NOT page MATCHES "PLANDOR ENGINEERING" OR NOT page MATCHES "Customer:"
     OR NOT page MATCHES "Job No\\.:")
    message(FATAL_ERROR "page ${n} has lost the company heading or the job lines:\n${page}")
  endif()
endforeach()
