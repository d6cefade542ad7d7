/*
 * Stores operands by id, with a fallback to a parent map for reading; Set writes to this map
 * alone.
 */
#include "effects/vpCVariableMap.h"

#include <initializer_list>

vpCVariableMap::~vpCVariableMap() = default;

// Looks one level up only, not at the parent's own parent. The map keeps ownership, so the pointer
// is invalid once Set replaces that id.
vpCOperand* vpCVariableMap::Find(uint32_t id) const {
  for (const vpCVariableMap* map : {this, static_cast<const vpCVariableMap*>(parent)}) {
    if (!map) continue;
    auto it = map->variables.find(id);
    if (it != map->variables.end()) return it->second.get();
  }
  return nullptr;
}

void vpCVariableMap::Set(uint32_t id, std::unique_ptr<vpCOperand> operand) {
  variables[id] = std::move(operand);
}
