// Keys built aside: a key that RegCreateKeyExA makes is built in a folder of
// its own in the store's folder aside, with the keys it makes above it, and
// put into place in one rename when the handle that made it is closed, so
// that other processes see it whole, values and all, or not at all.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "StoreEntries.h"
#include "StoreFolders.h"
#include "StoreWalk.h"
#include "platform/Win32.h"

namespace platform::store {

// One key being built aside, in the store whose folder is `store`. `top` is
// the first key that did not exist; `staging` stands for it and holds the
// keys below it that the call made. Held open, so that what is written into
// it and its placing happen where it was made, whatever links are put on the
// way meanwhile; `live` holds the lock that marks it as live.
struct Pending {
    FolderId store;
    HKEY root;
    std::vector<std::string> top;
    Folder above;            // the folder that holds `folder`
    std::string folderName;  // `folder`'s name in `above`
    Folder folder;           // where `top` goes, as `entry`
    std::string entry;
    Folder aside;
    std::string stagingName;  // in `aside`
    Folder staging;
    Fd live;
};

// Makes a key built aside in `aside`, open as `staging`, named there
// `name`, and locked as live while `live` stays open. The caller holds the
// store's lock, so no clean-up sees it before it is locked.
LONG makeStaging(const Folder& aside, std::string& name, Folder& staging, Fd& live);
// Makes key `name` in the folder of a key being built aside, where nobody
// else sees it, with its link, open as `key`.
LONG makeKeyAside(const Folder& parent, const std::string& name, Folder& key);

// The keys this process is building aside, by the number of the handle
// that made them.
class PendingKeys {
public:
    uint64_t add(Pending pending);
    const Pending* find(uint64_t id) const;
    // The key being built aside in `store` whose first key is `path`'s first `length` names.
    const Pending* top(const FolderId& store, HKEY root, const std::vector<std::string>& path,
                       std::size_t length) const;
    // The number of the key being built aside in `store` whose first key is `path`; 0 where none.
    uint64_t idOfTop(const FolderId& store, HKEY root, const std::vector<std::string>& path) const;
    // Whether a key being built aside in `store` lies right below key `path`.
    bool anyBelow(const FolderId& store, HKEY root, const std::vector<std::string>& path) const;
    // The folders of all of them, which the clean-up passes over.
    std::vector<FolderId> folders() const;
    // Drops a key built aside.
    void discard(uint64_t id);
    // Puts a key built aside into place (see place()). The caller holds the
    // store's lock, so nobody deletes the key or makes it anew while ours
    // is merged in. `linked` says whether every key of the store has its link.
    // `beforePlacing` runs once the key is checked, before it is put in
    // place, which it may refuse with a failure.
    LONG publish(uint64_t id, bool linked, const std::function<LONG()>& beforePlacing);

private:
    std::map<uint64_t, Pending> keys_;
    uint64_t counter_ = 0;
};

}  // namespace platform::store
