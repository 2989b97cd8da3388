# One ctest test per GoogleTest suite of a test program (run with
# --gtest_filter=Suite.*) instead of one per test (but for the tests of
# value-parameterised suites, see TestSuitesList.cmake): a test is a few
# milliseconds, but starting a program and, under the sanitizers, setting up
# their shadow memory and checking for leaks at its end takes a tenth of a
# second, and that was most of the suite's processor time. The suites are
# listed after each build of the program, like gtest_discover_tests does.
# `ctest -R Suite` runs a suite; one test of it: the program's --gtest_filter.
function(screwboard_test_suites target)
  set(listed "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND "${CMAKE_COMMAND}" -D "PROGRAM=$<TARGET_FILE:${target}>" -D "OUTPUT=${listed}"
            -D "WORKING_DIRECTORY=${CMAKE_CURRENT_BINARY_DIR}" -P "${PROJECT_SOURCE_DIR}/cmake/TestSuitesList.cmake"
    BYPRODUCTS "${listed}"
    VERBATIM)
  # A change to how suites are listed lists them again.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${PROJECT_SOURCE_DIR}/cmake/TestSuitesList.cmake")
  file(WRITE "${include_file}"
    "if(EXISTS \"${listed}\")\n"
    "  include(\"${listed}\")\n"
    "else()\n"
    "  add_test(${target}_NOT_BUILT ${target}_NOT_BUILT)\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
