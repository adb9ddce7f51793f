# What each library of the game compiles against, read from the compiler's
# command lines: the folders of src/ that its include folders reach, links
# followed. Pinned here apart from the layer table, so that a library coming
# to see a folder past its row fails, whichever way the folder came to it.
#   cmake -DCOMMANDS=<compile_commands.json> -DSOURCE_DIR=<src> -DBUILD_DIR=<build> -P folders_test.cmake
cmake_minimum_required(VERSION 3.25)

set(windows_below "model platform effects ui platform/view ui/view")
set(all_windows "${windows_below} landing landing/view trade trade/view saves saves/view net net/view flow flow/view")
# library | the folders of src/ it reaches
set(pinned
    "zelvanta_model|model"
    "zelvanta_platform|model platform"
    "zelvanta_ui|model platform ui"
    "zelvanta_landing|model platform effects landing"
    "zelvanta_trade|model platform effects trade"
    "zelvanta_saves|model platform saves"
    "zelvanta_net|model platform effects landing saves net"
    "zelvanta_flow|model platform effects ui landing trade saves flow"
    "zelvanta_platform_views|model platform platform/view"
    "zelvanta_ui_views|${windows_below}"
    "zelvanta_landing_views|${windows_below} landing landing/view"
    "zelvanta_trade_views|${windows_below} trade trade/view"
    "zelvanta_saves_views|${windows_below} saves saves/view"
    "zelvanta_net_views|${windows_below} landing saves saves/view net net/view"
    "zelvanta_flow_views|${all_windows}"
    "zelvanta_app|${all_windows} app"
    "zelvanta|${all_windows} app")

if(NOT EXISTS ${COMMANDS})
  message(FATAL_ERROR "${COMMANDS} is missing: the build writes it with CMAKE_EXPORT_COMPILE_COMMANDS")
endif()
file(REAL_PATH "${SOURCE_DIR}" sources)
file(REAL_PATH "${BUILD_DIR}" build)
cmake_path(GET sources PARENT_PATH project)
file(READ ${COMMANDS} json)
string(JSON count LENGTH "${json}")
math(EXPR count "${count} - 1")
set(libraries "")
foreach(index RANGE ${count})
  string(JSON source GET "${json}" ${index} file)
  cmake_path(IS_PREFIX SOURCE_DIR "${source}" NORMALIZE ours)
  if(NOT ours)
    continue()
  endif()
  string(JSON command GET "${json}" ${index} command)
  separate_arguments(arguments UNIX_COMMAND "${command}")
  set(library "")
  set(folders "")
  set(next "")
  foreach(argument IN LISTS arguments)
    if(next STREQUAL "object")
      string(REGEX MATCH "CMakeFiles/([^/]+)\\.dir/" library "${argument}")
      set(library ${CMAKE_MATCH_1})
      set(next "")
    elseif(next STREQUAL "folder")
      list(APPEND folders ${argument})
      set(next "")
    elseif(argument STREQUAL "-o")
      set(next object)
    elseif(argument MATCHES "^-(I|isystem|iquote|idirafter)(.*)$")
      if(CMAKE_MATCH_2 STREQUAL "")
        set(next folder)
      else()
        list(APPEND folders ${CMAKE_MATCH_2})
      endif()
    endif()
  endforeach()
  list(APPEND libraries ${library})
  list(APPEND folders_${library} ${folders})
endforeach()
list(REMOVE_DUPLICATES libraries)

# The folders of src/ that one include folder reaches. A folder holding the
# sources or the build is taken to reach them all; one outside both trees
# (the system's, Qt's) holds nothing of the game.
function(reached folder out)
  file(REAL_PATH "${folder}" real BASE_DIRECTORY "${build}")
  cmake_path(IS_PREFIX real "${sources}" NORMALIZE holds_sources)
  cmake_path(IS_PREFIX real "${build}" NORMALIZE holds_build)
  cmake_path(IS_PREFIX project "${real}" NORMALIZE in_project)
  cmake_path(IS_PREFIX build "${real}" NORMALIZE in_build)
  set(entries "")
  if(holds_sources OR holds_build)
    set(entries "all of src/")
  elseif(in_project OR in_build)
    file(GLOB_RECURSE files FOLLOW_SYMLINKS "${real}/*")
    foreach(file IN LISTS files)
      file(REAL_PATH "${file}" file)
      cmake_path(IS_PREFIX sources "${file}" NORMALIZE in_sources)
      if(in_sources)
        file(RELATIVE_PATH file "${sources}" "${file}")
        string(REGEX MATCH "^[^/]+(/view/)?" entry "${file}")
        string(REGEX REPLACE "/$" "" entry "${entry}")
        list(APPEND entries ${entry})
      endif()
    endforeach()
    list(REMOVE_DUPLICATES entries)
  endif()
  set(${out} "${entries}" PARENT_SCOPE)
endfunction()

set(faults "")
foreach(row IN LISTS pinned)
  string(REGEX REPLACE "\\|.*" "" library "${row}")
  if(NOT library IN_LIST libraries)
    string(APPEND faults "\n  ${library} has a row here but compiles no source of src/")
  endif()
endforeach()
foreach(library IN LISTS libraries)
  set(expected "")
  foreach(row IN LISTS pinned)
    if(row MATCHES "^${library}\\|(.*)")
      string(REPLACE " " ";" expected "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  if(expected STREQUAL "")
    string(APPEND faults "\n  ${library} compiles sources of src/ but has no row here")
    continue()
  endif()
  list(REMOVE_DUPLICATES folders_${library})
  set(seen "")
  foreach(folder IN LISTS folders_${library})
    string(MD5 key "${folder}")
    if(NOT DEFINED reached_${key})
      reached("${folder}" reached_${key})
    endif()
    foreach(entry IN LISTS reached_${key})
      if(NOT entry IN_LIST expected)
        string(APPEND faults "\n  ${library} reaches ${entry} through ${folder}")
      endif()
    endforeach()
    list(APPEND seen ${reached_${key}})
  endforeach()
  foreach(entry IN LISTS expected)
    if(NOT entry IN_LIST seen)
      string(APPEND faults "\n  ${library} does not reach ${entry}")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "Include folders unlike those pinned:${faults}")
endif()
