// (dialogs)
#include "support/Expectations.h"
