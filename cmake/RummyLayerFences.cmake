# Layer fences over every project library: each library lists among its CMake
# dependencies exactly the project libraries whose headers its own sources
# include, and the project libraries form no cycle. Together these make a
# wrong include (a lower layer reaching up) fail: the include is not listed,
# and listing it would close a cycle.
#
# rummy_layer_fences() runs the check on every build (target rummy_layer_fences,
# part of ALL) and registers it as a test; call it once every library exists.
function(rummy_layer_fences)
  get_property(all GLOBAL PROPERTY RUMMY_LIBRARIES)
  set(table "set(RUMMY_SOURCE_ROOT \"${CMAKE_SOURCE_DIR}\")\nset(RUMMY_ALL \"${all}\")\n")
  set(checked "")
  foreach(entry IN LISTS all)
    string(REGEX REPLACE "=.*" "" lib "${entry}")
    list(APPEND checked ${lib})
    get_target_property(type ${lib} TYPE)
    if(type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(deps ${lib} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(deps ${lib} LINK_LIBRARIES)
    endif()
    if(NOT deps)
      set(deps "")
    endif()
    # A private dependency shows as $<LINK_ONLY:x>; it is still the library's own.
    string(REGEX REPLACE "\\$<LINK_ONLY:([^>]*)>" "\\1" deps "${deps}")
    string(APPEND table "set(RUMMY_DEPS_${lib} \"${deps}\")\n")
  endforeach()
  string(APPEND table "set(RUMMY_CHECKED \"${checked}\")\n")
  set(file ${CMAKE_BINARY_DIR}/layer-fences.cmake)
  file(WRITE ${file} "${table}")
  set(check ${CMAKE_COMMAND} -DTABLE=${file} -P ${CMAKE_SOURCE_DIR}/cmake/CheckDependencyLists.cmake)
  add_custom_target(rummy_layer_fences ALL COMMAND ${check}
                    COMMENT "Checking that each library includes only what it lists" VERBATIM)
  if(RUMMY_BUILD_TESTS)
    add_test(NAME layer_fences COMMAND ${check})
    # The fence itself: an engine library that includes game code fails the
    # check, and so does listing the game library to make that include pass.
    set(fixture ${CMAKE_SOURCE_DIR}/cmake/fence_fixture)
    set(expect_unlisted "engine_core includes headers of game_base but does not list it")
    set(expect_cycle "engine_core is in a cycle of dependency lists")
    foreach(case IN ITEMS unlisted cycle)
      add_test(NAME layer_fences_refuse_${case}
               COMMAND ${CMAKE_COMMAND} -DTABLE=${fixture}/${case}.cmake
                       -DRUMMY_FIXTURE_ROOT=${fixture}
                       -P ${CMAKE_SOURCE_DIR}/cmake/CheckDependencyLists.cmake)
      # The check must fail, and for this reason (not a broken script).
      set_tests_properties(layer_fences_refuse_${case} PROPERTIES
                           PASS_REGULAR_EXPRESSION "${expect_${case}}")
    endforeach()
  endif()
endfunction()
