# The build the Debian package is made from. Included before GNUInstallDirs,
# so that Debian's places for games become the defaults.

# Games go to /usr/games, their data to /usr/share/games.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /usr CACHE PATH "Install path prefix" FORCE)
endif()
set(CMAKE_INSTALL_BINDIR games CACHE PATH "User executables (bin)")
set(ZELVANTA_DATA_DIR share/games/zelvanta CACHE STRING "Folder of the installed pictures and cues")

# Debian's own flags (optimisation, fortify, stack protector, relro, bindnow)
# rule alone, as in the archive's packages: no build type adds its own.
if(NOT CMAKE_BUILD_TYPE)
  set(CMAKE_BUILD_TYPE None)
endif()
find_program(ZELVANTA_DPKG_BUILDFLAGS dpkg-buildflags REQUIRED)
function(zelvanta_debian_flags kind out)
  # From the source folder, so that its paths in the program's debug
  # information become relative ones.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${ZELVANTA_DPKG_BUILDFLAGS} --get ${kind}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()
zelvanta_debian_flags(CPPFLAGS cppflags)
zelvanta_debian_flags(CXXFLAGS cxxflags)
zelvanta_debian_flags(LDFLAGS ldflags)
string(APPEND CMAKE_CXX_FLAGS " ${cppflags} ${cxxflags}")
string(APPEND CMAKE_EXE_LINKER_FLAGS " ${ldflags}")

# The package's folders are the same whatever umask the packager has.
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                                WORLD_READ WORLD_EXECUTE)
