# One static library per folder: every .cpp under the folder except its tests/
# and any sub-folder that has a CMakeLists.txt of its own. DEPS are exported to
# dependents; PRIVATE_DEPS (SDL for the few files that draw or open a window)
# are the library's own, so their headers are not on a dependent's path.
function(rummy_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  # Name and folder of every library, for the dependency-list check.
  set_property(GLOBAL APPEND PROPERTY RUMMY_LIBRARIES "${name}=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# The folder's tests/: one GoogleTest executable per library.
function(rummy_tests lib)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT RUMMY_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT srcs)
    return()
  endif()
  set(exe ${lib}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${lib} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE RUMMY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
