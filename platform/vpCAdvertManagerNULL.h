#pragma once
// The advert service of a game without adverts: always idle.
#include <cstdint>

#include "platform/vpIAdvertManager.h"

class vpCAdvertManagerNULL : public vpIAdvertManager {
 public:
  vpCAdvertManagerNULL() = default;
  void ReservedNoArg() override;
  void Update(unsigned elapsedMs) override;
  bool IsActive() const override { return m_state != 0; }
  uint32_t GetState() const { return m_state; }

 private:
  uint32_t m_state = 0;  // 0: idle; nothing changes it
};
