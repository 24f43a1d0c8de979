# Builds and runs the consumer (consumer/) the way an application would use Halvane, then checks
# that it wrote a PNG file. Run with cmake -P and:
#   MODE       find_package: installs the build to a prefix and builds the consumer and the
#              examples with find_package(Halvane); pkg-config: installs and compiles the consumer
#              with the flags pkg-config gives; subdirectory: builds the consumer with the source
#              tree added as a subproject, GoogleTest and Google Benchmark made unfindable
#   SOURCE     the project's source folder
#   BUILD      the project's build folder (find_package, pkg-config)
#   LIBDIR     its CMAKE_INSTALL_LIBDIR, where the library and its package files are installed
#   WORK       an empty folder to work in
#   CXX        the C++ compiler
#   JOBS       parallel build jobs
cmake_minimum_required(VERSION 3.25)

include(${CMAKE_CURRENT_LIST_DIR}/Steps.cmake)

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(consumer ${SOURCE}/tests/package/consumer)
set(prefix ${WORK}/prefix)
if(MODE STREQUAL "find_package" OR MODE STREQUAL "pkg-config")
  run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
endif()

if(MODE STREQUAL "find_package")
  run(${CMAKE_COMMAND} -S ${consumer} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${CXX} -DCMAKE_PREFIX_PATH=${prefix})
  run(${CMAKE_COMMAND} --build ${WORK}/build -j ${JOBS})
  set(program ${WORK}/build/consumer)
  # The examples build against the installed package as well.
  run(${CMAKE_COMMAND} -S ${SOURCE}/examples -B ${WORK}/examples -DCMAKE_CXX_COMPILER=${CXX}
      -DCMAKE_PREFIX_PATH=${prefix})
  run(${CMAKE_COMMAND} --build ${WORK}/examples -j ${JOBS})
elseif(MODE STREQUAL "pkg-config")
  set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
  set(program ${WORK}/consumer)
  build_with_pkg_config(${consumer} ${program})
elseif(MODE STREQUAL "subdirectory")
  run(${CMAKE_COMMAND} -S ${consumer} -B ${WORK}/build -DCMAKE_CXX_COMPILER=${CXX} -DHALVANE_SOURCE=${SOURCE}
      -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON)
  run(${CMAKE_COMMAND} --build ${WORK}/build -j ${JOBS} --target consumer)
  set(program ${WORK}/build/consumer)
else()
  message(FATAL_ERROR "unknown MODE '${MODE}'")
endif()

run(${program} ${WORK}/form.png)
expect_png(${WORK}/form.png)
