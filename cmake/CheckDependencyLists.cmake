# Checks the layers of the project libraries and their dependency lists:
# - each listed library names among its CMake dependencies exactly the project
#   libraries (and the JSON library) whose headers its own sources include: a
#   library that reaches a header only through another library's list breaks
#   when that list changes, and a listed library it never includes links in
#   for nothing;
# - each library has a layer and lists no library of a higher layer, and the
#   lists form no cycle;
# - a library that holds a TBX file is of the card-game layer or above, one
#   that holds a Rummy file of the Rummy layer or above;
# - a KVT file includes no TBX or Rummy header, a TBX file no Rummy header
#   (tests are exempt: they check a framework class through the game's own).
#
# Run as: cmake -DTABLE=<file> -P CheckDependencyLists.cmake, where the file
# sets RUMMY_SOURCE_ROOT, RUMMY_ALL (name=folder entries of every project
# library), RUMMY_CHECKED (the libraries to check), RUMMY_LAYERS (the layers,
# lowest first) and, for each checked library, RUMMY_DEPS_<name> (its direct
# link libraries) and RUMMY_LAYER_<name>.
cmake_minimum_required(VERSION 3.20)
include(${TABLE})

# The folder (relative to the source root, with a trailing slash) of every
# project library, in the order of RUMMY_ALL, worked out once.
set(ownerNames "")
set(ownerFolders "")
foreach(entry IN LISTS RUMMY_ALL)
  string(REGEX REPLACE "=.*" "" name "${entry}")
  string(REGEX REPLACE "^[^=]*=" "" dir "${entry}")
  file(RELATIVE_PATH rel "${RUMMY_SOURCE_ROOT}" "${dir}")
  list(APPEND ownerNames ${name})
  list(APPEND ownerFolders "${rel}/")
endforeach()

# The library an include path belongs to: the one with the longest folder
# that holds it, or the JSON library's target for its headers. The same paths
# come back thousands of times, so each answer is kept in the caller's scope
# as rummyOwner_<path>.
function(owner_of include out)
  if(DEFINED "rummyOwner_${include}")
    set(${out} "${rummyOwner_${include}}" PARENT_SCOPE)
    return()
  endif()
  set(best "")
  if(include MATCHES "^nlohmann/")
    set(best nlohmann_json::nlohmann_json)
  else()
    set(bestLength 0)
    foreach(name folder IN ZIP_LISTS ownerNames ownerFolders)
      string(FIND "${include}" "${folder}" at)
      if(at EQUAL 0)
        string(LENGTH "${folder}" length)
        if(length GREATER bestLength)
          set(best ${name})
          set(bestLength ${length})
        endif()
      endif()
    endforeach()
  endif()
  set("rummyOwner_${include}" "${best}" PARENT_SCOPE)
  set(${out} "${best}" PARENT_SCOPE)
endfunction()

# The project libraries (and the JSON library) among a library's dependencies.
function(listed_deps lib out)
  set(listed "")
  foreach(dep IN LISTS RUMMY_DEPS_${lib})
    if(dep IN_LIST names)
      list(APPEND listed ${dep})
    endif()
  endforeach()
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

# The position of a library's layer, lowest 0; -1 when it has none.
function(layer_rank lib out)
  if(DEFINED RUMMY_LAYER_${lib})
    list(FIND RUMMY_LAYERS "${RUMMY_LAYER_${lib}}" rank)
  else()
    set(rank -1)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()

# The naming layer of a file: 0 for KVT, 1 for TBX, 2 for Rummy, -1 for none.
function(prefix_rank path out)
  get_filename_component(name "${path}" NAME)
  set(rank -1)
  if(name MATCHES "^KVT")
    set(rank 0)
  elseif(name MATCHES "^TBX")
    set(rank 1)
  elseif(name MATCHES "^Rummy")
    set(rank 2)
  endif()
  set(${out} ${rank} PARENT_SCOPE)
endfunction()
set(prefixes KVT TBX Rummy)
# The lowest layer that may hold a TBX file, and a Rummy file.
set(minimumLayers none card_game rummy)

set(names "")
foreach(entry IN LISTS RUMMY_ALL)
  string(REGEX REPLACE "=.*" "" name "${entry}")
  list(APPEND names ${name})
endforeach()
list(APPEND names nlohmann_json::nlohmann_json)

set(faults "")
foreach(lib IN LISTS RUMMY_CHECKED)
  set(dir "")
  foreach(entry IN LISTS RUMMY_ALL)
    if(entry MATCHES "^${lib}=(.*)$")
      set(dir "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  layer_rank(${lib} libRank)
  if(libRank LESS 0)
    string(APPEND faults "${lib} has no layer (or one that is not among ${RUMMY_LAYERS})\n")
  endif()
  file(GLOB_RECURSE sources "${dir}/*.cpp" "${dir}/*.h")
  list(FILTER sources EXCLUDE REGEX "/tests/")
  set(used "")
  set(heldPrefixes "")
  foreach(source IN LISTS sources)
    # A sub-folder that is a library of its own is checked as that library.
    file(RELATIVE_PATH relSource "${RUMMY_SOURCE_ROOT}" "${source}")
    owner_of("${relSource}" sourceOwner)
    if(NOT sourceOwner STREQUAL lib)
      continue()
    endif()
    prefix_rank("${relSource}" sourceRank)
    if(sourceRank GREATER 0)
      list(GET minimumLayers ${sourceRank} minimum)
      list(FIND RUMMY_LAYERS ${minimum} minimumRank)
      list(GET prefixes ${sourceRank} prefix)
      if(libRank GREATER_EQUAL 0 AND libRank LESS minimumRank AND NOT prefix IN_LIST heldPrefixes)
        list(APPEND heldPrefixes ${prefix})
        string(APPEND faults "${lib} of layer ${RUMMY_LAYER_${lib}} holds the ${prefix} file "
                             "${relSource}: a ${prefix} file belongs to the ${minimum} layer or above\n")
      endif()
    endif()
    file(STRINGS "${source}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*" "\\1" path "${line}")
      owner_of("${path}" owner)
      if(owner AND NOT owner STREQUAL lib)
        list(APPEND used ${owner})
      endif()
      if(sourceRank GREATER_EQUAL 0)
        prefix_rank("${path}" includeRank)
        if(includeRank GREATER sourceRank)
          list(GET prefixes ${sourceRank} sourcePrefix)
          list(GET prefixes ${includeRank} includePrefix)
          string(APPEND faults "${relSource}: a ${sourcePrefix} file includes the "
                               "${includePrefix} header ${path}\n")
        endif()
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES used)
  listed_deps(${lib} listed)
  foreach(dep IN LISTS used)
    if(NOT dep IN_LIST listed)
      string(APPEND faults "${lib} includes headers of ${dep} but does not list it\n")
    endif()
  endforeach()
  foreach(dep IN LISTS listed)
    if(NOT dep IN_LIST used)
      string(APPEND faults "${lib} lists ${dep} but includes none of its headers\n")
    endif()
    layer_rank(${dep} depRank)
    if(libRank GREATER_EQUAL 0 AND depRank GREATER libRank)
      string(APPEND faults "${lib} of layer ${RUMMY_LAYER_${lib}} lists ${dep} of the "
                           "higher layer ${RUMMY_LAYER_${dep}}\n")
    endif()
  endforeach()
endforeach()

# A cycle: a checked library reachable again from its own dependencies.
foreach(lib IN LISTS RUMMY_CHECKED)
  set(seen "")
  listed_deps(${lib} queue)
  while(queue)
    list(POP_FRONT queue next)
    if(next IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${next})
    listed_deps(${next} more)
    list(APPEND queue ${more})
  endwhile()
  if(lib IN_LIST seen)
    string(APPEND faults "${lib} is in a cycle of dependency lists\n")
  endif()
endforeach()

if(faults)
  message(FATAL_ERROR "dependency lists or layers out of step:\n${faults}")
endif()
list(LENGTH RUMMY_CHECKED count)
message(STATUS "dependency lists and layers of ${count} libraries match their includes")
