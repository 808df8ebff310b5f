// The totalizer value slots.
#include "support/Expectations.h"
