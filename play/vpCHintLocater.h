#pragma once
// Picks something useful to do in the current layer when the hint button is pressed and
// sends a trail from the button to it. One per scene, made by the level logic and
// published in vpNGlobals::hintLocater while the scene exists. Until the hints are built
// it finds nothing.
class vpCGUI;
class vpCEntityManager;
class vpCWindow;

class vpCHintLocater {
 public:
  vpCHintLocater(vpCGUI* gui, vpCEntityManager* manager);
  virtual ~vpCHintLocater();
  vpCHintLocater(const vpCHintLocater&) = delete;
  vpCHintLocater& operator=(const vpCHintLocater&) = delete;

  // False when there is nothing to show.
  bool Locate(vpCWindow* hintButton);
  void Update(int elapsedMs);
  // A layer was entered: the trail starts over, hidden.
  void ResetTrail();

 protected:
  vpCGUI* m_gui;                // borrowed, may be null
  vpCEntityManager* m_manager;  // the owner
};
