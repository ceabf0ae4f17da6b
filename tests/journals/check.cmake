# Replays one journal headless and compares what it printed (messages, sheet
# text, screen dump) with the golden files beside it. With the environment
# variable PLANDOR_UPDATE_GOLDEN set (the one switch of the unit tests'
# golden files too) the golden files are written from the current output
# instead; -DUPDATE=ON is the older spelling of the same switch.
get_filename_component(name ${JOURNAL} NAME_WE)
get_filename_component(dir ${JOURNAL} DIRECTORY)
file(MAKE_DIRECTORY ${OUT})
set(golden ${dir}/golden)
execute_process(
  COMMAND ${PLANDOR} --run ${JOURNAL} --date 2026-03-09
          --materials ${dir}/../../data/mat-ss.txt
          --text ${OUT}/${name}.txt --dump ${OUT}/${name}.dump
  OUTPUT_FILE ${OUT}/${name}.messages
  ERROR_VARIABLE errors
  RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "replay of ${name} failed (${status}): ${errors}")
endif()
if(DEFINED ENV{PLANDOR_UPDATE_GOLDEN})
  set(UPDATE ON)
endif()
set(compared 0)
foreach(kind messages txt dump)
  if(UPDATE)
    file(COPY_FILE ${OUT}/${name}.${kind} ${golden}/${name}.${kind})
  endif()
  if(EXISTS ${golden}/${name}.${kind})
    math(EXPR compared "${compared} + 1")
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files
                    ${OUT}/${name}.${kind} ${golden}/${name}.${kind}
                    RESULT_VARIABLE different)
    if(different)
      execute_process(COMMAND diff -u ${golden}/${name}.${kind} ${OUT}/${name}.${kind}
                      OUTPUT_VARIABLE delta)
      message(FATAL_ERROR "${name}.${kind} differs from its golden file:\n${delta}")
    endif()
  endif()
endforeach()
if(compared EQUAL 0)
  message(FATAL_ERROR "${name} has no golden file to compare with")
endif()
