#pragma once
// Picks something useful to do in the current layer when the hint button is pressed and
// sends a particle trail from the button to it. It remembers what it has pointed at, so
// that repeated hints point at different things, and starts over once everything useful
// has been shown; with nothing useful left it shows "nothingToDoHere" in the hint
// dialogue. One per scene, made by the level logic and published in
// vpNGlobals::hintLocater while the scene exists.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "play/vpCHOGEntityActions.h"

class vpCEntityLayer;
class vpCEntityManager;
class vpCGUI;
class vpCHOGEntity;
class vpCWindow;
class vpIParticleSprite;
class vpIPath;

class vpCHintLocater {
 public:
  // A useful entity not pointed at yet; it is then remembered as shown.
  class FncLocate : public vpCHOGEntityActions::Predicate {
   public:
    FncLocate(vpCHintLocater* locater, vpCGUI* display) : m_locater(locater), m_display(display) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    vpCHintLocater* m_locater;
    [[maybe_unused]] vpCGUI* m_display;
  };

  vpCHintLocater(vpCGUI* display, vpCEntityManager* manager);
  virtual ~vpCHintLocater();
  vpCHintLocater(const vpCHintLocater&) = delete;
  vpCHintLocater& operator=(const vpCHintLocater&) = delete;

  // False when there is nothing to show (then the hint dialogue says so).
  bool Locate(vpCWindow* hintButton);
  void Update(int elapsedMs);
  // A layer was entered: the trail's effect starts over, hidden.
  void ResetTrail();

  // Something the player can usefully do now: a listed item usable in the act, an
  // unfound difference, the next dot, an instant tool, or else a sub-scene that holds an
  // item or a lock the player can use.
  bool IsUseful(vpCHOGEntity* entity) const;
  bool IsUsefulSubScene(vpCHOGEntity* entity) const;
  // Where the trail ends: the shown animation, else the picture, else (0, 0).
  static vpPoint TargetPoint(vpCHOGEntity* target);
  void AttachTrail(vpCEntityLayer* layer);

  bool active = false;
  std::shared_ptr<vpIParticleSprite> trailSprite;  // from the pool, once a hint has flown
  vpCEntityManager* levelLogic;                    // the owner
  vpCGUI* display;                                 // borrowed, may be null
  std::vector<vpCHOGEntity*> alreadyShown;
  std::unique_ptr<vpIPath> path;
};
