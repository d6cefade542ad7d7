#pragma once
// The variables an operator chain works against, by variable id, and the context of its
// evaluation: the time, where an expiry is flagged, whether particles may be made.
#include <cstdint>
#include <map>
#include <memory>

#include "effects/vpCOperand.h"

class vpCVariableMap {
 public:
  virtual ~vpCVariableMap();

  // The variable in these variables, else in the parent's; null when neither has it.
  vpCOperand* Find(uint32_t id) const;
  // Takes the operand, replacing what the id held.
  void Set(uint32_t id, std::unique_ptr<vpCOperand> operand);

  vpCVariableMap* parent = nullptr;
  uint32_t reserved = 0;
  uint32_t time = 0;
  bool* expired = nullptr;
  bool creationAllowed = true;
  std::map<uint32_t, std::unique_ptr<vpCOperand>> variables;
};
