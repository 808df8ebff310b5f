// (online_profile)
#include "support/Expectations.h"
