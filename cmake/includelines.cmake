# cmake -DFOLDER=<dir> [-DSTANDARD_ONLY=ON] [-DCONFINED=<folder>/ -DCONFINED_TO=<file>]
#       -P includelines.cmake
# Fails on an include line of FOLDER's sources that climbs out through "..",
# past the include path; with STANDARD_ONLY, also on a header in angle
# brackets that is not the standard library's (those have no directory and
# no extension) nor the compiler's own vector instructions (<emmintrin.h>),
# which are as pure as the language, nor the C headers a C interface needs;
# with CONFINED, also on a header of that folder included by any source but
# CONFINED_TO.
file(GLOB_RECURSE sources ${FOLDER}/*.h ${FOLDER}/*.cpp)
set(wrong "")
foreach(source IN LISTS sources)
  file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include")
  foreach(line IN LISTS includes)
    if(line MATCHES "\\.\\./" OR (STANDARD_ONLY AND line MATCHES "<[^>]*[./]" AND NOT line MATCHES "<([a-z]+intrin|stddef|stdint)\\.h>"))
      list(APPEND wrong "${source}: ${line}")
    endif()
    cmake_path(GET source FILENAME name)
    if(CONFINED AND NOT name STREQUAL CONFINED_TO AND line MATCHES "[\"<]${CONFINED}")
      list(APPEND wrong "${source}: ${line}")
    endif()
  endforeach()
endforeach()
if(wrong)
  list(JOIN wrong "\n" lines)
  message(FATAL_ERROR "Includes against the layers:\n${lines}")
endif()
