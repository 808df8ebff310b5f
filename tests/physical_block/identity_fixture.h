// The item fixture for the physical block's identity, version and diagnostic items.
#pragma once

#include "support/ItemFixture.h"

namespace identity_test {

using IdentityTest = ItemTest;

}  // namespace identity_test
