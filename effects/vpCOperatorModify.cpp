/*
 * Assigns to the variable found under this operator's id; an unknown id ends the evaluation before
 * next is run. Once there is a next operator, B is not considered, whether or not a value came
 * back.
 */
#include "effects/vpCOperatorModify.h"

#include "effects/vpCOperatorExpire.h"
#include "effects/vpCOperatorParticleCreate.h"
#include "effects/vpCVariableMap.h"

bool vpCOperatorModify::AddOperand(std::unique_ptr<vpCOperand>&) { return false; }

void vpCOperatorModify::Evaluate(vpCVariableMap* variables) {
  if (!variables) return;
  vpCOperand* target = variables->Find(id);
  if (!target) return;
  if (next) {
    // An operator that leaves its A empty can stand for a variable through its id. Expire and
    // create operators also leave A empty, but they act by side effect, so they are excluded from
    // that lookup.
    if (vpCOperand* value = NextValue(variables)) {
      target->Assign(value);
    } else if (!next->A && next->GetTypeID() != vpCOperatorExpire::StaticTypeID() &&
               next->GetTypeID() != vpCOperatorParticleCreate::StaticTypeID()) {
      if (vpCOperand* named = variables->Find(next->id)) target->Assign(named);
    }
    return;
  }
  if (B) {
    if (vpCOperand* value = B->Evaluate(variables)) target->Assign(value);
  } else {
    SetA(target);
  }
}
