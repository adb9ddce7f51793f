# `cmake --build <build> --target uninstall` takes away what `cmake --install`
# put in place. The first install rule writes down the folders the install is
# about to make; included before every other install rule for that.
set(ZELVANTA_FOLDERS_RECORD ${CMAKE_BINARY_DIR}/install_folders.txt)
set(destinations ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_DATADIR}/applications ${CMAKE_INSTALL_DATADIR}/metainfo
                 ${CMAKE_INSTALL_MANDIR}/man6 ${CMAKE_INSTALL_MANDIR}/ko/man6 ${ZELVANTA_DATA_DIR})
set(trees ${ZELVANTA_OUTPUT_DIR}/image|${ZELVANTA_DATA_DIR}/image ${ZELVANTA_OUTPUT_DIR}/wav|${ZELVANTA_DATA_DIR}/wav
          ${ZELVANTA_ICON_DIR}|${CMAKE_INSTALL_DATADIR}/icons)
if(ZELVANTA_DEB)
  list(APPEND destinations ${CMAKE_INSTALL_DATADIR}/doc/zelvanta ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()
install(CODE "
  set(ZELVANTA_FOLDERS_RECORD \"${ZELVANTA_FOLDERS_RECORD}\")
  set(ZELVANTA_DESTINATIONS \"${destinations}\")
  set(ZELVANTA_TREES \"${trees}\")
  include(\"${PROJECT_SOURCE_DIR}/cmake/RecordMadeFolders.cmake\")")

add_custom_target(uninstall
  COMMAND ${CMAKE_COMMAND} -DMANIFEST=${CMAKE_BINARY_DIR}/install_manifest.txt -DFOLDERS=${ZELVANTA_FOLDERS_RECORD}
          -P ${PROJECT_SOURCE_DIR}/cmake/Uninstall.cmake
  COMMENT "Removing the installed files and the folders the install made"
  VERBATIM)
