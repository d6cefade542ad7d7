#pragma once
// The common interface of every sprite kind, and the game's sprite tree: raw, non-owning
// parent and child links over the engine's sprite nodes. Sprites are owned through
// shared pointers by their users; the tree owns nothing.
#include <memory>
#include <vector>

#include "core/vpPoint.h"

class TSprite;
class vpIColour;
class vpIEmptySprite;
class vpISprite;
class vpITextSprite;
class vpIAnimatingSprite;
class vpIParticleSprite;

class vpISpriteBase {
 public:
  vpISpriteBase* parent = nullptr;
  std::vector<vpISpriteBase*> children;

  virtual void SetScale(float s) = 0;
  virtual float GetScale() = 0;
  virtual unsigned GetHeight() = 0;
  virtual unsigned GetWidth() = 0;
  virtual void SetPosition(const vpPoint& p) = 0;
  virtual vpPoint GetPosition() = 0;
  virtual vpPoint GetScreenPosition() = 0;
  virtual void SetColour(std::shared_ptr<vpIColour> colour) = 0;
  virtual void SetVisible(bool visible) = 0;
  // Two-screen layouts only; no effect on this platform.
  virtual void MoveToTopScreen() {}
  virtual bool IsOnTopScreen() { return false; }
  virtual void SetStereoDepth(float) {}
  virtual float GetStereoDepth() { return 0.0f; }
  virtual void SetLayer(int layer) = 0;
  virtual ~vpISpriteBase();
  virtual void SetActive(bool) {}
  virtual void Update(int) {}
  virtual void Draw() {}
  virtual void AttachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite>) {}
  virtual void AttachParticleSprite(std::shared_ptr<vpIParticleSprite>) {}
  virtual void AttachTextSprite(std::shared_ptr<vpITextSprite>) {}
  virtual void AttachImageSprite(std::shared_ptr<vpISprite>) {}
  virtual void AttachEmptySprite(std::shared_ptr<vpIEmptySprite>) {}
  virtual void DetachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite>) {}
  virtual void DetachParticleSprite(std::shared_ptr<vpIParticleSprite>) {}
  virtual void DetachTextSprite(std::shared_ptr<vpITextSprite>) {}
  virtual void DetachImageSprite(std::shared_ptr<vpISprite>) {}
  virtual void DetachEmptySprite(std::shared_ptr<vpIEmptySprite>) {}
  virtual bool IsVisible() = 0;
  // Turning; the empty and the image sprite give it an effect (radians).
  virtual void SetRotation(float) {}
  // The engine node this sprite draws with (null before it has one).
  virtual std::shared_ptr<TSprite> GetEngineNode() const { return nullptr; }

  // Moves the child under this sprite (out of any old parent), listed last.
  void AddChild(std::shared_ptr<vpIEmptySprite> child);
  void AddChild(std::shared_ptr<vpISprite> child);
  void AddChild(std::shared_ptr<vpITextSprite> child);
  void AddChild(std::shared_ptr<vpIParticleSprite> child);
  void AddChild(std::shared_ptr<vpIAnimatingSprite> child);
  static void RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIEmptySprite> child);
  static void RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpISprite> child);
  static void RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpITextSprite> child);
  static void RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIParticleSprite> child);
  static void RemoveChild(vpISpriteBase* parent, std::shared_ptr<vpIAnimatingSprite> child);

  bool IsVisibleWithParents();
  void SetActiveRecursive(bool active);
  void UpdateRecursive(int elapsedMs);

  // The screen-position rule every adapter shares: the node's matrix times its engine
  // ancestors', leaving out the two topmost (the display's top sprite and the root
  // window's sprite), so the result is in scene units from the scene centre.
  static vpPoint ScreenPositionOf(const TSprite* node);

 protected:
  // Links the child in the game tree; the caller then attaches the engine nodes.
  void LinkChild(vpISpriteBase* child);
  static void UnlinkChild(vpISpriteBase* parent, vpISpriteBase* child);
};
