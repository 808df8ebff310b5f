// Names on disk of the registry store's keys, values and temporary entries.
// Letters, digits, blank, "_" and "-" stand as they are, every other byte as
// %XX, so that "." never starts a name and "/" never occurs: no key or value
// name can reach outside its key.
#pragma once

#include <cstddef>
#include <string>

namespace platform::store {

constexpr const char* kKeyPrefix = "k.";
constexpr const char* kValuePrefix = "v.";
// Temporary files and keys renamed away for deletion.
constexpr const char* kTempPrefix = "tmp.";
// Keys being built aside until the handle that made them is closed.
constexpr const char* kStagingPrefix = "new.";
// The lock file inside a key built aside, which its writer holds while it
// lives. No name encode() writes starts with ".", so it is never taken for a
// key or a value.
constexpr const char* kLiveName = ".live";
constexpr std::size_t kMaxEntryName = 255;

std::string encode(const std::string& name);
// The name `encoded` stands for; false where it is not a name as encode() writes it.
bool decode(const std::string& encoded, std::string& name);
// Whether two names match, without regard to ASCII case.
bool sameName(const std::string& a, const std::string& b);
// Whether `name` fits one entry of a folder once encoded and prefixed.
bool fitsEntry(const std::string& name);
bool startsWith(const std::string& text, const char* prefix);

}  // namespace platform::store
