// (online_view)
#include "support/Expectations.h"
