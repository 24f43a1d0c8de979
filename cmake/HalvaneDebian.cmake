# `cpack -G DEB` in the build folder: libhalvane-dev (library, headers, CMake package,
# pkg-config files) and halvane (the program and its manual page); a shared build adds the
# runtime library as its own package, which the other two depend on.
set(CPACK_PACKAGE_NAME halvane)
set(CPACK_PACKAGE_VENDOR "Halvane")
set(CPACK_PACKAGE_CONTACT "Halvane maintainers <halvane@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${PROJECT_DESCRIPTION}")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)

set(CPACK_COMPONENTS_ALL dev program)
set(CPACK_COMPONENT_DEV_DESCRIPTION
    "C++20 library of THalvane, a see-through bitmap button and panel, with its class-library layer, headless, X11 and Wayland screens: static library, headers, CMake package and pkg-config files")
set(CPACK_DEBIAN_DEV_PACKAGE_NAME libhalvane-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(dev_depends "libfreetype-dev | libfreetype6-dev, libfontconfig-dev | libfontconfig1-dev, libpng-dev, zlib1g-dev, libjpeg-dev, libgif-dev")
if(TARGET halvane_screen_x11_library)
  string(APPEND dev_depends ", libx11-dev, libxext-dev")
endif()
if(TARGET halvane_screen_wayland_library)
  string(APPEND dev_depends ", libwayland-dev, libxkbcommon-dev")
  if(LIBDECOR_FOUND)
    string(APPEND dev_depends ", libdecor-0-dev")
  endif()
endif()
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "${dev_depends}")

set(CPACK_COMPONENT_PROGRAM_DESCRIPTION
    "halvane renders form files made of THalvane buttons and panels to PNG, driven by scripts, or shows them in a Wayland or X11 window")
set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME halvane)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION graphics)
# Its system libraries come from dpkg-shlibdeps; text needs a font, and DejaVu is the one the
# program's looks are checked with.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_DEPENDS "fonts-dejavu-core")
# Captions in Chinese and Japanese fall back to a CJK face; without one they show boxes.
set(CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS "fonts-wqy-microhei")
# libdecor draws Wayland window frames through a plugin, which dpkg-shlibdeps cannot see.
if(LIBDECOR_FOUND)
  string(APPEND CPACK_DEBIAN_PROGRAM_PACKAGE_RECOMMENDS ", libdecor-0-plugin-1-cairo")
endif()

if(BUILD_SHARED_LIBS)
  list(APPEND CPACK_COMPONENTS_ALL lib)
  set(CPACK_DEBIAN_LIB_PACKAGE_NAME libhalvane${HALVANE_SOVERSION})
  set(CPACK_DEBIAN_LIB_PACKAGE_SECTION libs)
  set(CPACK_DEBIAN_LIB_PACKAGE_SHLIBDEPS ON)
  set(CPACK_COMPONENT_LIB_DESCRIPTION "The shared library of Halvane")
  set(CPACK_COMPONENT_DEV_DEPENDS lib)
  set(CPACK_COMPONENT_PROGRAM_DEPENDS lib)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/HalvaneDebianShared.cmake.in
                 ${PROJECT_BINARY_DIR}/HalvaneDebianShared.cmake @ONLY)
  set(CPACK_PROJECT_CONFIG_FILE ${PROJECT_BINARY_DIR}/HalvaneDebianShared.cmake)
endif()

include(CPack)
