// Analog-input block: records slots.
#include "support/Expectations.h"
