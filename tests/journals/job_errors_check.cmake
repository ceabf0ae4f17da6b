# A job file that is not quite a job file is refused by the headless replay
# with what it is and a non-zero end, never replayed as a journal of nothing.
cmake_minimum_required(VERSION 3.25)
set(dir ${OUT}/job_errors)
file(REMOVE_RECURSE ${dir})
file(MAKE_DIRECTORY ${dir})
file(WRITE ${dir}/empty.pvj "")
file(WRITE ${dir}/journal.pvj "Main menu designc\ndesign type Pressure 150\n")
file(WRITE ${dir}/words.pvj "PLANDOR jobs 1\n@end\n")
file(WRITE ${dir}/cut.pvj "PLANDOR job 1\nMain menu designc\ndesign type Pres")
set(cases
  "empty.pvj|is empty"
  "journal.pvj|is not a PLANDOR job file"
  "words.pvj|is not a PLANDOR job file"
  "cut.pvj|ends before its end mark: the file is incomplete")
foreach(case ${cases})
  string(REPLACE "|" ";" fileAndMessage "${case}")
  list(GET fileAndMessage 0 name)
  list(GET fileAndMessage 1 says)
  execute_process(
    COMMAND ${PLANDOR} --run ${dir}/${name} --dump ${dir}/${name}.dump
    OUTPUT_VARIABLE out ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(status EQUAL 0)
    message(FATAL_ERROR "${name} was replayed (exit 0)")
  endif()
  string(FIND "${errors}" "plandor: ${dir}/${name} ${says}" at)
  if(at LESS 0)
    message(FATAL_ERROR "${name}: expected \"${says}\", the replay said:\n${errors}")
  endif()
  if(EXISTS ${dir}/${name}.dump)
    message(FATAL_ERROR "${name}: a refused job wrote its outputs")
  endif()
endforeach()
