# One static library per folder: every .cpp under the folder except its tests/
# and any sub-folder that has a CMakeLists.txt of its own (a folder of headers
# only makes an interface library). DEPS are exported to dependents;
# PRIVATE_DEPS (SDL for the few files that draw or open a window) are the
# library's own, so their headers are not on a dependent's path.
function(rummy_library name)
  cmake_parse_arguments(ARG "" "" "DEPS;PRIVATE_DEPS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  foreach(ex IN LISTS ARG_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${CMAKE_CURRENT_SOURCE_DIR}/${ex}/")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  else()
    # Headers only (interfaces and plain records): nothing to compile.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  # Name and folder of every library, for the dependency-list check.
  set_property(GLOBAL APPEND PROPERTY RUMMY_LIBRARIES "${name}=${CMAKE_CURRENT_SOURCE_DIR}")
endfunction()

# The library's tests: one GoogleTest executable per library, from the
# folder's tests/ and the tests/ of its sub-folders that belong to it (those
# without a CMakeLists.txt of their own).
function(rummy_tests lib)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  if(NOT RUMMY_BUILD_TESTS)
    return()
  endif()
  file(GLOB_RECURSE candidates CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(srcs "")
  foreach(src IN LISTS candidates)
    file(RELATIVE_PATH rel ${CMAKE_CURRENT_SOURCE_DIR} ${src})
    if(NOT rel MATCHES "(^|/)tests/")
      continue()
    endif()
    # Skip the tests of a sub-folder that is a library of its own.
    get_filename_component(dir ${src} DIRECTORY)
    set(own TRUE)
    while(NOT dir STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      if(EXISTS ${dir}/CMakeLists.txt AND NOT dir MATCHES "/tests$")
        set(own FALSE)
        break()
      endif()
      get_filename_component(dir ${dir} DIRECTORY)
    endwhile()
    if(own)
      list(APPEND srcs ${src})
    endif()
  endforeach()
  if(NOT srcs)
    return()
  endif()
  set(exe ${lib}_tests)
  add_executable(${exe} ${srcs})
  target_link_libraries(${exe} PRIVATE ${lib} ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${exe} PRIVATE RUMMY_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()
