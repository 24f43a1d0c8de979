# The umbrella header names every public header but the window screens' own, so that
# <halvane/Halvane.h> brings every control and class a consumer may meet. Run with cmake -P and
# INCLUDE, the include folder.
file(GLOB_RECURSE headers RELATIVE ${INCLUDE} ${INCLUDE}/halvane/*.h)
file(READ ${INCLUDE}/halvane/Halvane.h umbrella)
set(missing)
foreach(header ${headers})
  if(header STREQUAL "halvane/Halvane.h" OR header MATCHES "^halvane/screen/" AND NOT header MATCHES "^halvane/screen/headless/")
    continue()
  endif()
  string(FIND "${umbrella}" "#include <${header}>" at)
  if(at EQUAL -1)
    list(APPEND missing ${header})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " missing)
  message(FATAL_ERROR "<halvane/Halvane.h> does not include:\n  ${missing}")
endif()
