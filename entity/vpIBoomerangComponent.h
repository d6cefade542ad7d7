#pragma once
// Mini-game pieces: a piece has a home position and a solved state.
#include <cstdint>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "entity/vpIMouseOverComponent.h"

class vpIBoomerangComponent : public vpIMouseOverComponent {
 public:
  using vpIMouseOverComponent::vpIMouseOverComponent;
  ~vpIBoomerangComponent() override;

  // The mini-game logic's four option bytes.
  virtual void SetOptions(const uint8_t* optionBytes);
  // A piece without a puzzle rule of its own holds no work.
  virtual bool IsSolved();
  virtual void Solve();
  virtual void Reset();

  // Through the owner entity's sprite component; both bounds inclusive.
  bool IsNearHome(int toleranceX, int toleranceY) const;
  void MoveToHome();
  void SaveHome(EngineString& text) const;
  void LoadHome(EngineString& text);

  vpPoint home;
  uint32_t options = 0;
};
