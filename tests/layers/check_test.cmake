# The layer check on a small tree: a dialog and rules copied from the game,
# each with lines added. A back-arrow in any spelling the compiler takes must
# fail the check and be named with its file and line; lawful lines must pass.
#   cmake -DSOURCE_DIR=<src> -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P check_test.cmake
cmake_minimum_required(VERSION 3.25)

set(dialog saves/view/SaveDialog.cpp)
set(rule flow/TurnCycle.cpp)
set(window flow/view/MainWindow.h)
set(service platform/Ini.cpp)
set(pace platform/view/Pace.h)
set(copied ${dialog} ${rule} ${window} ${service} ${pace})
# file | added lines | what the check says of the last line holding a #, at
# that line or the first of the lines backslashes join it to; or "passes"
set(cases
    "${dialog}|#include <${window}>|includes ${window}"
    "${dialog}|#  include \"${window}\"|includes ${window}"
    "${dialog}|#\tinclude\t\"${window}\"|includes ${window}"
    "${dialog}|\t# include <${window}>|includes ${window}"
    "${dialog}|%:include \"${window}\"|includes ${window}"
    "${dialog}|#include_next <${window}>|includes ${window}"
    "${dialog}|#include \"../../${window}\"|reaches out of its folder: ../../${window}"
    "${dialog}|#define WINDOW \"${window}\"\n#include WINDOW|names its header through a macro: WINDOW"
    "${rule}|#include \"view/MainWindow.h\"|includes view/MainWindow.h, that is ${window}"
    "${rule}|# include <${window}>|includes ${window}"
    "${rule}|#include /* its windows */ <flow//view/MainWindow.h>|includes flow//view/MainWindow.h, that is ${window}"
    # Comments are blanks to the compiler, wherever they stand in the directive.
    "${dialog}|/**/#include \"../../${window}\"|reaches out of its folder: ../../${window}"
    "${dialog}|/* before */ #include <${window}>|includes ${window}"
    "${dialog}|/**/ # /**/ include \"${window}\"|includes ${window}"
    "${dialog}|/**/%:include \"${window}\"|includes ${window}"
    "${dialog}|#include/* the window */\"${window}\"|includes ${window}"
    "${dialog}|/* a comment\n   over lines */ #include \"${window}\"|includes ${window}"
    "${dialog}|#include /* a comment\n   over lines */ <${window}>|includes ${window}"
    # A backslash ending a line joins the next to it, even inside a word.
    "${service}|#\\\ninclude \"view/Pace.h\"|includes view/Pace.h, that is ${pace}"
    "${dialog}|#inc\\\nlude \"${window}\"|includes ${window}"
    "${dialog}|# \\\n  include \\\n <${window}>|includes ${window}"
    "${dialog}|#include \\  \n\"${window}\"|includes ${window}"
    "${dialog}|/\\\n* a split comment *\\\n/#include <${window}>|includes ${window}"
    "${dialog}|// an old /* style\n#include \"${window}\"|includes ${window}"
    # Comment markers inside literals open no comment.
    "${dialog}|#define OPENING \"/*\"\n#include \"${window}\"|includes ${window}"
    "${dialog}|#define OPENING \"\\\"/*\"\n#include \"${window}\"|includes ${window}"
    "${dialog}|#define MARK 1'000, \"'/*\"\n#include \"${window}\"|includes ${window}"
    "${dialog}|#define RAW R\"(\"/*)\"\n#include \"${window}\"|includes ${window}"
    "${dialog}|#  include <ui/view/Widgets.h>\n#\tinclude <QDialog>\n# include \"saves/SavedGame.h\"|passes"
    "${rule}|#include <landing/Landing.h>\n  #  include \"saves/SavedGame.h\"|passes"
    "${dialog}|// #include \"${window}\"\n/* #include <${window}> */\n/*\n#include \"${window}\"\n*/|passes"
    "${dialog}|// a note that goes on \\\n#include \"${window}\"|passes"
    "${dialog}|#include <ui/view/Widgets.h> // not <${window}>\n#include /* nor ${window} */ \"saves/SavedGame.h\"|passes"
    "${dialog}|    \"#include <${window}>\",\n    R\"(\n#include <${window}>\n)\",|passes"
    "${dialog}|#define QUOTES '\"', \"\\\"\" /*\n#include \"${window}\"\n*/|passes")
# In every folder of rules, a quoted name found in view/ beside the file.
file(GLOB views LIST_DIRECTORIES true RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*/view)
foreach(view IN LISTS views)
  get_filename_component(layer ${view} DIRECTORY)
  file(GLOB rules RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  file(GLOB headers RELATIVE ${SOURCE_DIR}/${view} ${SOURCE_DIR}/${view}/*.h)
  if(NOT rules OR NOT headers)
    continue()
  endif()
  list(SORT rules)
  list(SORT headers)
  list(GET rules 0 source)
  list(GET headers 0 header)
  list(APPEND copied ${source} ${view}/${header})
  list(APPEND cases "${source}|#include \"view/${header}\"|includes view/${header}, that is ${view}/${header}")
endforeach()

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 added)
  list(GET parts 2 expected)

  file(REMOVE_RECURSE ${WORK})
  foreach(name IN LISTS copied)
    configure_file(${SOURCE_DIR}/${name} ${WORK}/${name} COPYONLY)
  endforeach()
  file(READ ${SOURCE_DIR}/${file} text)
  file(WRITE ${WORK}/${file} "${text}${added}\n")

  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "passes")
    if(failed)
      string(APPEND failures "\n${file} with [${added}] should pass:\n${out}")
    endif()
  elseif(NOT failed)
    string(APPEND failures "\n${file} with [${added}] passed")
  else()
    # The line of the last #, or the first of the lines backslashes join it to.
    string(REGEX REPLACE "(#|%:)[^#]*$" "" head "${added}")
    while(head MATCHES "\\\\[ \t]*\n[^\n]*$")
      string(REGEX REPLACE "\\\\[ \t]*\n[^\n]*$" "" head "${head}")
    endwhile()
    string(REGEX MATCHALL "\n" breaks "${text}${head}")
    list(LENGTH breaks line)
    math(EXPR line "${line} + 1")
    string(FIND "${out}" "${file}:${line} ${expected}\n" at)
    if(at EQUAL -1)
      string(APPEND failures "\n${file} with [${added}] should report '${file}:${line} ${expected}':\n${out}")
    endif()
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
