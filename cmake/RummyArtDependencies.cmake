# The drawn art (every "<name>_assets" target of a tool) is data the app and
# its screen tests read from assets/ at run time. A build of all targets makes
# it anyway; these dependencies make a build of only the app or one of these
# test executables draw it first, instead of the tests failing on missing
# pictures. Called once, after every folder is added, so new tools are found.
function(rummy_art_dependencies)
  set(art "")
  get_property(tool_dirs DIRECTORY ${CMAKE_SOURCE_DIR}/tools PROPERTY SUBDIRECTORIES)
  foreach(dir IN LISTS tool_dirs)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      if(target MATCHES "_assets$")
        list(APPEND art ${target})
      endif()
    endforeach()
  endforeach()
  foreach(consumer IN LISTS ARGN)
    if(TARGET ${consumer})
      add_dependencies(${consumer} ${art})
    endif()
  endforeach()
endfunction()
