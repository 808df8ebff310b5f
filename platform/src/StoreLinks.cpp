#include "StoreLinks.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "StoreErrors.h"
#include "StoreFolders.h"
#include "StoreNames.h"

namespace platform::store {

namespace {

// The text of link `link` of `folder`; false (errno set) where it cannot be
// read, EINVAL where it is no link or none of ours.
bool linkText(int folder, const std::string& link, std::string& text) {
    char buffer[kMaxEntryName + 1];
    const ssize_t length = readlinkat(folder, link.c_str(), buffer, sizeof buffer);
    if (length < 0) return false;
    if (static_cast<std::size_t>(length) > kMaxEntryName) {
        errno = EINVAL;
        return false;
    }
    text.assign(buffer, static_cast<std::size_t>(length));
    return true;
}

// A key's folder named by the text of its link in `folder`, where that text
// names a key `name` matches: Found; Missing where there is no link or the
// key it names is no longer there (left by a deletion that ended early);
// Failed where it cannot be read, with errno EINVAL where what stands there
// is none of ours.
Look followLink(int folder, const std::string& name, std::string& onDisk) {
    const Fd links = openFolder(folder, kLinksName);
    if (!links && (errno == ENOTDIR || errno == ELOOP)) errno = EINVAL;
    std::string target;
    if (!links || !linkText(links.get(), linkName(name), target)) {
        return errno == ENOENT ? Look::Missing : Look::Failed;
    }
    std::string linked;
    if (!nameOf(target, kKeyPrefix, linked) || !sameName(linked, name)) {
        errno = EINVAL;
        return Look::Failed;
    }
    const Look look = kindOf(folder, target, true);
    if (look == Look::Found) onDisk = target;
    return look;
}

// Every key below `folder` given its link; a folder that cannot be looked
// through fails it, lest the store be taken for one whose keys all have
// theirs. Of two keys made by hand whose names differ only in case, the one
// linked first keeps the link, the other is found under its own name only;
// so are keys nested deeper than the store goes (kMaxDepth), which no call
// can reach anyway.
LONG linkKeysBelow(const Folder& folder, int depth) {
    if (depth > kMaxDepth) return ERROR_SUCCESS;
    std::vector<std::pair<std::string, std::string>> keys;
    if (!entries(folder.fd.get(), kKeyPrefix, true, keys)) return failed(errno, folder.path);
    for (const auto& key : keys) {
        bool otherCase = false;
        const LONG linked = makeLink(folder, key.second, &otherCase);
        if (linked != ERROR_SUCCESS) return linked;
        Folder inner;
        if (!enter(folder, key.second, inner)) {
            if (errno == ENOTDIR || errno == ELOOP) continue;  // no folder now: no key
            return failedOn(folder.path, key.second);
        }
        const LONG below = linkKeysBelow(inner, depth + 1);
        if (below != ERROR_SUCCESS) return below;
    }
    return ERROR_SUCCESS;
}

}  // namespace

LONG makeLink(const Folder& folder, const std::string& entry, bool* otherCase) {
    std::string name;
    if (!nameOf(entry, kKeyPrefix, name)) return ERROR_INVALID_PARAMETER;
    Folder links;
    LONG result = makeFolder(folder, kLinksName);
    if (result == ERROR_SUCCESS && !enter(folder, kLinksName, links)) {
        result = failedOn(folder.path, kLinksName);
    }
    if (result != ERROR_SUCCESS) return result;
    const std::string link = linkName(name);
    const int at = links.fd.get();
    for (int tries = 0; tries < 3; ++tries) {
        if (symlinkat(entry.c_str(), at, link.c_str()) == 0) return ERROR_SUCCESS;
        if (errno != EEXIST) return failedOn(links.path, link);
        std::string text;
        if (!linkText(at, link, text)) {
            if (errno == ENOENT) continue;  // removed meanwhile
            if (errno != EINVAL) return failedOn(links.path, link);
            return failed(ERROR_CANTWRITE, links.path + "/" + link, "not a link (a file or a folder is in the way)");
        }
        if (text == entry) return ERROR_SUCCESS;
        std::string other;
        const Look key = nameOf(text, kKeyPrefix, other) && sameName(other, name)
                             ? kindOf(folder.fd.get(), text, true)
                             : Look::Missing;
        if (key == Look::Failed) return failedOn(folder.path, text);
        if (key == Look::Found) {
            if (otherCase != nullptr) {
                *otherCase = true;
                return ERROR_SUCCESS;
            }
            return failed(ERROR_CANTWRITE, folder.path + "/" + entry, ("the key is there as " + text).c_str());
        }
        unlinkat(at, link.c_str(), 0);  // it leads nowhere, or is none of ours: left by a deletion that ended early
    }
    return failed(ERROR_CANTWRITE, links.path + "/" + link, "changed by another writer meanwhile");
}

void removeLink(int folder, const std::string& entry) {
    std::string name;
    std::string text;
    const Fd links = openFolder(folder, kLinksName);
    if (!links || !nameOf(entry, kKeyPrefix, name)) return;
    const std::string link = linkName(name);
    if (linkText(links.get(), link, text) && text == entry) unlinkat(links.get(), link.c_str(), 0);
}

Look findKey(int folder, const std::string& name, bool linked, std::string& onDisk) {
    const std::string exact = kKeyPrefix + encode(name);
    const Look look = kindOf(folder, exact, true);
    if (look != Look::Missing) {
        onDisk = exact;
        return look;
    }
    if (linked) {
        const Look followed = followLink(folder, name, onDisk);
        if (followed != Look::Failed || errno != EINVAL) return followed;
    }
    // A store whose keys may lack their links, or a link that is none of
    // ours: every entry is looked at.
    return findListed(folder, kKeyPrefix, true, name, onDisk);
}

LONG linkEveryKey(const Folder& store) {
    std::vector<Entry> all;
    if (!listing(store.fd.get(), all)) return failed(errno, store.path);
    for (const Entry& entry : all) {
        if (!startsWith(entry.name, "HKEY_")) continue;
        Folder root;
        if (!enter(store, entry.name, root)) {
            if (errno == ENOTDIR || errno == ELOOP) continue;  // no root's folder
            return failedOn(store.path, entry.name);
        }
        const LONG linked = linkKeysBelow(root, 0);
        if (linked != ERROR_SUCCESS) return linked;
    }
    return ERROR_SUCCESS;
}

}  // namespace platform::store
