#pragma once
// An action a component runs with a name; the lock component awards its prize through the
// one in vpNGlobals::lockCollectAction.
#include "engine/EngineString.h"

class vpIFnrComponentAction {
 public:
  virtual ~vpIFnrComponentAction() = default;
  virtual void operator()(const EngineString& name) = 0;
};
