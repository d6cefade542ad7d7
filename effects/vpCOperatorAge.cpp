#include "effects/vpCOperatorAge.h"

#include "effects/vpCOperandReal.h"
#include "effects/vpCVariableMap.h"

void vpCOperatorAge::Evaluate(vpCVariableMap* variables) {
  delete A;
  A = new vpCOperandReal(variables ? float(variables->time) : 0.0f);
}
