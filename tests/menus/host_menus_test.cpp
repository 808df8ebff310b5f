// (host_menus)
#include "support/Expectations.h"
