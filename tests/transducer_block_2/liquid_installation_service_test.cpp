// Transducer block 2: tests to come.
#include "support/Expectations.h"
