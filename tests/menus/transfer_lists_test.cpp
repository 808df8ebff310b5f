// (transfer_lists)
#include "support/Expectations.h"
