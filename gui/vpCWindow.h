#pragma once
// The base of every window: the root window, layout elements, menus and the scene window.
// A window owns its children (kept sorted by layer) and an empty sprite that hangs under
// its parent's sprite, so the sprite tree follows the window tree.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "gui/LayoutLanguage.h"

class fncButtonAction;
class vpCFadePanel;
class vpCWindowAnimation;
class vpIEmptySprite;

class vpCWindow {
 public:
  explicit vpCWindow(bool blocksInput);

  virtual void Update(int ms);
  virtual void SetPosition(const vpPoint& p);
  virtual bool IsRadio() { return false; }
  virtual void SetAction(fncButtonAction* newAction) { action = newAction; }
  virtual void Configure(LayoutPropertyMap& properties);
  virtual ~vpCWindow();
  virtual bool OnPointerDown(const vpPoint& p);
  virtual bool OnPointerMove(const vpPoint& p);
  virtual bool OnTap(const vpPoint& p, int kind, int count);
  virtual bool OnDragBegin(const vpPoint& p);
  virtual bool OnDragMove(const vpPoint& p);
  virtual bool OnDragEnd(const vpPoint& p);
  virtual bool OnGestureBegin();
  virtual bool OnGesture(const vpPoint& centreDelta, float distanceDelta);
  virtual bool OnGestureEnd();

  void SetName(const EngineString& newName) { name = newName; }
  EngineString GetName() const { return name; }
  vpPoint GetPosition() const { return position; }
  vpPoint GetScreenPosition() const;
  std::shared_ptr<vpIEmptySprite> GetSprite() const { return sprite; }

  static void SetParent(vpCWindow* child, vpCWindow* newParent);
  static void AttachChild(vpCWindow* parent, vpCWindow* child);
  static void RemoveChild(vpCWindow* parent, vpCWindow* child);
  void SortChildren();
  void SetLayer(int n);
  vpCWindow* FindChildByName(const EngineString& wanted);
  vpCWindow* FindTopModalDescendant();
  void DeleteAllChildren();
  // Sets width and height and stretches an existing fade panel to them.
  void SetSize(int newWidth, int newHeight);

  vpCWindowAnimation* StartScaleAnimation(float start);
  vpCWindowAnimation* StartRotationAnimation(float start);
  vpCWindowAnimation* StartVerticalMoveAnimation(float start);

  void AddFadePanel(int percent, bool topScreen, float depth);

  // Pointer dispatch, top-most visible window first (called on the root window).
  bool DispatchPointerDown(const vpPoint& p);
  bool DispatchPointerMove(const vpPoint& p);
  bool DispatchTap(const vpPoint& p, int kind, int count);
  bool DispatchDragBegin(const vpPoint& p);
  bool DispatchDragMove(const vpPoint& p);
  bool DispatchDragEnd(const vpPoint& p);
  bool DispatchGestureBegin();
  bool DispatchGesture(const vpPoint& centreDelta, float distanceDelta);
  bool DispatchGestureEnd();

  // The close pass: deletes children marked closePending (those waiting for the fade
  // only once it covers the screen), restarting after every deletion.
  void ClosePendingChildren();

  // Hidden itself or through any sprite above it.
  bool IsHiddenWithParents() const;
  // Expires when the window is deleted; handlers may delete windows during a dispatch.
  std::weak_ptr<int> GetLifeToken() const { return m_alive; }

  vpPoint position;
  int32_t width = 0;
  int32_t height = 0;
  bool blocksInput;
  EngineString name;
  std::vector<vpCWindow*> children;
  fncButtonAction* action = nullptr;
  vpCWindow* parent = nullptr;
  vpCFadePanel* fadePanel = nullptr;
  std::shared_ptr<vpIEmptySprite> sprite;
  bool closePending = false;
  bool closeAfterFade = false;
  int32_t fadeAlphaPercentage = 0;
  int32_t layer = 0;
  std::unique_ptr<vpCWindowAnimation> scaleAnimation;
  std::unique_ptr<vpCWindowAnimation> rotationAnimation;
  std::unique_ptr<vpCWindowAnimation> xAnimation;
  std::unique_ptr<vpCWindowAnimation> yAnimation;

 private:
  template <typename Call, typename Handler>
  bool Dispatch(Call call, Handler handler);

  std::shared_ptr<int> m_alive = std::make_shared<int>(0);
};
