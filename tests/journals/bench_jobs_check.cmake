# The benchmark jobs stay jobs the program takes whole: each replays with no
# line refused and writes its package, and no page of it prints "nan", "inf"
# or a lone decimal point where a number belongs.
cmake_minimum_required(VERSION 3.25)
find_program(PDFTOTEXT pdftotext)
if(NOT PDFTOTEXT)
  message(FATAL_ERROR "pdftotext (poppler-utils) is needed for this test")
endif()
set(dir ${OUT}/bench_jobs)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
foreach(job ${JOBS})
  get_filename_component(name ${job} NAME_WE)
  execute_process(COMMAND ${PLANDOR} --run ${job} --materials ${MATERIALS} --date 2026-03-09
                          --package ${dir}/${name}.pdf
                  RESULT_VARIABLE rc OUTPUT_VARIABLE said ERROR_VARIABLE err)
  if(NOT rc EQUAL 0 OR NOT EXISTS ${dir}/${name}.pdf)
    message(FATAL_ERROR "${job} did not replay whole (${rc}):\n${said}\n${err}")
  endif()
  execute_process(COMMAND ${PDFTOTEXT} -layout -enc UTF-8 ${dir}/${name}.pdf -
                  OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "pdftotext could not read the package of ${job}")
  endif()
  string(REGEX MATCH "[^A-Za-z](nan|inf)[^A-Za-z]|[=+x(] +\\.[ \n]" bad "${text}")
  if(bad)
    message(FATAL_ERROR "the package of ${job} prints [${bad}]:\n${text}")
  endif()
endforeach()
