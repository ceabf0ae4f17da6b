# The GUI tests keep their settings in a folder of their own under the temp
# folder; it must be gone when the run ends, after a pass and after a failure.
foreach(run "GuiTestFolder.IsTheTestsOwnUnderTheTempFolder;0" "GuiTestFolder.DISABLED_FailsOnPurpose;1")
  list(GET run 0 filter)
  list(GET run 1 expected)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
            ${GUI_TESTS} --gtest_filter=${filter} --gtest_also_run_disabled_tests
    OUTPUT_VARIABLE output ERROR_QUIET RESULT_VARIABLE status)
  if(expected EQUAL 0 AND NOT status EQUAL 0)
    message(FATAL_ERROR "${filter} failed (${status}):\n${output}")
  endif()
  if(expected EQUAL 1 AND status EQUAL 0)
    message(FATAL_ERROR "${filter} passed, the failure path was not tried")
  endif()
  if(NOT output MATCHES "test folder: ([^\n]+)")
    message(FATAL_ERROR "${filter} named no test folder:\n${output}")
  endif()
  set(folder ${CMAKE_MATCH_1})
  if(EXISTS ${folder})
    message(FATAL_ERROR "${filter} left ${folder} behind")
  endif()
endforeach()
