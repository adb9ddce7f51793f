# The include folders the libraries compile with: a copy of a source that
# includes a header of a higher layer does not compile, whatever its spelling,
# while the source as it is finds every header it names. A name relative to
# the source's own folder is found beside it whatever the include folders
# hold: those only the layer check refuses.
#   cmake -DCOMPILER=<c++> -DSOURCE_DIR=<src> -DWORK=<scratch folder>
#         -DFOLDERS_<library>=<its include folders, joined with |> ... -P compile_test.cmake
cmake_minimum_required(VERSION 3.25)

# library | source | line put first
set(cases
    "saves_views|saves/view/SaveDialog.cpp|#include <flow/view/MainWindow.h>"
    "saves_views|saves/view/SaveDialog.cpp|#  include \"flow/view/MainWindow.h\""
    "saves_views|saves/view/SaveDialog.cpp|#\tinclude\t\"flow/view/MainWindow.h\""
    "saves_views|saves/view/SaveDialog.cpp|/**/#include \"flow/view/MainWindow.h\""
    "saves_views|saves/view/SaveDialog.cpp|#\\\ninclude <flow/view/MainWindow.h>"
    "landing_views|landing/view/LandingDialog.cpp|#include \"trade/view/SaleDialog.h\""
    "flow|flow/TurnCycle.cpp|#include \"flow/view/MainWindow.h\""
    "ui|ui/PlayerPanel.cpp|# include <platform/view/Look.h>")

set(failures "")
set(tried "")
file(MAKE_DIRECTORY ${WORK})
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 library)
  list(GET parts 1 source)
  list(GET parts 2 added)
  string(REGEX REPLACE "^[^\"<]*[\"<]([^\">]+)[\">]$" "\\1" header "${added}")
  string(REPLACE "|" ";" folders "${FOLDERS_${library}}")
  list(TRANSFORM folders PREPEND "-I")

  if(NOT "${library}|${source}" IN_LIST tried)
    list(APPEND tried "${library}|${source}")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -E -o /dev/null ${folders} ${SOURCE_DIR}/${source}
                    RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(failed)
      string(APPEND failures "\n${source} does not find its own headers in zelvanta_${library}'s folders:\n${out}")
    endif()
  endif()

  get_filename_component(name ${source} NAME)
  file(READ ${SOURCE_DIR}/${source} text)
  file(WRITE ${WORK}/${name} "${added}\n${text}")
  execute_process(COMMAND ${COMPILER} -std=c++20 -fPIC -fsyntax-only ${folders} ${WORK}/${name}
                  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT failed)
    string(APPEND failures "\n${source} with [${added}] compiled for zelvanta_${library}")
  elseif(NOT out MATCHES "${header}'?:? (No such file|file not found)")
    string(APPEND failures "\n${source} with [${added}] failed for another reason:\n${out}")
  endif()
endforeach()
file(REMOVE_RECURSE ${WORK})
if(failures)
  message(FATAL_ERROR "${failures}")
endif()
