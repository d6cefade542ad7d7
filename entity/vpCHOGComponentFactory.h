#pragma once
// The game's component factory: every component class of the scenes.
#include "entity/vpIComponentFactory.h"

class vpCHOGComponentFactory : public vpIComponentFactory {
 public:
  vpCHOGComponentFactory() = default;
  ~vpCHOGComponentFactory() override;
  void RegisterComponents() override;
};
