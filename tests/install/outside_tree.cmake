# A new user's first run, away from the source tree: the program copied to a
# folder of its own, and the program installed with `cmake --install`, each
# replay a material pick without --materials and must find the sample the
# program carries. Also: --help and --version answer on standard output, and
# the install holds a desktop entry and an icon.
string(RANDOM LENGTH 8 tag)
set(root /tmp/plandor-outside-${tag})
file(REMOVE_RECURSE ${root})
file(MAKE_DIRECTORY ${root}/bin ${root}/home)
set(ENV{HOME} ${root}/home)
set(ENV{XDG_DATA_HOME} ${root}/home/data)
set(ENV{XDG_CONFIG_HOME} ${root}/home/config)
set(ENV{QT_QPA_PLATFORM} offscreen)
file(WRITE ${root}/pick.jnl
"Main menu designc
design type Temp 200
design menu close
Main menu Shellmenu
Shellf pick shellmaterial SA-516-70
")
file(COPY ${PLANDOR} DESTINATION ${root}/bin)
get_filename_component(exe ${PLANDOR} NAME)

function(check_pick program where)
  execute_process(COMMAND ${program} --run ${root}/pick.jnl --dump ${root}/${where}.dump
                  WORKING_DIRECTORY ${root}
                  OUTPUT_VARIABLE messages ERROR_VARIABLE errors RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${where}: the replay failed (${status}): ${errors}")
  endif()
  if(messages MATCHES "Cannot open")
    message(FATAL_ERROR "${where}: the sample was not found: ${messages}")
  endif()
  file(READ ${root}/${where}.dump dump)
  # SA-516-70 allows 17500 psi at 100 F and at 200 F in the sample.
  if(NOT dump MATCHES "Shellf [A-Za-z0-9]+ text \"17500\"")
    message(FATAL_ERROR "${where}: the pick looked up no stress:\n${dump}")
  endif()
endfunction()

check_pick(${root}/bin/${exe} copy)

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${root}/prefix
                OUTPUT_QUIET ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${status}): ${errors}")
endif()
foreach(installed bin/plandor share/applications/plandor.desktop
        share/icons/hicolor/scalable/apps/plandor.svg)
  if(NOT EXISTS ${root}/prefix/${installed})
    message(FATAL_ERROR "the install lacks ${installed}")
  endif()
endforeach()
check_pick(${root}/prefix/bin/plandor installed)

foreach(option --help --version)
  execute_process(COMMAND ${root}/prefix/bin/plandor ${option}
                  OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
  if(NOT status EQUAL 0 OR out STREQUAL "" OR NOT err STREQUAL "")
    message(FATAL_ERROR "plandor ${option} should answer on standard output (${status}): ${out}${err}")
  endif()
endforeach()
if(NOT out MATCHES "^plandor [0-9]+\\.[0-9]+")
  message(FATAL_ERROR "plandor --version said: ${out}")
endif()
# Nothing was written into the user's data folder by a replay.
if(EXISTS ${root}/home/data/plandor)
  message(FATAL_ERROR "a replay seeded the user's material file")
endif()
file(REMOVE_RECURSE ${root})
