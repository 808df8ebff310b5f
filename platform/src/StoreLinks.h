// The links beside the registry store's keys (see kLinksName): each key's
// folder "k.<name>" has, in the folder of links beside it, a link "<name in
// lower case>" whose text is the folder's name. It is made before the key is
// put in place and removed after the key is gone, so that a key never lacks
// its link; a link whose key is gone (after an interrupted deletion) leads
// nowhere, which tells that there is no such key, and is replaced when the
// key is made anew.
#pragma once

#include <string>

#include "StoreWalk.h"

namespace platform::store {

// Makes the link of the key folder `entry` of `folder` (and the folder of
// links where missing), where it is missing or leads nowhere. Where it leads
// to another key of the same name in another case, that key is there already:
// the call fails, or, with `otherCase`, says so there and succeeds.
LONG makeLink(const Folder& folder, const std::string& entry, bool* otherCase = nullptr);
// Removes the link of the key folder `entry` of `folder`, where it leads there.
void removeLink(int folder, const std::string& entry);
// The folder of key `name` (any ASCII case) in `folder`, as named on disk.
// With `linked`, every key there has its link, so that one look at it finds
// the key or tells that there is none.
Look findKey(int folder, const std::string& name, bool linked, std::string& onDisk);
// Gives every key below the store's folder its link: a store made before
// links were kept gets them once, from the first writer that needs its
// folder aside.
LONG linkEveryKey(const Folder& store);

}  // namespace platform::store
