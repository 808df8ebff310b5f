// (standard_view)
#include "support/Expectations.h"
