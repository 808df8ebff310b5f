// The configuration items: inline.
#include "support/Expectations.h"
