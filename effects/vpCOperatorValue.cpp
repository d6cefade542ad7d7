/*
 * Copies the incoming value into A; when there is none, SetA keeps the earlier one.
 */
#include "effects/vpCOperatorValue.h"

#include "effects/vpCVariableMap.h"

void vpCOperatorValue::Evaluate(vpCVariableMap* variables) { SetA(NextValueOrB(variables)); }
