#pragma once
// The one concrete entity class; made only by the entity factory.
#include "entity/vpIEntity.h"

class vpCHOGEntity : public vpIEntity {
 public:
  vpCHOGEntity() = default;
  ~vpCHOGEntity() override;
};
