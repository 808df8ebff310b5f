// Names on disk of the registry store's keys, values, links and temporary
// entries. Letters, digits, blank, "_" and "-" stand as they are, every other
// byte as %XX, so that "." never starts a name and "/" never occurs: no key
// or value name can reach outside its key.
#pragma once

#include <cstddef>
#include <string>

namespace platform::store {

// In a root's or a key's folder.
constexpr const char* kKeyPrefix = "k.";
constexpr const char* kValuePrefix = "v.";
// The folder, beside a folder's keys, of their links: one for each key,
// named after the key's name in lower case, whose text is the key's own
// entry, so that a key is found in any case by one look, however many keys
// its folder holds. No name encode() writes starts with ".", so it is never
// taken for a key or a value.
constexpr const char* kLinksName = ".links";

// In the store's own folder, beside the roots' folders: the store's lock,
// which also holds the queue of the writers waiting for it.
constexpr const char* kLockName = "lock";
// The folder of every temporary entry. The store has it once every key has
// its link (see kLinksName); a store made before has neither until a writer
// adds them.
constexpr const char* kAsideName = "aside";

// In the folder aside. Each name carries the user who made the entry (who
// kept it, for kLeftPrefix), then that process and a count of its own:
// <prefix><uid>.<pid>.<n>.
constexpr const char* kTempPrefix = "tmp.";     // a value being written
constexpr const char* kStagingPrefix = "new.";  // a key built aside; its kLiveName is locked while live
constexpr const char* kAwayPrefix = "del.";     // a key renamed away to be deleted
constexpr const char* kLeftPrefix = "left.";    // not ours, found where ours should be, and kept
// The lock file inside a key built aside. No name encode() writes starts
// with ".", so it is never taken for a key or a value.
constexpr const char* kLiveName = ".live";

constexpr std::size_t kMaxEntryName = 255;

std::string encode(const std::string& name);
// The name `encoded` stands for; false where it is not a name as encode() writes it.
bool decode(const std::string& encoded, std::string& name);
// `name` with ASCII letters in lower case: names match without regard to ASCII case.
std::string folded(const std::string& name);
// Whether two names match, without regard to ASCII case.
bool sameName(const std::string& a, const std::string& b);
// Whether `name` fits one entry of a folder once encoded and prefixed.
bool fitsEntry(const std::string& name);
bool startsWith(const std::string& text, const char* prefix);
// The name of the link of the key named `name` in the folder of links (see kLinksName).
std::string linkName(const std::string& name);
// The name stored in entry `onDisk`, where it carries `prefix` and the rest
// is as encode() writes it.
bool nameOf(const std::string& onDisk, const char* prefix, std::string& name);
// Whether `encoded` is a name as encode() writes it, told without decoding it.
bool isEncoded(const char* encoded);

// A fresh name for a temporary entry of this user and process.
std::string temporaryName(const char* prefix);
// Whether temporary entry `name` carries `prefix` and names this user as its maker.
bool ofThisUser(const std::string& name, const char* prefix);

}  // namespace platform::store
