// The totalizer header slots.
#include "support/Expectations.h"
