// The totalizer views slots.
#include "support/Expectations.h"
