/*
 * Blends between timed keys. Operands arrive in a set order: the time operand, the value of a
 * first key at 0 ms, then a time and a value in turn. An appended operator becomes the last key's
 * sub, or joins the chain when that key has one or there are no keys. Evaluation reads the time,
 * finds the keys around it and blends their values into A.
 */
#include "effects/vpCOperatorFade.h"

#include <algorithm>

#include "effects/vpCOperand.h"
#include "effects/vpCVariableMap.h"

bool vpCOperatorFade::AddOperand(std::unique_ptr<vpCOperand>& operand) {
  if (!operand) return false;
  if (!timeOperand) {
    timeOperand = Translate(std::move(operand));
    return true;
  }
  if (keys.empty()) {
    keys.push_back(Key{0, Translate(std::move(operand)), nullptr});
    return true;
  }
  Key& last = keys.back();
  // The sub-operator has first claim; only what its chain refuses reaches this key or starts
  // another.
  if (last.sub && last.sub->AddOperand(operand)) return true;
  if (last.value) {
    // A time, in whole milliseconds, starting the next key.
    const float ms = operand->GetValue();
    operand.reset();
    // Limited before the cast, as converting a float beyond int32_t's range is undefined. The cast
    // drops fractions: 1500.7 becomes 1500.
    keys.push_back(Key{ms >= 2.0e9f    ? 2000000000
                       : ms <= -2.0e9f ? -2000000000
                                       : int32_t(ms),
                       nullptr, nullptr});
    return true;
  }
  last.value = Translate(std::move(operand));
  return true;
}

void vpCOperatorFade::Append(std::unique_ptr<vpCOperator> op) {
  if (!op) return;
  if (!keys.empty() && !keys.back().sub) {
    keys.back().sub = std::move(op);
    return;
  }
  vpCOperator::Append(std::move(op));
}

void vpCOperatorFade::Evaluate(vpCVariableMap* variables) {
  if (!timeOperand || keys.empty()) return;
  vpCOperand* timeValue = timeOperand->Evaluate(variables);
  const float time = timeValue ? timeValue->GetValue() : 0.0f;
  auto valueOf = [variables](Key& key) -> vpCOperand* {
    // A sub-operator's result takes precedence over the key's own value.
    if (key.sub) {
      key.sub->Evaluate(variables);
      return key.sub->A.get();
    }
    return key.value ? key.value->Evaluate(variables) : nullptr;
  };
  // The last key at or before the time, and the one after it.
  size_t before = 0;
  while (before + 1 < keys.size() && float(keys[before + 1].timeMs) <= time) ++before;
  // At the last key this equals before, and the value is held instead of blended.
  const size_t after = std::min(before + 1, keys.size() - 1);
  vpCOperand* from = valueOf(keys[before]);
  vpCOperand* to = valueOf(keys[after]);
  if (!from) return;
  if (!to || after == before) {
    SetA(from);
    return;
  }
  const float span = float(keys[after].timeMs - keys[before].timeMs);
  // Keys at 1000 and 3000 ms read at 1500 give 500 / 2000 = 0.25. Keys sharing one time give 1,
  // which avoids a division by zero.
  const float fraction = span > 0.0f ? std::min(1.0f, (time - float(keys[before].timeMs)) / span) : 1.0f;
  from->Lerp(fraction, to, A);
}
