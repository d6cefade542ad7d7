/*
 * Resolves a variable in a fixed order: the index operator's result if there is one, else the
 * entry found in the map, else the map's time for "seconds". A stored variable of that name
 * therefore hides the time.
 */
#include "effects/vpCOperandVariable.h"

#include "effects/vpCOperator.h"
#include "effects/vpCVariableMap.h"
#include "platform/vpCPlatformPF.h"

// The same fold of the x 65599 hash as the date-time seed's.
uint32_t VariableIdHash(const EngineString& name) { return vpCPlatformPF::HashDateTimeText(name.ToStd()); }

vpCOperandVariable::vpCOperandVariable(const EngineString& name, std::unique_ptr<vpCOperator> index)
    : variableId(VariableIdHash(name)), indexOperator(std::move(index)) {}

vpCOperandVariable::vpCOperandVariable(uint32_t id) : variableId(id) {}

vpCOperandVariable::~vpCOperandVariable() = default;

// The result is borrowed, not owned by the caller, and is null when nothing matches. The time
// operand is reused, so a later call overwrites its value.
vpCOperand* vpCOperandVariable::Evaluate(vpCVariableMap* variables) {
  if (indexOperator) {
    indexOperator->Evaluate(variables);
    return indexOperator->A ? indexOperator->A->Evaluate(variables) : nullptr;
  }
  if (!variables) return nullptr;
  if (vpCOperand* found = variables->Find(variableId)) return found;
  static const uint32_t seconds = VariableIdHash("seconds");
  if (variableId != seconds) return nullptr;
  if (!timeOperand) timeOperand = std::make_unique<vpCOperandReal>();
  timeOperand->value = float(variables->time);
  return timeOperand.get();
}
