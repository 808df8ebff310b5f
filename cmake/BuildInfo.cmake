# Writes the tool's build information: the project's version and the commit
# the sources come from, when they are a git checkout (with "-modified" when
# the work tree differs from it). The file is rewritten only when it changes.
# Run with -DSOURCE=<source dir> -DOUT=<file> -DVERSION=<version>.
set(commit "")
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} rev-parse --short=12 HEAD
    OUTPUT_VARIABLE commit RESULT_VARIABLE failed OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(failed)
    set(commit "")
  else()
    execute_process(COMMAND ${GIT_EXECUTABLE} -C ${SOURCE} diff --quiet HEAD --
      RESULT_VARIABLE modified OUTPUT_QUIET ERROR_QUIET)
    if(modified)
      string(APPEND commit "-modified")
    endif()
  endif()
endif()
file(CONFIGURE OUTPUT ${OUT} CONTENT [[
// Made by the build: the tool's version and the commit it was built from.
#include "BuildInfo.h"

namespace cli {

const char* const kVersion = "@VERSION@";
const char* const kCommit = "@commit@";

}  // namespace cli
]] @ONLY)
