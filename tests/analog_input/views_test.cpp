// Analog-input block: views slots.
#include "support/Expectations.h"
