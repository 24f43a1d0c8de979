# Font matches kept between processes go to the build tree, so that no test, example or package
# check of the suite reads or fills the user's own cache.
set(HALVANE_TEST_ENVIRONMENT "XDG_CACHE_HOME=${PROJECT_BINARY_DIR}/test-cache")

# Compile options shared by every target of the project.
function(halvane_options target)
  # -Woverloaded-virtual: a method that hides a virtual one of its base (as TForm's pointer
  # input once hid the mouse handlers) stops ported classes that override and call it.
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic $<$<COMPILE_LANGUAGE:CXX>:-Woverloaded-virtual>)
  # GCC 12 at -O3 reports overlapping copies inside std::string concatenation that cannot
  # happen (its bug 105651); the warning would otherwise fail every optimised -Werror build.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_GREATER_EQUAL 12
     AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(HALVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(HALVANE_SANITIZE OR HALVANE_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    # The sanitizers' checks change what GCC's flow analysis sees inside the standard headers
    # (std::regex, vector::resize after a subtraction), and it reports sizes and uninitialised
    # reads that the plain build, built from the same code, shows cannot happen.
    if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
      target_compile_options(${target} PRIVATE -Wno-error=maybe-uninitialized -Wno-error=stringop-overflow)
    endif()
    target_link_options(${target} PRIVATE -fsanitize=address,undefined -fno-sanitize-recover=all)
  endif()
  if(HALVANE_FUZZ)
    # Coverage for libFuzzer's guidance in everything it runs; only the targets link its main.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# A libFuzzer executable of the given sources, linked with the whole library.
function(halvane_fuzz name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE halvane)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz ${PROJECT_SOURCE_DIR}/tools/halvane
                                             ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE HALVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  halvane_options(${name})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
endfunction()

# One part of the library: an object library of every .cpp in the calling folder, or in the
# FOLDERS given below it (subfolders included), so that the layers build and test on their own
# and `halvane` gathers them into one library.
function(halvane_module name)
  cmake_parse_arguments(ARG "" "" "FOLDERS;DEPENDS" ${ARGN})
  if(NOT ARG_FOLDERS)
    set(ARG_FOLDERS .)
  endif()
  set(sources)
  foreach(folder ${ARG_FOLDERS})
    file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${folder_sources})
  endforeach()
  if(NOT sources)
    # A folder with nothing to compile yet still carries its include paths and dependencies.
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src
                                                 ${PROJECT_BINARY_DIR}/generated)
    if(ARG_DEPENDS)
      target_link_libraries(${name} INTERFACE ${ARG_DEPENDS})
    endif()
    return()
  endif()
  add_library(${name} OBJECT ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/include ${PROJECT_SOURCE_DIR}/src
                                             ${PROJECT_BINARY_DIR}/generated)
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  if(ARG_DEPENDS)
    target_link_libraries(${name} PUBLIC ${ARG_DEPENDS})
  endif()
  halvane_options(${name})
endfunction()

# A GoogleTest executable of every .cpp in the calling folder (not its subfolders), linked
# with the given modules.
function(halvane_test name)
  cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_MODULES} GTest::gtest GTest::gtest_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE HALVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                             HALVANE_BINARY_DIR="${PROJECT_BINARY_DIR}")
  halvane_options(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "${HALVANE_TEST_ENVIRONMENT}")
endfunction()

# A Google Benchmark executable of every .cpp in the calling folder.
function(halvane_bench name)
  cmake_parse_arguments(ARG "" "" "MODULES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_MODULES} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/bench ${PROJECT_SOURCE_DIR}/src)
  target_compile_definitions(${name} PRIVATE HALVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  halvane_options(${name})
endfunction()

# Adds every folder below the calling one that has a CMakeLists.txt of its own, except those
# that are projects of their own (a consumer that a test builds separately).
function(halvane_add_subfolders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt)
  list(SORT lists)
  foreach(list_file ${lists})
    file(STRINGS ${list_file} own_project REGEX "^project\\(")
    if(own_project)
      continue()
    endif()
    get_filename_component(dir ${list_file} DIRECTORY)
    add_subdirectory(${dir})
  endforeach()
endfunction()

# The product library: every module's objects in one static library.
function(halvane_library name)
  set(objects)
  foreach(module ${ARGN})
    get_target_property(type ${module} TYPE)
    if(type STREQUAL "OBJECT_LIBRARY")
      list(APPEND objects $<TARGET_OBJECTS:${module}>)
    endif()
  endforeach()
  # Static unless BUILD_SHARED_LIBS asks for a shared one; its interface is the public headers
  # alone (halvane_public_library), so that no internal header reaches a consumer.
  add_library(${name} ${objects})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  target_link_libraries(${name} PUBLIC Freetype::Freetype Fontconfig::Fontconfig PNG::PNG ZLIB::ZLIB JPEG::JPEG GIF::GIF)
  halvane_options(${name})
  halvane_public_library(${name} halvane)
endfunction()
