#pragma once
// What the components of a scene tell its level logic, which implements this and is kept
// in vpNGlobals::componentEvents while its scene lives; the components know nothing above
// entity/.
class vpIComponentEvents {
 public:
  virtual ~vpIComponentEvents() = default;
  // A map marker showed the waiting scene's panel instead of travelling.
  virtual void OnMapInfoShown() = 0;
  // A piece's or a lock's collect animation started: the scene takes no clicks or drags
  // until it has played.
  virtual void OnCollectAnimationStarted() = 0;
};
