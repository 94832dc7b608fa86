# Precompiled headers: every project library and test executable reuses one
# precompiled set of the standard headers nearly all of their sources include
# (the tests' set adds GoogleTest and the JSON library), built once per build
# folder; parsing them took a tenth to a fifth of each compile. ccache keeps
# a precompiled header only with sloppiness pch_defines, and GCC writes it
# with other bytes each time, so under ccache every compile that uses it would
# miss the cache in each new build folder: with a compiler launcher the
# headers are not precompiled unless asked, nor with a compiler other than
# GCC (the clang fuzz build). -DRUMMY_PRECOMPILE_HEADERS=ON or OFF decides.
set(rummy_precompile_default OFF)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND NOT CMAKE_CXX_COMPILER_LAUNCHER
   AND NOT DEFINED ENV{CMAKE_CXX_COMPILER_LAUNCHER})
  set(rummy_precompile_default ON)
endif()
option(RUMMY_PRECOMPILE_HEADERS "Precompile the headers the libraries and tests share" ${rummy_precompile_default})
set(RUMMY_PRECOMPILED_LIBRARY_HEADERS
  <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string> <string_view>
  <tuple> <unordered_map> <utility> <vector>)
set(RUMMY_PRECOMPILED_TEST_HEADERS ${RUMMY_PRECOMPILED_LIBRARY_HEADERS} <gtest/gtest.h> <nlohmann/json.hpp>)
if(RUMMY_PRECOMPILE_HEADERS)
  # Targets that compile only the shared precompiled headers, with the flags
  # every library (or test executable) is compiled with.
  file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/rummy_precompiled.cpp CONTENT "// Only the precompiled headers.\n")
  add_library(rummy_precompiled_library OBJECT ${CMAKE_BINARY_DIR}/rummy_precompiled.cpp)
  target_precompile_headers(rummy_precompiled_library PRIVATE ${RUMMY_PRECOMPILED_LIBRARY_HEADERS})
  if(RUMMY_BUILD_TESTS)
    add_library(rummy_precompiled_tests OBJECT ${CMAKE_BINARY_DIR}/rummy_precompiled.cpp)
    target_link_libraries(rummy_precompiled_tests PRIVATE GTest::gtest nlohmann_json::nlohmann_json)
    target_precompile_headers(rummy_precompiled_tests PRIVATE ${RUMMY_PRECOMPILED_TEST_HEADERS})
  endif()
endif()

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
    set_property(GLOBAL APPEND PROPERTY RUMMY_PRECOMPILED_USERS "${name}=library")
  else()
    # Headers only (interfaces and plain records): nothing to compile.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_DEPS})
  endif()
  if(NOT DEFINED RUMMY_LAYER_${name})
    message(FATAL_ERROR "library ${name} has no layer: give it one in cmake/RummyLayers.cmake")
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
  set_property(GLOBAL APPEND PROPERTY RUMMY_PRECOMPILED_USERS "${exe}=tests")
  gtest_discover_tests(${exe} WORKING_DIRECTORY ${CMAKE_BINARY_DIR} DISCOVERY_TIMEOUT 60)
endfunction()

# Whether a target's compile reaches _REENTRANT (SDL's flags) through its
# dependencies: the C library's headers read it, so a header precompiled
# without it does not serve that target.
function(rummy_reaches_reentrant target out)
  get_target_property(queue ${target} LINK_LIBRARIES)
  set(seen "")
  set(found FALSE)
  while(queue AND NOT found)
    list(POP_FRONT queue dep)
    if(dep MATCHES "^\\$<" OR NOT TARGET "${dep}" OR dep IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${dep}")
    get_target_property(aliased "${dep}" ALIASED_TARGET)
    if(aliased)
      list(APPEND queue "${aliased}")
      continue()
    endif()
    foreach(property INTERFACE_COMPILE_OPTIONS INTERFACE_COMPILE_DEFINITIONS)
      get_target_property(values "${dep}" ${property})
      if(values MATCHES "_REENTRANT")
        set(found TRUE)
      endif()
    endforeach()
    get_target_property(more "${dep}" INTERFACE_LINK_LIBRARIES)
    if(more)
      list(APPEND queue ${more})
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Gives every library and test executable the shared precompiled headers; one
# whose compile reaches _REENTRANT precompiles the same headers on its own.
# Called once, after every folder is added.
function(rummy_precompiled_headers)
  if(NOT RUMMY_PRECOMPILE_HEADERS)
    return()
  endif()
  get_property(users GLOBAL PROPERTY RUMMY_PRECOMPILED_USERS)
  foreach(entry IN LISTS users)
    string(REGEX REPLACE "=.*" "" target "${entry}")
    string(REGEX REPLACE "^[^=]*=" "" kind "${entry}")
    rummy_reaches_reentrant(${target} reentrant)
    if(reentrant)
      if(kind STREQUAL "tests")
        target_precompile_headers(${target} PRIVATE ${RUMMY_PRECOMPILED_TEST_HEADERS})
      else()
        target_precompile_headers(${target} PRIVATE ${RUMMY_PRECOMPILED_LIBRARY_HEADERS})
      endif()
    else()
      target_precompile_headers(${target} REUSE_FROM rummy_precompiled_${kind})
    endif()
  endforeach()
endfunction()
