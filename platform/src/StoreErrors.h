// What a failed call of the registry store reports: its error code, and why
// it failed, for the report.
#pragma once

#include <string>
#include <string_view>

#include "platform/Win32.h"

namespace platform::store {

// Why the current call failed, for the report ("" while nothing did).
std::string& failureReason();
// The failure of a file-system call on `path`, with its cause kept for the
// report; errno is left as it was, for callers that tell causes apart.
LONG failed(int error, const std::string& path);
// The failure that errno tells of, of a call on entry `name` of `folder`:
// errno is read before anything else is done.
LONG failedOn(std::string_view folder, std::string_view name);
LONG failed(LONG code, const std::string& path, const char* why);

}  // namespace platform::store
