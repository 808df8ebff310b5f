// The totalizer control slots.
#include "support/Expectations.h"
