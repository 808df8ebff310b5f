# Installs the build into a fresh prefix and runs the installed dtmhost from
# there: it must open the installed plug-in with the installed runtime
# library, not those of the build tree, and the headers must be in place, as
# must the JSON reference where the tool looks for it. No installed binary may
# search the current folder for libraries.
# Run with -DBUILD=<build dir> -DPREFIX=<folder to install into>, the install
# folders -DBINDIR=, -DLIBDIR=, -DINCLUDEDIR= (relative to the prefix), the
# documentation folder relative to the tool's -DBIN_TO_DOC= and [-DREADELF=].
include(${CMAKE_CURRENT_LIST_DIR}/RunPaths.cmake)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE failed OUTPUT_VARIABLE log ERROR_VARIABLE log)
if(failed)
  message(FATAL_ERROR "cmake --install failed:\n${log}")
endif()
set(plugin ${PREFIX}/${LIBDIR}/NQZKVPB15300201.so)
foreach(file ${PREFIX}/${BINDIR}/dtmhost ${plugin} ${PREFIX}/${LIBDIR}/libddrt.so
             ${PREFIX}/${INCLUDEDIR}/dtm/Exports.h ${PREFIX}/${INCLUDEDIR}/ddrt/Objects.h
             ${PREFIX}/${BINDIR}/${BIN_TO_DOC}/dtmhost-json.md)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E env --unset=DTM_PLUGIN --unset=LD_LIBRARY_PATH
                        ${PREFIX}/${BINDIR}/dtmhost info
  RESULT_VARIABLE failed OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(failed)
  message(FATAL_ERROR "the installed dtmhost failed (${failed}):\n${out}${err}")
endif()
string(FIND "${out}" "module path:            ${plugin}\n" at)
if(at LESS 0)
  message(FATAL_ERROR "the installed dtmhost did not open the installed plug-in ${plugin}:\n${out}")
endif()
# The installed tool's help names the installed JSON reference.
execute_process(COMMAND ${PREFIX}/${BINDIR}/dtmhost --help OUTPUT_VARIABLE help RESULT_VARIABLE failed)
get_filename_component(reference "${PREFIX}/${BINDIR}/${BIN_TO_DOC}/dtmhost-json.md" REALPATH)
string(FIND "${help}" "\nJSON REFERENCE\n  ${reference}\n" at)
if(failed OR at LESS 0)
  message(FATAL_ERROR "the installed dtmhost's help does not name ${reference}:\n${help}")
endif()
# Both programs take the runtime library from the prefix.
foreach(binary ${PREFIX}/${BINDIR}/dtmhost ${plugin})
  execute_process(COMMAND ldd ${binary} OUTPUT_VARIABLE libraries RESULT_VARIABLE failed)
  # "\tlibddrt.so => /some path/libddrt.so (0x...)": the path may hold spaces.
  string(REGEX MATCH "libddrt\\.so => ([^\n]*) \\(0x[0-9a-f]+\\)" found "${libraries}")
  get_filename_component(taken "${CMAKE_MATCH_1}" REALPATH)
  get_filename_component(installed "${PREFIX}/${LIBDIR}/libddrt.so" REALPATH)
  if(NOT taken STREQUAL installed)
    message(FATAL_ERROR "${binary} does not take the installed runtime library: ${found}")
  endif()
endforeach()
# Every ELF file installed, whatever its folder.
file(GLOB_RECURSE installed_files ${PREFIX}/*)
set(binaries "")
foreach(file ${installed_files})
  file(READ ${file} magic LIMIT 4 HEX)
  if(magic STREQUAL "7f454c46")
    list(APPEND binaries ${file})
  endif()
endforeach()
dtm_check_run_paths("${READELF}" ${binaries})
file(REMOVE_RECURSE ${PREFIX})
message(STATUS "installed into ${PREFIX}; the installed dtmhost opens the installed plug-in")
