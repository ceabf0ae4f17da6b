# The headless job commands: a journal replayed and saved with --save-job,
# the job replayed with --run, which rebuilds the same screens; a package
# written with --package; a damaged job refused with its line named.
file(MAKE_DIRECTORY ${OUT})
get_filename_component(name ${JOURNAL} NAME_WE)
set(job ${OUT}/${name}.pvj)
file(REMOVE ${job})
execute_process(COMMAND ${PLANDOR} --run ${JOURNAL} --date 2026-03-09 --save-job ${job}
                        --dump ${OUT}/${name}.journal.dump
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0 OR NOT EXISTS ${job})
  message(FATAL_ERROR "--save-job failed (${status}): ${errors}")
endif()
file(STRINGS ${job} first LIMIT_COUNT 1)
if(NOT first STREQUAL "PLANDOR job 1")
  message(FATAL_ERROR "the job's first line is \"${first}\"")
endif()
execute_process(COMMAND ${PLANDOR} --run ${job} --date 2026-03-09 --dump ${OUT}/${name}.job.dump
                        --package ${OUT}/${name}.package.pdf
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "--run of the job failed (${status}): ${errors}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT}/${name}.journal.dump
                        ${OUT}/${name}.job.dump RESULT_VARIABLE different)
if(different)
  message(FATAL_ERROR "the job rebuilt other screens than the journal")
endif()
if(NOT EXISTS ${OUT}/${name}.package.pdf)
  message(FATAL_ERROR "--package wrote nothing")
endif()
file(READ ${job} text)
string(REPLACE "@end" "Shellf menu shellprint\n@end" text "${text}")
file(WRITE ${OUT}/${name}.printing.pvj "${text}")
execute_process(COMMAND ${PLANDOR} --run ${OUT}/${name}.printing.pvj
                OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE status)
if(status EQUAL 0 OR NOT errors MATCHES "printing.pvj: line [0-9]+: .*printing is not part of a job")
  message(FATAL_ERROR "a job that prints was not refused (${status}): ${errors}")
endif()
