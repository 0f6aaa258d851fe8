# Fails when a source includes a header by a path that climbs out of its own
# folder ("../"): that would reach past the include roots the libraries hand
# to each other, and so past the layers.
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/src/*.h ${ROOT}/src/*.cpp ${ROOT}/src/*.inc)
set(bad "")
foreach(f ${files})
  file(STRINGS ${ROOT}/${f} incs REGEX "^#include \"[^\"]*\\.\\./")
  foreach(i ${incs})
    string(APPEND bad "\n  ${f}: ${i}")
  endforeach()
endforeach()
list(LENGTH files n)
if(n LESS 100)
  message(FATAL_ERROR "sources not found under ${ROOT}/src")
endif()
if(bad)
  message(FATAL_ERROR "Includes climbing out of their folder:${bad}")
endif()
