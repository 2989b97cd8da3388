# Unity builds: each target's sources are compiled in groups of a few files
# that share one translation unit, so the heavy headers (the JSON library,
# GoogleTest, SDL, the standard library) are parsed and their templates
# compiled once a group instead of once a file. This roughly halves the
# processor time of every build.
#
# Two files of one group must not give internal linkage (an unnamed
# namespace, static at namespace scope) to the same name: they would either
# not compile or, worse, become one overload set where a call could reach the
# other file's function. scripts/unity_names.py checks every group before the
# target compiles and fails the build naming both files; rename one of them.
# A file that defines macros or opens a namespace to the rest of the file
# (#define, using namespace at the top level) would leak them into the files
# after it, so it is compiled alone.
option(SCREWBOARD_UNITY "Compile each target's sources in groups sharing one translation unit" ON)
set(SCREWBOARD_UNITY_GROUP_SIZE 8 CACHE STRING "Most source files in one unity translation unit")
# The game's libraries, compiled in all three builds, take groups twice as
# large: their files are small beside the headers they share.
set(SCREWBOARD_UNITY_LIBRARY_GROUP_SIZE 16 CACHE STRING "Most source files of a library in one unity translation unit")
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# screwboard_unity(TARGET [GROUP_SIZE N])
function(screwboard_unity target)
  if(NOT SCREWBOARD_UNITY)
    return()
  endif()
  cmake_parse_arguments(UNITY "" "GROUP_SIZE" "" ${ARGN})
  if(NOT UNITY_GROUP_SIZE)
    set(UNITY_GROUP_SIZE ${SCREWBOARD_UNITY_GROUP_SIZE})
  endif()
  get_target_property(sources ${target} SOURCES)
  list(SORT sources)
  set(lists_dir "${CMAKE_CURRENT_BINARY_DIR}/CMakeFiles/${target}.dir/unity-groups")
  file(MAKE_DIRECTORY "${lists_dir}")
  file(GLOB old_lists "${lists_dir}/*.txt")
  set(group 0)
  set(in_group 0)
  set(group_lists "")
  set(group_text "")
  set(checked "")
  foreach(source ${sources})
    cmake_path(ABSOLUTE_PATH source NORMALIZE)
    get_source_file_property(alone "${source}" SKIP_UNITY_BUILD_INCLUSION)
    if(NOT source MATCHES "\\.cpp$" OR alone)
      continue()
    endif()
    file(READ "${source}" text)
    if(text MATCHES "(^|\n)(#[ \t]*define|using[ \t]+namespace)[ \t]")
      set_source_files_properties("${source}" PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      continue()
    endif()
    set_source_files_properties("${source}" PROPERTIES UNITY_GROUP "${target}_${group}")
    string(APPEND group_text "${source}\n")
    list(APPEND checked "${source}")
    math(EXPR in_group "${in_group} + 1")
    if(in_group EQUAL UNITY_GROUP_SIZE)
      file(CONFIGURE OUTPUT "${lists_dir}/${group}.txt" CONTENT "${group_text}")
      list(APPEND group_lists "${lists_dir}/${group}.txt")
      math(EXPR group "${group} + 1")
      set(in_group 0)
      set(group_text "")
    endif()
  endforeach()
  if(in_group GREATER 0)
    file(CONFIGURE OUTPUT "${lists_dir}/${group}.txt" CONTENT "${group_text}")
    list(APPEND group_lists "${lists_dir}/${group}.txt")
  endif()
  # Lists of groups a shorter source list no longer has.
  foreach(old ${old_lists})
    if(NOT old IN_LIST group_lists)
      file(REMOVE "${old}")
    endif()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC takes every file after the first of a group for a header, and so
    # warns of file-local types inside other files' coroutine frames.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()

  set(stamp "${lists_dir}/names-checked")
  add_custom_command(OUTPUT "${stamp}"
    COMMAND Python3::Interpreter "${PROJECT_SOURCE_DIR}/scripts/unity_names.py" "${stamp}" ${group_lists}
    DEPENDS "${PROJECT_SOURCE_DIR}/scripts/unity_names.py" ${group_lists} ${checked}
    COMMENT "Checking the names of ${target}'s unity groups"
    VERBATIM)
  add_custom_target(${target}_unity_names DEPENDS "${stamp}")
  add_dependencies(${target} ${target}_unity_names)
endfunction()
