// Transducer block 1: tests to come.
#include "support/Expectations.h"
