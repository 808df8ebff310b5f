// Analog-input block: output slots.
#include "support/Expectations.h"
