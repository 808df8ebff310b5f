// Analog-input block: header slots.
#include "support/Expectations.h"
