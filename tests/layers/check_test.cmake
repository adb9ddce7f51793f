# The layer check on a small tree: a dialog and a rule copied from the game,
# each with lines added. A back-arrow in any spelling the compiler takes must
# fail the check and be named with its file and line; lawful lines must pass.
#   cmake -DSOURCE_DIR=<src> -DCHECK=<CheckLayers.cmake> -DWORK=<scratch folder> -P check_test.cmake
cmake_minimum_required(VERSION 3.25)

set(dialog saves/view/SaveDialog.cpp)
set(rule flow/TurnCycle.cpp)
set(window flow/view/MainWindow.h)
# file | added lines | what the check says of the last one, or "passes"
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
    "${dialog}|#  include <ui/view/Widgets.h>\n#\tinclude <QDialog>\n# include \"saves/SavedGame.h\"|passes"
    "${rule}|#include <landing/Landing.h>\n  #  include \"saves/SavedGame.h\"|passes")

set(failures "")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 file)
  list(GET parts 1 added)
  list(GET parts 2 expected)

  file(REMOVE_RECURSE ${WORK})
  foreach(copied ${dialog} ${rule} ${window})
    configure_file(${SOURCE_DIR}/${copied} ${WORK}/${copied} COPYONLY)
  endforeach()
  file(READ ${SOURCE_DIR}/${file} text)
  file(WRITE ${WORK}/${file} "${text}${added}\n")
  string(REGEX MATCHALL "\n" breaks "${text}${added}")
  list(LENGTH breaks line)
  math(EXPR line "${line} + 1")

  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${WORK} -P ${CHECK} RESULT_VARIABLE failed
                  OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "passes")
    if(failed)
      string(APPEND failures "\n${file} with [${added}] should pass:\n${out}")
    endif()
  elseif(NOT failed)
    string(APPEND failures "\n${file} with [${added}] passed")
  else()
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
