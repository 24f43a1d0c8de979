# On Debian the libraries go to the multiarch folder (lib/x86_64-linux-gnu) whatever the prefix:
# the loader, pkg-config and CMake look there under /usr/local as under /usr, and the Debian
# packages, which cpack makes for /usr from a build configured for any prefix, must hold them
# there. GNUInstallDirs, included next, picks that folder for the prefix /usr only. A folder
# given on the command line is kept, and so is one changed later by hand.
if(CMAKE_LIBRARY_ARCHITECTURE AND EXISTS /etc/debian_version AND NOT DEFINED CACHE{HALVANE_DEBIAN_LIBDIR})
  get_property(_halvane_libdir_help CACHE CMAKE_INSTALL_LIBDIR PROPERTY HELPSTRING)
  # Not set yet, or set by GNUInstallDirs to its own default in a build folder made before.
  if(NOT DEFINED CACHE{CMAKE_INSTALL_LIBDIR}
     OR ("$CACHE{CMAKE_INSTALL_LIBDIR}" STREQUAL "lib" AND _halvane_libdir_help STREQUAL "Object code libraries (lib)"))
    set(CMAKE_INSTALL_LIBDIR lib/${CMAKE_LIBRARY_ARCHITECTURE} CACHE PATH "Object code libraries (lib)" FORCE)
  endif()
  set(HALVANE_DEBIAN_LIBDIR ${CMAKE_INSTALL_LIBDIR} CACHE INTERNAL "The library folder chosen on Debian")
  unset(_halvane_libdir_help)
endif()
