// (collections)
#include "support/Expectations.h"
