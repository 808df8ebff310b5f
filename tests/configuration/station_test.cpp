// The configuration items: station.
#include "support/Expectations.h"
