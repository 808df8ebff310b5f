// What the build knows of itself, for --version.
#pragma once

namespace cli {

extern const char* const kVersion;  // the project's version
extern const char* const kCommit;   // the commit built from ("" when not known)

}  // namespace cli
