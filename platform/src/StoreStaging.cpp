#include "StoreStaging.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "StoreErrors.h"
#include "StoreLinks.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

bool samePath(const std::vector<std::string>& a, const std::vector<std::string>& b, std::size_t length) {
    if (a.size() != length || b.size() < length) return false;
    for (std::size_t i = 0; i < length; ++i) {
        if (!sameName(a[i], b[i])) return false;
    }
    return true;
}

LONG place(const Folder& ours, const Folder& from, const std::string& oursName, const Folder& folder,
           const std::string& entry, bool linked, const Folder& aside);

// Merges our key `ours` into theirs, entry `there` of `folder`: each of our
// values replaces theirs of the same name (in any case) in one exchange, and
// our subkeys are put in place alike. Their key keeps all its values
// throughout, each theirs or ours.
LONG merge(const Folder& ours, const Folder& folder, const std::string& there, bool linked, const Folder& aside) {
    Folder target;
    if (!enter(folder, there, target)) return failedOn(folder.path, there);
    std::vector<std::pair<std::string, std::string>> found;
    if (!entries(ours.fd.get(), kValuePrefix, false, found)) return failed(errno, ours.path);
    for (const auto& value : found) {
        const Fd held(openat(ours.fd.get(), value.second.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!held) return failedOn(ours.path, value.second);
        std::string theirs;
        const Look look = findValue(target.fd.get(), value.first, theirs);
        if (look == Look::Failed) return failed(errno, target.path);
        if (look == Look::Missing) {
            theirs = value.second;
            if (anyEntry(target.fd.get(), theirs)) {
                return failed(ERROR_CANTWRITE, target.path + "/" + theirs,
                              "not a value file (a folder or a link is in the way)");
            }
        }
        bool replaced = false;
        const LONG put = putInPlace(ours, value.second, held.get(), target, theirs, true, replaced, aside);
        if (put != ERROR_SUCCESS) return put;
        // Theirs, now in our folder, goes with it; a folder swapped in there meanwhile is a stranger's, kept.
        if (replaced && unlinkat(ours.fd.get(), value.second.c_str(), 0) != 0 && errno == EISDIR) {
            std::string ignored;
            keepAside(ours, value.second, aside, ignored);
        }
    }
    if (!entries(ours.fd.get(), kKeyPrefix, true, found)) return failed(errno, ours.path);
    for (const auto& key : found) {
        Folder sub;
        if (!enter(ours, key.second, sub)) return failedOn(ours.path, key.second);
        const LONG placed = place(sub, ours, key.second, target, key.second, linked, aside);
        if (placed != ERROR_SUCCESS) return placed;
    }
    syncFolder(target.fd.get());
    return ERROR_SUCCESS;
}

// Puts our key `ours` (entry `oursName` of `from`), a folder nobody else
// uses, into `folder` as `entry`. Where no key of that name is there, its
// link is made and one rename puts it in place whole. Where someone else made
// one meanwhile, ours is merged into it.
LONG place(const Folder& ours, const Folder& from, const std::string& oursName, const Folder& folder,
           const std::string& entry, bool linked, const Folder& aside) {
    std::string name;
    nameOf(entry, kKeyPrefix, name);
    std::string there;
    Look look = findKey(folder.fd.get(), name, linked, there);
    if (look == Look::Missing) {
        const LONG linkMade = makeLink(folder, entry);
        if (linkMade != ERROR_SUCCESS) return linkMade;
        bool replaced = false;
        const LONG put = putInPlace(from, oursName, ours.fd.get(), folder, entry, false, replaced, aside);
        if (put == ERROR_SUCCESS) return ERROR_SUCCESS;
        // Something of that name may have appeared since we looked: a key, to
        // merge with, or something in the way.
        look = findKey(folder.fd.get(), name, linked, there);
        if (look != Look::Found) {
            const bool inTheWay = anyEntry(folder.fd.get(), entry);
            removeLink(folder.fd.get(), entry);
            if (!inTheWay) return put;
            return failed(ERROR_CANTWRITE, folder.path + "/" + entry, "not a key folder (a file or a link is in the way)");
        }
        failureReason().clear();
    }
    if (look == Look::Failed) return failed(errno, folder.path);
    return merge(ours, folder, there, linked, aside);
}

}  // namespace

LONG makeStaging(const Folder& aside, std::string& name, Folder& staging, Fd& live) {
    for (;;) {
        name = temporaryName(kStagingPrefix);
        if (mkdirat(aside.fd.get(), name.c_str(), 0755) == 0) break;
        if (errno != EEXIST) return failedOn(aside.path, name);
    }
    const LONG result = enter(aside, name, staging) ? markLive(staging, live) : failedOn(aside.path, name);
    if (result != ERROR_SUCCESS) {
        if (staging.fd) removeFolder(aside.fd.get(), name, staging.fd.get());
        live.reset();
    }
    return result;
}

LONG makeKeyAside(const Folder& parent, const std::string& name, Folder& key) {
    const std::string entry = kKeyPrefix + encode(name);
    if (mkdirat(parent.fd.get(), entry.c_str(), 0755) != 0) return failedOn(parent.path, entry);
    LONG result = makeLink(parent, entry);
    if (result == ERROR_SUCCESS && !enter(parent, entry, key)) result = failedOn(parent.path, entry);
    if (result != ERROR_SUCCESS) {
        removeTree(parent.fd.get(), entry);
        removeLink(parent.fd.get(), entry);
    }
    return result;
}

uint64_t PendingKeys::add(Pending pending) {
    const uint64_t id = ++counter_;
    keys_.emplace(id, std::move(pending));
    return id;
}

const Pending* PendingKeys::top(const FolderId& store, HKEY root, const std::vector<std::string>& path,
                                std::size_t length) const {
    for (const auto& entry : keys_) {
        const Pending& pending = entry.second;
        if (pending.store == store && pending.root == root && samePath(pending.top, path, length)) return &pending;
    }
    return nullptr;
}

uint64_t PendingKeys::idOfTop(const FolderId& store, HKEY root, const std::vector<std::string>& path) const {
    const Pending* pending = top(store, root, path, path.size());
    for (const auto& entry : keys_) {
        if (&entry.second == pending) return entry.first;
    }
    return 0;
}

bool PendingKeys::anyBelow(const FolderId& store, HKEY root, const std::vector<std::string>& path) const {
    for (const auto& entry : keys_) {
        const Pending& pending = entry.second;
        if (pending.store == store && pending.root == root && pending.top.size() == path.size() + 1 &&
            samePath(std::vector<std::string>(pending.top.begin(), pending.top.end() - 1), path, path.size())) {
            return true;
        }
    }
    return false;
}

std::vector<FolderId> PendingKeys::folders() const {
    std::vector<FolderId> ids;
    for (const auto& entry : keys_) {
        FolderId id{};
        if (idOf(entry.second.staging.fd.get(), id)) ids.push_back(id);
    }
    return ids;
}

void PendingKeys::discard(uint64_t id) {
    auto it = keys_.find(id);
    if (it == keys_.end()) return;
    const Pending& pending = it->second;
    removeFolder(pending.aside.fd.get(), pending.stagingName, pending.staging.fd.get());
    keys_.erase(it);
}

const Pending* PendingKeys::find(uint64_t id) const {
    const auto it = keys_.find(id);
    return it == keys_.end() ? nullptr : &it->second;
}

LONG PendingKeys::publish(uint64_t id, bool linked, const std::function<LONG()>& beforePlacing) {
    auto it = keys_.find(id);
    if (it == keys_.end()) return ERROR_SUCCESS;  // deleted before it appeared
    Pending& pending = it->second;
    syncFolder(pending.staging.fd.get());
    // The key it goes into deleted or replaced meanwhile by another process:
    // nothing to put it into. Ours gone from its place, or a look that
    // fails: the call fails, naming it.
    const Look parent = isEntry(pending.above.fd.get(), pending.folderName, pending.folder.fd.get());
    LONG code = parent == Look::Missing  ? ERROR_KEY_DELETED
                : parent == Look::Failed ? failed(errno, pending.folder.path)
                                         : ERROR_SUCCESS;
    const Look ours =
        code == ERROR_SUCCESS ? isEntry(pending.aside.fd.get(), pending.stagingName, pending.staging.fd.get()) : Look::Found;
    if (ours == Look::Failed) code = failed(errno, pending.staging.path);
    if (ours == Look::Missing) {
        code = failed(ERROR_CANTWRITE, pending.staging.path, "the key built aside is gone (removed or replaced meanwhile)");
    }
    // No key in place keeps a lock file. Under the store's lock no clean-up
    // runs meanwhile, and one after an interrupted placing finds ours
    // without it. Closed first: NFS keeps a file removed while open under
    // another name.
    if (code == ERROR_SUCCESS) {
        pending.live.reset();
        if (unlinkat(pending.staging.fd.get(), kLiveName, 0) != 0 && errno != ENOENT) {
            code = failedOn(pending.staging.path, kLiveName);
        }
    }
    if (code == ERROR_SUCCESS) code = beforePlacing();
    if (code != ERROR_SUCCESS) {
        discard(id);
        return code;
    }
    const LONG placed =
        place(pending.staging, pending.aside, pending.stagingName, pending.folder, pending.entry, linked, pending.aside);
    if (placed != ERROR_SUCCESS) {
        discard(id);
        return placed;
    }
    // Merged: what is left of ours are the folders of keys someone else made.
    removeFolder(pending.aside.fd.get(), pending.stagingName, pending.staging.fd.get());
    syncFolder(pending.folder.fd.get());
    keys_.erase(it);
    return ERROR_SUCCESS;
}

}  // namespace platform::store
