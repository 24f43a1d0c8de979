# The library as a package others build on: the alias targets a subproject links, and what
# `cmake --install` and cpack put on a machine (library, public headers, CMake package,
# pkg-config files, the program and its manual page).

# While the major version is 0 every minor version may change the interface, so the SONAME
# carries both numbers: libhalvane.so.0.1.
set(HALVANE_SOVERSION ${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR})
set(HALVANE_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Halvane)

# A library of the package: the public headers and C++20 as its usage requirements, the
# installed name Halvane::<export_name>, and that name as an alias for a subproject's parent.
function(halvane_public_library target export_name)
  target_include_directories(${target} PUBLIC $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}/include>
                                              $<BUILD_INTERFACE:${PROJECT_BINARY_DIR}/include>
                                              $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name} VERSION ${PROJECT_VERSION}
                                             SOVERSION ${HALVANE_SOVERSION})
  add_library(Halvane::${export_name} ALIAS ${target})
endfunction()

# A screen as a library of its own, Halvane::screen_<name>, made of the screen's module on top
# of `halvane`. LINK: the system libraries it links; FIND: the lines the installed package runs
# to find them (find_dependency(...)); PKGCONFIG: their pkg-config names. A new screen needs
# only this call.
function(halvane_screen_library name module)
  cmake_parse_arguments(ARG "" "" "LINK;FIND;PKGCONFIG" ${ARGN})
  set(target halvane_screen_${name}_library)
  add_library(${target} $<TARGET_OBJECTS:${module}>)
  set_target_properties(${target} PROPERTIES OUTPUT_NAME halvane_screen_${name} LINKER_LANGUAGE CXX)
  target_link_libraries(${target} PUBLIC halvane ${ARG_LINK})
  halvane_options(${target})
  halvane_public_library(${target} screen_${name})
  set_property(GLOBAL APPEND PROPERTY HALVANE_SCREENS ${name})
  set_property(GLOBAL PROPERTY HALVANE_SCREEN_${name}_FIND "${ARG_FIND}")
  set_property(GLOBAL PROPERTY HALVANE_SCREEN_${name}_PKGCONFIG "${ARG_PKGCONFIG}")
endfunction()

# A pkg-config file written at install time, so that its prefix is the one installed to
# (`cmake --install --prefix`, or the packaging prefix under cpack).
function(halvane_install_pkgconfig name template)
  set(configured ${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc.in)
  set(HALVANE_PREFIX "@HALVANE_PREFIX@")
  configure_file(${template} ${configured} @ONLY)
  install(CODE "
    set(HALVANE_PREFIX \"\${CMAKE_INSTALL_PREFIX}\")
    configure_file(\"${configured}\" \"${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc\" @ONLY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/pkgconfig\"
         TYPE FILE FILES \"${PROJECT_BINARY_DIR}/pkgconfig/${name}.pc\")"
    COMPONENT dev)
endfunction()

function(halvane_install_package)
  include(CMakePackageConfigHelpers)
  set(pkg ${PROJECT_BINARY_DIR}/package-config)

  install(TARGETS halvane EXPORT HalvaneTargets
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib NAMELINK_COMPONENT dev)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/halvane ${PROJECT_BINARY_DIR}/include/halvane
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR} COMPONENT dev FILES_MATCHING PATTERN "*.h")
  install(EXPORT HalvaneTargets NAMESPACE Halvane:: DESTINATION ${HALVANE_CMAKE_DIR} COMPONENT dev)
  halvane_install_pkgconfig(halvane ${PROJECT_SOURCE_DIR}/cmake/halvane.pc.in)

  # Each screen: its library, its targets file, the file the package config includes to find
  # its dependencies and load those targets, and its pkg-config file.
  get_property(screens GLOBAL PROPERTY HALVANE_SCREENS)
  foreach(screen ${screens})
    get_property(HALVANE_SCREEN_FIND GLOBAL PROPERTY HALVANE_SCREEN_${screen}_FIND)
    get_property(HALVANE_SCREEN_PKGCONFIG GLOBAL PROPERTY HALVANE_SCREEN_${screen}_PKGCONFIG)
    string(JOIN "\n" HALVANE_SCREEN_FIND ${HALVANE_SCREEN_FIND})
    set(HALVANE_SCREEN ${screen})
    install(TARGETS halvane_screen_${screen}_library EXPORT HalvaneScreenTargets-${screen}
            ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
            LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT lib NAMELINK_COMPONENT dev)
    install(EXPORT HalvaneScreenTargets-${screen} NAMESPACE Halvane:: DESTINATION ${HALVANE_CMAKE_DIR}
            COMPONENT dev)
    configure_file(${PROJECT_SOURCE_DIR}/cmake/HalvaneScreen.cmake.in ${pkg}/HalvaneScreen-${screen}.cmake @ONLY)
    install(FILES ${pkg}/HalvaneScreen-${screen}.cmake DESTINATION ${HALVANE_CMAKE_DIR} COMPONENT dev)
    halvane_install_pkgconfig(halvane-${screen} ${PROJECT_SOURCE_DIR}/cmake/halvane-screen.pc.in)
  endforeach()

  configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/HalvaneConfig.cmake.in ${pkg}/HalvaneConfig.cmake
                                INSTALL_DESTINATION ${HALVANE_CMAKE_DIR})
  # Within 0.x a minor version may break the interface, so only the same major.minor matches.
  write_basic_package_version_file(${pkg}/HalvaneConfigVersion.cmake COMPATIBILITY SameMinorVersion)
  install(FILES ${pkg}/HalvaneConfig.cmake ${pkg}/HalvaneConfigVersion.cmake DESTINATION ${HALVANE_CMAKE_DIR}
          COMPONENT dev)

  install(TARGETS halvane_program RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  install(FILES ${PROJECT_BINARY_DIR}/docs/halvane.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
endfunction()
