#pragma once
// The demo screen's flight of a found thing: a golden trail flies from one place to
// another along a hook path, as a found item flies to its list, and bursts into a sparkle
// where it lands. Its effects come from the particle sprite pool and go back to it.
#include <memory>

#include "core/vpPoint.h"

class vpCHookPath;
class vpIEmptySprite;
class vpIParticleSprite;

class vpCDemoEffectFlight {
 public:
  static constexpr float kFlightMs = 1100.0f;

  // The effects hang under the parent sprite, over what it shows.
  explicit vpCDemoEffectFlight(std::shared_ptr<vpIEmptySprite> parent);
  ~vpCDemoEffectFlight();

  // A flight under way is dropped for the new one.
  void Start(const vpPoint& from, const vpPoint& to);
  void Update(int ms);
  bool IsFlying() const { return m_trail != nullptr; }
  bool IsSparkling() const { return m_sparkle != nullptr; }

 private:
  std::shared_ptr<vpIParticleSprite> Show(const char* script, const vpPoint& at);
  void Drop(std::shared_ptr<vpIParticleSprite>& effect);

  std::shared_ptr<vpIEmptySprite> m_parent;
  std::shared_ptr<vpIParticleSprite> m_trail;
  std::shared_ptr<vpIParticleSprite> m_sparkle;
  std::unique_ptr<vpCHookPath> m_path;
  vpPoint m_target;
};
