// Variable dependency sets, handed to the host once per variable.
#include "calc/AttributeCalculation.h"

void CAttributeCalculation::buildVariableDependencies() {}
