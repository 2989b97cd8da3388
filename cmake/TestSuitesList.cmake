# Writes OUTPUT: one add_test per GoogleTest suite of PROGRAM, and one per
# test of a value-parameterised suite, whose tests are the slow ones (every
# page on every screen shape) and run side by side
# (cmake -D PROGRAM=... -D OUTPUT=... -D WORKING_DIRECTORY=... -P this).
# A filter that runs no test fails, so no test is lost to a misread name.
execute_process(COMMAND "${PROGRAM}" --gtest_list_tests
  WORKING_DIRECTORY "${WORKING_DIRECTORY}"
  OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result TIMEOUT 60)
if(NOT result EQUAL 0)
  file(REMOVE "${OUTPUT}")
  message(FATAL_ERROR "${PROGRAM} --gtest_list_tests failed (${result}):\n${listing}${errors}")
endif()
# "Suite." or "Prefix/Suite.  # TypeParam = ..." lines, each followed by its
# "  Test" or "  Test/Param  # GetParam() = ..." lines. A parameter's text
# may hold anything, a semicolon too, so comments go first.
string(REGEX REPLACE "[ ]+#[^\n]*" "" listing "${listing}")
string(REGEX MATCHALL "[^\n]+" lines "${listing}")
set(text "")
set(suite "")
set(count 0)
macro(add_one name filter)
  string(APPEND text "add_test([=[${name}]=] [=[${PROGRAM}]=] [=[--gtest_filter=${filter}]=])\n"
                     "set_tests_properties([=[${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]\n"
                     "  FAIL_REGULAR_EXPRESSION [=[Running 0 tests]=])\n")
  math(EXPR count "${count} + 1")
endmacro()
foreach(line ${lines})
  if(line MATCHES "^([A-Za-z_0-9/]+)\\.$")
    set(suite "${CMAKE_MATCH_1}")
    if(NOT suite MATCHES "/")
      add_one("${suite}" "${suite}.*")
    endif()
  elseif(line MATCHES "^  ([A-Za-z_0-9/]+)$")
    set(test "${CMAKE_MATCH_1}")
    if(suite MATCHES "/")
      add_one("${suite}.${test}" "${suite}.${test}")
    endif()
  else()
    message(FATAL_ERROR "${PROGRAM} --gtest_list_tests: cannot read \"${line}\"")
  endif()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "${PROGRAM} lists no tests")
endif()
file(WRITE "${OUTPUT}" "${text}")
