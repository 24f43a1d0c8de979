# Makes the Debian packages with cpack and checks them without installing anything on the
# machine: their names, contents and dependencies through dpkg-deb, and, unpacked with dpkg -x
# into a folder of their own, that the program runs and that an application builds with
# find_package against the unpacked library package. Run with cmake -P and:
#   SOURCE, BUILD, WORK, CXX, JOBS as for Consume.cmake; CPACK the cpack program
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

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

set(root ${WORK}/root)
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
  run(dpkg -x ${deb} ${root})
endforeach()

foreach(part libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev libgif-dev)
  expect_contains("libhalvane-dev's Depends" "${depends_libhalvane-dev}" ${part})
endforeach()
foreach(part libfreetype6 libfontconfig1 libpng16 libjpeg libgif fonts-dejavu-core)
  expect_contains("halvane's Depends" "${depends_halvane}" ${part})
endforeach()
foreach(part ./usr/include/halvane/Halvane.h ./usr/lib/libhalvane.a ./usr/lib/cmake/Halvane/HalvaneConfig.cmake
             ./usr/lib/pkgconfig/halvane.pc)
  expect_contains("libhalvane-dev" "${contents_libhalvane-dev}" ${part})
endforeach()
foreach(part ./usr/bin/halvane ./usr/share/man/man1/halvane.1)
  expect_contains("halvane" "${contents_halvane}" ${part})
endforeach()
file(READ ${root}/usr/lib/pkgconfig/halvane.pc pc)
expect_contains("halvane.pc" "${pc}" "prefix=/usr\n")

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
