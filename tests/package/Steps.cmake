# Steps shared by the scripts that build and run consumers of the library.

# Runs a command; its output is shown only when it fails, and then the script stops.
function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT result EQUAL 0)
    string(JOIN " " command ${ARGN})
    message(FATAL_ERROR "${command}\nfailed (${result}):\n${out}")
  endif()
endfunction()

function(expect_png path)
  if(NOT EXISTS ${path})
    message(FATAL_ERROR "${path} was not written")
  endif()
  file(READ ${path} signature LIMIT 8 HEX)
  if(NOT signature STREQUAL "89504e470d0a1a0a")
    message(FATAL_ERROR "${path} is not a PNG file")
  endif()
endfunction()

# Compiles and links the consumer's main.cpp into program with the flags pkg-config gives for
# halvane (from the PKG_CONFIG_PATH the caller set), warnings as errors.
function(build_with_pkg_config consumer program)
  execute_process(COMMAND pkg-config --cflags --libs halvane RESULT_VARIABLE result OUTPUT_VARIABLE flags
                  ERROR_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "pkg-config --cflags --libs halvane failed:\n${flags}")
  endif()
  separate_arguments(flags UNIX_COMMAND "${flags}")
  run(${CXX} -std=c++20 -Wall -Wextra -Wpedantic -Werror ${consumer}/main.cpp -o ${program} ${flags})
endfunction()
