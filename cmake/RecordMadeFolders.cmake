# Run by `cmake --install` before it installs anything: writes down which of
# the folders it is about to fill do not exist yet, so that uninstalling can
# take away the ones it made and leaves empty, and no other.
#   ZELVANTA_FOLDERS_RECORD  the list to write
#   ZELVANTA_DESTINATIONS    the folders files go to, relative to the prefix
#   ZELVANTA_TREES           source|destination pairs of whole folders
#                            installed with their subfolders
set(root "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}")

set(wanted "")
foreach(tree IN LISTS ZELVANTA_TREES)
  string(REPLACE "|" ";" pair "${tree}")
  list(GET pair 0 source)
  list(GET pair 1 destination)
  list(APPEND ZELVANTA_DESTINATIONS "${destination}")
  file(GLOB_RECURSE subfolders LIST_DIRECTORIES true RELATIVE "${source}" "${source}/*")
  foreach(subfolder IN LISTS subfolders)
    if(IS_DIRECTORY "${source}/${subfolder}")
      list(APPEND ZELVANTA_DESTINATIONS "${destination}/${subfolder}")
    endif()
  endforeach()
endforeach()
foreach(destination IN LISTS ZELVANTA_DESTINATIONS)
  if(IS_ABSOLUTE "${destination}")
    set(folder "$ENV{DESTDIR}${destination}")
  else()
    set(folder "${root}/${destination}")
  endif()
  cmake_path(NORMAL_PATH folder)
  string(REGEX REPLACE "/+$" "" folder "${folder}")
  list(APPEND wanted "${folder}")
endforeach()

# Folders made by an earlier install stay on the list while they are there:
# installing again makes nothing new but should not forget them.
set(made "")
if(EXISTS "${ZELVANTA_FOLDERS_RECORD}")
  file(STRINGS "${ZELVANTA_FOLDERS_RECORD}" earlier ENCODING UTF-8)
  foreach(folder IN LISTS earlier)
    if(IS_DIRECTORY "${folder}")
      list(APPEND made "${folder}")
    endif()
  endforeach()
endif()
foreach(folder IN LISTS wanted)
  while(folder AND NOT EXISTS "${folder}")
    list(APPEND made "${folder}")
    cmake_path(GET folder PARENT_PATH folder)
  endwhile()
endforeach()
list(REMOVE_DUPLICATES made)
list(JOIN made "\n" text)
file(WRITE "${ZELVANTA_FOLDERS_RECORD}" "${text}\n")
