#include "items/analog_input/Functions.h"
