# Gives each library of src/ an include folder of its own that holds only the
# folders its row of the layer table names, so the compiler cannot find a
# header of a higher layer however its name is spelled.
include(${CMAKE_CURRENT_LIST_DIR}/LayerTable.cmake)

# Makes <build>/layers/<target>/ from the row of <path> ("saves", "saves/view",
# "app") and makes it the target's include folder. A layer whose windows are
# in the row is one link to its folder; one whose windows are not is a folder
# of links to its files, without view/.
function(zelvanta_layer_folder target path)
  zelvanta_layer_entries(${path} entries)
  if(NOT DEFINED entries)
    message(FATAL_ERROR "${path} has no row in cmake/LayerTable.cmake")
  endif()
  set(src ${PROJECT_SOURCE_DIR}/src)
  list(REMOVE_DUPLICATES entries)
  set(root ${CMAKE_BINARY_DIR}/layers/${target})
  # Made afresh, so a row that shrinks leaves no link behind.
  file(REMOVE_RECURSE ${root})
  file(MAKE_DIRECTORY ${root})
  foreach(entry ${entries})
    string(REGEX REPLACE "/view$" "" layer ${entry})
    if(entry STREQUAL layer AND ("${layer}/view" IN_LIST entries OR NOT IS_DIRECTORY ${src}/${layer}/view))
      file(CREATE_LINK ${src}/${layer} ${root}/${layer} SYMBOLIC)
    elseif(entry STREQUAL layer)
      file(GLOB children CONFIGURE_DEPENDS LIST_DIRECTORIES true RELATIVE ${src}/${layer} ${src}/${layer}/*)
      list(REMOVE_ITEM children view)
      file(MAKE_DIRECTORY ${root}/${layer})
      foreach(child ${children})
        file(CREATE_LINK ${src}/${layer}/${child} ${root}/${layer}/${child} SYMBOLIC)
      endforeach()
    elseif(NOT layer IN_LIST entries)
      file(MAKE_DIRECTORY ${root}/${layer})
      file(CREATE_LINK ${src}/${entry} ${root}/${entry} SYMBOLIC)
    endif()
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
  set_property(TARGET ${target} PROPERTY ZELVANTA_LAYER_ENTRIES ${entries})
endfunction()

# Refuses a link from <target> to a library of the game whose folders it may
# not see: the linked library's include folder would come along with it.
# Libraries that only gather others are followed to what they link.
function(zelvanta_layer_links target)
  get_target_property(entries ${target} ZELVANTA_LAYER_ENTRIES)
  foreach(library ${ARGN})
    if(NOT TARGET ${library})
      continue()
    endif()
    get_target_property(below ${library} ZELVANTA_LAYER_ENTRIES)
    if(NOT below)
      get_target_property(gathered ${library} INTERFACE_LINK_LIBRARIES)
      if(gathered)
        zelvanta_layer_links(${target} ${gathered})
      endif()
      continue()
    endif()
    foreach(entry ${below})
      if(NOT entry IN_LIST entries)
        message(FATAL_ERROR "${target} may not link ${library}: it would see ${entry}")
      endif()
    endforeach()
  endforeach()
endfunction()
