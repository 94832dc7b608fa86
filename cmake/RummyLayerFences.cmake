# Layer fences over every project library: each library lists among its CMake
# dependencies exactly the project libraries whose headers its own sources
# include, lists no library of a higher layer (cmake/RummyLayers.cmake) and
# the lists form no cycle, so a wrong include (a lower layer reaching up)
# fails: the include is not listed, and listing it is refused. The file
# prefixes keep to the layers too (see CheckDependencyLists.cmake).
#
# rummy_layer_fences() runs the check on every build (target rummy_layer_fences,
# part of ALL) and registers it as a test; call it once every library exists.
function(rummy_layer_fences)
  get_property(all GLOBAL PROPERTY RUMMY_LIBRARIES)
  set(table "set(RUMMY_SOURCE_ROOT \"${CMAKE_SOURCE_DIR}\")\nset(RUMMY_ALL \"${all}\")\n")
  string(APPEND table "set(RUMMY_LAYERS \"${RUMMY_LAYERS}\")\n")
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
    string(APPEND table "set(RUMMY_LAYER_${lib} \"${RUMMY_LAYER_${lib}}\")\n")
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
    # check, and so do listing the game library to make that include pass
    # (with a cycle or without), a framework file that includes a card-game
    # header and a framework library that holds a card-game file.
    set(fixture ${CMAKE_SOURCE_DIR}/cmake/fence_fixture)
    set(expect_unlisted "engine_core includes headers of game_base but does not list it")
    set(expect_cycle "engine_core is in a cycle of dependency lists")
    set(expect_upward "engine_core of layer engine lists game_base of the higher layer framework")
    set(expect_prefix "ui/shell/KVTMenu.cpp: a KVT file includes the TBX header ui/shell/TBXMenuEntry.h")
    set(expect_heldbelow "ui_shell of layer framework holds the TBX file ui/shell/TBXMenuEntry.h")
    foreach(case IN ITEMS unlisted cycle upward prefix heldbelow)
      add_test(NAME layer_fences_refuse_${case}
               COMMAND ${CMAKE_COMMAND} -DTABLE=${fixture}/${case}.cmake
                       -DRUMMY_FIXTURE_ROOT=${fixture}
                       -P ${CMAKE_SOURCE_DIR}/cmake/CheckDependencyLists.cmake)
      # The check must fail, and for this reason (not a broken script); the
      # message may wrap at any space.
      string(REPLACE " " "[ \n]+" expected "${expect_${case}}")
      set_tests_properties(layer_fences_refuse_${case} PROPERTIES PASS_REGULAR_EXPRESSION "${expected}")
    endforeach()
  endif()
endfunction()
