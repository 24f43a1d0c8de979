# Makes the Debian packages with cpack and checks them as a machine would take them: their
# names, contents and dependencies through dpkg-deb; installed by dpkg against this machine's
# package database (a copy of it, so that every dependency must be installed here) into a folder
# of their own, so that nothing outside the work folder changes; then the program runs and an
# application builds against the installed library with find_package and with pkg-config.
# Skipped, saying so, where dpkg's tools are missing. Run with cmake -P and:
#   SOURCE, BUILD, WORK, CXX, JOBS as for Consume.cmake; CPACK the cpack program; LIBDIR the
#   build's CMAKE_INSTALL_LIBDIR; ARCH its CMAKE_LIBRARY_ARCHITECTURE (empty where there is none)
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

foreach(tool dpkg dpkg-deb dpkg-shlibdeps)
  find_program(found_${tool} ${tool} PATHS /usr/sbin /sbin)
  if(NOT found_${tool})
    message("Package.Debian skipped: ${tool} is missing (Debian's dpkg and dpkg-dev)")
    return()
  endif()
endforeach()

# Debian keeps libraries in the multiarch folder.
if(ARCH AND EXISTS /etc/debian_version AND NOT LIBDIR STREQUAL "lib/${ARCH}")
  message(FATAL_ERROR "the packages would hold the library in /usr/${LIBDIR}, not in /usr/lib/${ARCH}")
endif()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
run(${CPACK} --config ${BUILD}/CPackConfig.cmake -G DEB -B ${WORK}/packages)

function(field deb name out)
  execute_process(COMMAND dpkg-deb --field ${deb} ${name} OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

function(expect_contains what text part)
  string(FIND "${text}" "${part}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${what} lacks '${part}':\n${text}")
  endif()
endfunction()

set(debs)
foreach(package libhalvane-dev halvane)
  file(GLOB deb ${WORK}/packages/${package}_*.deb)
  if(NOT deb)
    message(FATAL_ERROR "cpack made no ${package} package")
  endif()
  field(${deb} Package name)
  if(NOT name STREQUAL package)
    message(FATAL_ERROR "${deb} is package '${name}', not ${package}")
  endif()
  field(${deb} Depends depends_${package})
  execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents_${package})
  list(APPEND debs ${deb})
endforeach()
# A shared build's runtime library comes as a package of its own, which brings the program's
# system libraries.
file(GLOB runtime ${WORK}/packages/libhalvane[0-9]*.deb)
set(depends_runtime)
if(runtime)
  field(${runtime} Depends depends_runtime)
  list(APPEND debs ${runtime})
endif()

foreach(part libfreetype-dev libfontconfig-dev libpng-dev zlib1g-dev libjpeg-dev libgif-dev)
  expect_contains("libhalvane-dev's Depends" "${depends_libhalvane-dev}" ${part})
endforeach()
foreach(part libfreetype6 libfontconfig1 libpng16 libjpeg libgif fonts-dejavu-core)
  expect_contains("halvane's Depends" "${depends_halvane}, ${depends_runtime}" ${part})
endforeach()
foreach(part ./usr/include/halvane/Halvane.h ./usr/${LIBDIR}/libhalvane. ./usr/${LIBDIR}/cmake/Halvane/HalvaneConfig.cmake
             ./usr/${LIBDIR}/pkgconfig/halvane.pc)
  expect_contains("libhalvane-dev" "${contents_libhalvane-dev}" ${part})
endforeach()
# The manual page gzipped as Debian's packages carry them: without a name or a time stamp, so
# that the same page gives the same bytes.
expect_contains("halvane" "${contents_halvane}" ./usr/bin/halvane)
expect_contains("halvane" "${contents_halvane}" ./usr/share/man/man1/halvane.1.gz)

# dpkg installs into root; its database is a copy of this machine's: the packages installed
# and the files each owns, so that a missing dependency or a file another package owns fails.
set(root ${WORK}/root)
set(admin ${WORK}/dpkg)
file(MAKE_DIRECTORY ${root} ${admin}/info ${admin}/updates ${admin}/triggers)
file(COPY_FILE /var/lib/dpkg/status ${admin}/status)
file(GLOB lists /var/lib/dpkg/info/*.list)
file(COPY ${lists} DESTINATION ${admin}/info)
file(TOUCH ${admin}/available)
# A shared library's package runs ldconfig once installed; the loader's cache is the machine's,
# so a stand-in answers it (the program and the consumers find the library through
# LD_LIBRARY_PATH below).
file(WRITE ${WORK}/bin/ldconfig "#!/bin/sh\nexit 0\n")
file(CHMOD ${WORK}/bin/ldconfig PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
set(path $ENV{PATH})
set(ENV{PATH} "${WORK}/bin:${path}:/usr/local/sbin:/usr/sbin:/sbin")
run(dpkg --admindir=${admin} --instdir=${root} --force-not-root --force-script-chrootless --log=${WORK}/dpkg.log
    --install ${debs})
set(ENV{PATH} "${path}")
foreach(package libhalvane-dev halvane)
  execute_process(COMMAND dpkg-query --admindir=${admin} --show --showformat=\${Status} ${package}
                  OUTPUT_VARIABLE status)
  if(NOT status STREQUAL "install ok installed")
    message(FATAL_ERROR "${package} is '${status}' after dpkg --install")
  endif()
endforeach()

file(READ ${root}/usr/share/man/man1/halvane.1.gz header LIMIT 8 HEX)
if(NOT header STREQUAL "1f8b080000000000")
  message(FATAL_ERROR "halvane.1.gz is not gzip without a name and a time stamp (header ${header})")
endif()
execute_process(COMMAND gzip -dc ${root}/usr/share/man/man1/halvane.1.gz OUTPUT_VARIABLE page)
file(READ ${BUILD}/docs/halvane.1 built)
if(NOT page STREQUAL built)
  message(FATAL_ERROR "halvane.1.gz does not hold the manual page ${BUILD}/docs/halvane.1")
endif()
file(READ ${root}/usr/${LIBDIR}/pkgconfig/halvane.pc pc)
expect_contains("halvane.pc" "${pc}" "prefix=/usr\n")
expect_contains("halvane.pc" "${pc}" "libdir=\${prefix}/${LIBDIR}\n")

set(ENV{LD_LIBRARY_PATH} ${root}/usr/${LIBDIR})
execute_process(COMMAND ${root}/usr/bin/halvane --version OUTPUT_VARIABLE version RESULT_VARIABLE result)
if(NOT result EQUAL 0 OR NOT version MATCHES "^halvane [0-9]+\\.[0-9]+\n$")
  message(FATAL_ERROR "halvane --version from the package said '${version}' (exit ${result})")
endif()
run(${root}/usr/bin/halvane render --out ${WORK}/gallery.png)
expect_png(${WORK}/gallery.png)

set(consumer ${SOURCE}/tests/package/consumer)
run(${CMAKE_COMMAND} -S ${consumer} -B ${WORK}/consumer -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${root}/usr)
run(${CMAKE_COMMAND} --build ${WORK}/consumer -j ${JOBS})
run(${WORK}/consumer/consumer ${WORK}/form.png)
expect_png(${WORK}/form.png)

# pkg-config: the package's files with their prefix moved to where dpkg put them.
find_program(pkg_config pkg-config)
if(pkg_config)
  file(GLOB pcs ${root}/usr/${LIBDIR}/pkgconfig/*.pc)
  foreach(pc ${pcs})
    file(READ ${pc} text)
    string(REPLACE "prefix=/usr\n" "prefix=${root}/usr\n" text "${text}")
    get_filename_component(name ${pc} NAME)
    file(WRITE ${WORK}/pkgconfig/${name} "${text}")
  endforeach()
  set(ENV{PKG_CONFIG_PATH} ${WORK}/pkgconfig)
  build_with_pkg_config(${consumer} ${WORK}/pkg-config-consumer)
  run(${WORK}/pkg-config-consumer ${WORK}/pkg-config-form.png)
  expect_png(${WORK}/pkg-config-form.png)
endif()
