# Fails when a binary the build made (tool, plug-in, runtime library, test and
# benchmark programs) carries an empty or relative run-path entry.
# Run with -DBINARIES=<file naming one binary a line> [-DREADELF=<readelf>].
include(${CMAKE_CURRENT_LIST_DIR}/RunPaths.cmake)
file(STRINGS ${BINARIES} binaries)
foreach(binary ${binaries})
  if(NOT EXISTS ${binary})
    message(FATAL_ERROR "not built: ${binary}")
  endif()
endforeach()
dtm_check_run_paths("${READELF}" ${binaries})
list(LENGTH binaries count)
message(STATUS "${count} binaries: every run-path entry is absolute or relative to $ORIGIN")
