# Runs Doxygen over the public headers with every undocumented declaration reported, and fails
# on any warning: each file, class, member, free function, constant and type of a public header
# is documented. Run with cmake -P and DOXYGEN, DOXYFILE, OUTPUT.
file(REMOVE_RECURSE ${OUTPUT})
file(MAKE_DIRECTORY ${OUTPUT})
execute_process(COMMAND ${DOXYGEN} ${DOXYFILE} RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "doxygen failed:\n${out}")
endif()
file(STRINGS ${OUTPUT}/warnings.txt warnings)
list(REMOVE_ITEM warnings "")
if(warnings)
  list(REMOVE_DUPLICATES warnings)
  list(JOIN warnings "\n" warnings)
  message(FATAL_ERROR "public headers with documentation faults:\n${warnings}")
endif()
