# Finds what the Wayland screen is built from: the client libraries, xkbcommon for the keyboard's
# modifiers, and wayland-scanner with the installed protocol descriptions, from which the protocol
# code is generated at build time. Anything missing switches the screen off.
find_package(PkgConfig)
if(PkgConfig_FOUND)
  pkg_check_modules(WAYLAND IMPORTED_TARGET wayland-client wayland-cursor xkbcommon)
  pkg_get_variable(WAYLAND_PROTOCOLS_DIR wayland-protocols pkgdatadir)
  pkg_get_variable(WAYLAND_SCANNER_FROM_PKG wayland-scanner wayland_scanner)
endif()
find_program(WAYLAND_SCANNER NAMES wayland-scanner HINTS ${WAYLAND_SCANNER_FROM_PKG})
if(NOT WAYLAND_FOUND OR NOT WAYLAND_PROTOCOLS_DIR OR NOT WAYLAND_SCANNER)
  message(STATUS "Wayland (libwayland-dev, libwayland-bin, wayland-protocols, libxkbcommon-dev) not found: "
                 "building without the Wayland screen")
  set(HALVANE_WAYLAND OFF)
  return()
endif()
enable_language(C)
# libdecor draws window frames where the compositor offers none (GNOME); without it, windows
# there have no frame.
pkg_check_modules(LIBDECOR IMPORTED_TARGET libdecor-0)
if(NOT LIBDECOR_FOUND)
  message(STATUS "libdecor (libdecor-0-dev) not found: Wayland windows get no frame where the compositor draws none")
endif()

# Generates the client header and the interface code of one protocol; appends the code to the
# list named by sources_var.
function(halvane_wayland_protocol sources_var xml_path name)
  set(dir ${PROJECT_BINARY_DIR}/generated/wayland)
  set(header ${dir}/${name}-client-protocol.h)
  set(code ${dir}/${name}-protocol.c)
  add_custom_command(
    OUTPUT ${header} ${code}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
    COMMAND ${WAYLAND_SCANNER} client-header ${xml_path} ${header}
    COMMAND ${WAYLAND_SCANNER} private-code ${xml_path} ${code}
    DEPENDS ${xml_path}
    COMMENT "Wayland protocol ${name}"
    VERBATIM)
  set(${sources_var} ${${sources_var}} ${code} ${header} PARENT_SCOPE)
endfunction()
