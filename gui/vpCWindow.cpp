/*
 * Implements the base window: a tree in which each window owns its children and mirrors their
 * links in a parallel sprite tree. Update runs down the tree, advancing the animations and then
 * the children, while pointer events go through Dispatch from the highest layer downwards until a
 * handler returns true. Handlers may delete windows in the middle of an event, so Dispatch watches
 * life tokens instead of relying on raw pointers. Windows marked closePending stay alive until
 * ClosePendingChildren runs, which the window manager calls after the update walk.
 */
#include "gui/vpCWindow.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "gui/vpCFadePanel.h"
#include "gui/vpCWindowAnimation.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpCEmptySpritePF.h"
#include "platform/vpISprite.h"
#include "platform/vpNScreenInfo.h"

vpCWindow::vpCWindow(bool blocks) : blocksInput(blocks) {
  sprite = MakeEmptySprite();
  sprite->Create();
}

// The life token goes first, so a dispatch still running on this window sees it as gone. The
// children and the link to the parent are undone while the sprite still exists, because both steps
// detach sprites.
vpCWindow::~vpCWindow() {
  m_alive.reset();
  DeleteAllChildren();
  if (parent) RemoveChild(parent, this);
  // Deferred attaches of or into this window must not outlive it.
  if (vpNGlobals::windowManager) vpNGlobals::windowManager->ForgetWindow(this);
  scaleAnimation.reset();
  rotationAnimation.reset();
  xAnimation.reset();
  yAnimation.reset();
  sprite.reset();
}

namespace {
// Advances one animation and hands its value on; true while it goes on.
template <typename Apply>
void ServeAnimation(std::unique_ptr<vpCWindowAnimation>& animation, int ms, Apply apply) {
  // The value is applied before the finished test, so the last step still puts the final value in
  // place. An animation that was never given a target has duration 0 and ends at the first update
  // with its start value.
  if (!animation) return;
  const float value = animation->Advance(static_cast<uint32_t>(ms < 0 ? 0 : ms));
  apply(value);
  if (animation->IsFinished()) animation.reset();
}
}  // namespace

void vpCWindow::Update(int ms) {
  ServeAnimation(scaleAnimation, ms, [this](float v) { sprite->SetScale(v); });
  ServeAnimation(rotationAnimation, ms, [this](float v) { sprite->SetRotation(v); });
  // The x and y tracks each change one coordinate and read the other from position, so both can
  // run in the same update. Fractions are cut off: 12.9 becomes 12.
  ServeAnimation(xAnimation, ms,
                 [this](float v) { SetPosition(vpPoint(static_cast<int32_t>(v), position.y)); });
  ServeAnimation(yAnimation, ms,
                 [this](float v) { SetPosition(vpPoint(position.x, static_cast<int32_t>(v))); });
  // The busy pass defers every attach and close, so the list holds still here.
  for (size_t i = 0; i < children.size(); ++i) children[i]->Update(ms);
}

void vpCWindow::SetPosition(const vpPoint& p) {
  sprite->SetPosition(p);
  position = p;
}

vpPoint vpCWindow::GetScreenPosition() const { return sprite->GetScreenPosition(); }

// An existing fade panel follows the new size; one added later takes the size from AddFadePanel.
void vpCWindow::SetSize(int newWidth, int newHeight) {
  width = newWidth;
  height = newHeight;
  if (fadePanel && fadePanel->image) {
    fadePanel->image->SetWidth(width);
    fadePanel->image->SetHeight(height);
  }
}

void vpCWindow::Configure(LayoutPropertyMap& properties) {
  SetName(LayoutGetText(properties, "name"));
  int x = LayoutGetIntInRange(properties, "xPos", 0, -kLayoutPositionLimit, kLayoutPositionLimit);
  int y = LayoutGetIntInRange(properties, "yPos", 0, -kLayoutPositionLimit, kLayoutPositionLimit);
  const EngineString alignment = LayoutGetText(properties, "alignment").ToLower();
  // For these two alignments yPos counts from a screen edge. With a scene 768 high, yPos -20 and
  // "screenbottom" give -20 + 384 = 364, and "screentop" gives -20 - 384 = -404.
  if (alignment == "screenbottom" || alignment == "screentop") {
    int sceneW = 0, sceneH = 0;
    vpNScreenInfo::GetSceneSize(sceneW, sceneH);
    y += (alignment == "screenbottom") ? (sceneH >> 1) : -(sceneH >> 1);
  }
  SetPosition(vpPoint(x, y));
  // A width set before Configure wins, and the layout's height is then ignored as well. The size
  // must be settled before the fade panel below, which is stretched to it.
  if (width == 0)
    SetSize(LayoutGetIntInRange(properties, "width", 0, 0, kLayoutSizeLimit),
            LayoutGetIntInRange(properties, "height", 0, 0, kLayoutSizeLimit));
  const int fade = LayoutGetInt(properties, "fadeAlphaPercentage");
  if (fade >= 1) {
    const bool top = LayoutGetInt(properties, "topScreen") != 0;
    const float depth =
        static_cast<float>(LayoutGetIntInRange(properties, "stereoDepthPercent", 0, -100, 100) / 100.0);
    AddFadePanel(fade, top, depth);
  }
  // Scale is a percentage: 150 gives 1.5. A missing or zero value leaves the sprite's scale alone.
  const int scale = LayoutGetIntInRange(properties, "scale", 0, 0, kLayoutScaleLimit);
  if (scale >= 1) sprite->SetScale(static_cast<float>(scale / 100.0));
}

// The default handlers consume an event exactly when the window blocks input, which ends the walk
// in Dispatch. A window that doesn't block lets the event go on to the windows below it.
bool vpCWindow::OnPointerDown(const vpPoint&) { return blocksInput; }
bool vpCWindow::OnPointerMove(const vpPoint&) { return blocksInput; }
bool vpCWindow::OnTap(const vpPoint&, int, int) { return blocksInput; }
bool vpCWindow::OnDragBegin(const vpPoint&) { return blocksInput; }
bool vpCWindow::OnDragMove(const vpPoint&) { return blocksInput; }
bool vpCWindow::OnDragEnd(const vpPoint&) { return blocksInput; }
bool vpCWindow::OnGestureBegin() { return blocksInput; }
bool vpCWindow::OnGesture(const vpPoint&, float) { return blocksInput; }
bool vpCWindow::OnGestureEnd() { return blocksInput; }

// A null newParent leaves the child detached, and the caller then has to keep track of it.
void vpCWindow::SetParent(vpCWindow* child, vpCWindow* newParent) {
  if (!child) return;
  if (child->parent) RemoveChild(child->parent, child);
  if (newParent) AttachChild(newParent, child);
}

// Doesn't look at an earlier parent: the child must be detached first, as SetParent does, or it
// would stand in two child lists and be deleted twice.
void vpCWindow::AttachChild(vpCWindow* parent, vpCWindow* child) {
  parent->children.push_back(child);
  child->parent = parent;
  parent->sprite->AddChild(child->sprite);
  parent->SortChildren();
}

void vpCWindow::RemoveChild(vpCWindow* parent, vpCWindow* child) {
  if (parent->children.empty()) return;
  auto it = std::find(parent->children.begin(), parent->children.end(), child);
  // A window that isn't in this list is left untouched, its parent pointer included.
  if (it == parent->children.end()) return;
  parent->children.erase(it);
  child->parent = nullptr;
  vpISpriteBase::RemoveChild(parent->sprite.get(), child->sprite);
}

// The stable sort keeps windows of one layer in the order they were attached, so the latest of
// them stays last and is asked first by Dispatch.
void vpCWindow::SortChildren() {
  std::stable_sort(children.begin(), children.end(),
                   [](const vpCWindow* a, const vpCWindow* b) { return a->layer < b->layer; });
}

void vpCWindow::SetLayer(int n) {
  sprite->SetLayer(n);
  layer = n;
  // A window without a parent only stores its layer; AttachChild sorts it into place later.
  if (parent) parent->SortChildren();
}

// Depth-first search that starts with this window itself, so with duplicate names a parent wins
// over its children and an earlier child's subtree over a later one.
vpCWindow* vpCWindow::FindChildByName(const EngineString& wanted) {
  if (name == wanted) return this;
  for (vpCWindow* child : children)
    if (vpCWindow* found = child->FindChildByName(wanted)) return found;
  return nullptr;
}

// Goes from the highest layer down and prefers the deepest blocking window; this window is the
// answer only when no visible child's subtree has one. Its own visibility isn't tested here.
vpCWindow* vpCWindow::FindTopModalDescendant() {
  for (auto it = children.rbegin(); it != children.rend(); ++it) {
    // A hidden window takes no input (the level information's folded-away picture).
    if ((*it)->sprite && !(*it)->sprite->IsVisible()) continue;
    if (vpCWindow* found = (*it)->FindTopModalDescendant()) return found;
  }
  return blocksInput ? this : nullptr;
}

// Each child is taken off the list and loses its parent pointer before the delete, so its
// destructor doesn't call RemoveChild on this window. The loop reads the front anew each time
// because a destructor may change the list.
void vpCWindow::DeleteAllChildren() {
  while (!children.empty()) {
    vpCWindow* child = children.front();
    children.erase(children.begin());
    child->parent = nullptr;
    if (sprite) vpISpriteBase::RemoveChild(sprite.get(), child->sprite);
    delete child;
  }
}

// Returns null while a scale animation is already running, so callers must check before adding a
// target. The start value is set at once rather than at the next update. The window keeps
// ownership, and the pointer dies when the animation finishes.
vpCWindowAnimation* vpCWindow::StartScaleAnimation(float start) {
  if (scaleAnimation) return nullptr;
  scaleAnimation = std::make_unique<vpCWindowAnimation>(start);
  sprite->SetScale(start);
  return scaleAnimation.get();
}

vpCWindowAnimation* vpCWindow::StartRotationAnimation(float start) {
  if (rotationAnimation) return nullptr;
  rotationAnimation = std::make_unique<vpCWindowAnimation>(start);
  sprite->SetRotation(start);
  return rotationAnimation.get();
}

vpCWindowAnimation* vpCWindow::StartVerticalMoveAnimation(float start) {
  if (yAnimation) return nullptr;
  yAnimation = std::make_unique<vpCWindowAnimation>(start);
  // Only y jumps to the start value; x keeps its current place.
  SetPosition(vpPoint(position.x, static_cast<int32_t>(start)));
  return yAnimation.get();
}

void vpCWindow::AddFadePanel(int percent, bool topScreen, float depth) {
  vpCFadePanel* panel = vpCWindowManager::CreateFadePanel(
      this, "fadePanel", "gui/graphics/misc/fade.png", vpPoint(0, 0), false, false, false, topScreen, depth);
  // The panel may have no picture, in which case there is nothing to stretch.
  if (panel->image) {
    panel->image->SetWidth(width);
    panel->image->SetHeight(height);
  }
  panel->SetAlphaPercent(static_cast<unsigned>(percent));
  fadePanel = panel;
  fadeAlphaPercentage = percent;
}

bool vpCWindow::IsHiddenWithParents() const { return !sprite->IsVisibleWithParents(); }

template <typename Call, typename Handler>
bool vpCWindow::Dispatch(Call call, Handler handler) {
  // A hidden window refuses the event for its whole subtree, since the children aren't asked
  // either.
  if (IsHiddenWithParents()) return false;
  // Handlers may close windows (this one, its children, an ancestor) and open others,
  // so the walk runs over a copy and skips every child deleted on the way.
  std::weak_ptr<int> self = m_alive;
  std::vector<std::pair<vpCWindow*, std::weak_ptr<int>>> snapshot;
  snapshot.reserve(children.size());
  for (vpCWindow* child : children) snapshot.emplace_back(child, child->m_alive);
  // Children are sorted by ascending layer, so the reverse walk asks the top-most first: layers 0,
  // 0, 5 are asked as 5, the second 0, the first 0. Windows opened during the walk aren't in the
  // copy and miss this event.
  for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
    if (it->second.expired()) continue;
    if (call(it->first)) return true;
    // This window went with the handler's changes: the event did its work.
    if (self.expired()) return true;
  }
  // The window's own handler comes last, after every surviving child has declined.
  return handler(this);
}

// Each Dispatch function hands Dispatch two calls: one that recurses into a child and one that
// runs the window's own handler. True means that the event was consumed or that a window on the
// way was deleted.
bool vpCWindow::DispatchPointerDown(const vpPoint& p) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchPointerDown(p); },
                  [&](vpCWindow* w) { return w->OnPointerDown(p); });
}

bool vpCWindow::DispatchPointerMove(const vpPoint& p) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchPointerMove(p); },
                  [&](vpCWindow* w) { return w->OnPointerMove(p); });
}

bool vpCWindow::DispatchTap(const vpPoint& p, int kind, int count) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchTap(p, kind, count); },
                  [&](vpCWindow* w) { return w->OnTap(p, kind, count); });
}

bool vpCWindow::DispatchDragBegin(const vpPoint& p) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchDragBegin(p); },
                  [&](vpCWindow* w) { return w->OnDragBegin(p); });
}

bool vpCWindow::DispatchDragMove(const vpPoint& p) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchDragMove(p); },
                  [&](vpCWindow* w) { return w->OnDragMove(p); });
}

bool vpCWindow::DispatchDragEnd(const vpPoint& p) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchDragEnd(p); },
                  [&](vpCWindow* w) { return w->OnDragEnd(p); });
}

bool vpCWindow::DispatchGestureBegin() {
  return Dispatch([&](vpCWindow* w) { return w->DispatchGestureBegin(); },
                  [&](vpCWindow* w) { return w->OnGestureBegin(); });
}

bool vpCWindow::DispatchGesture(const vpPoint& centreDelta, float distanceDelta) {
  return Dispatch([&](vpCWindow* w) { return w->DispatchGesture(centreDelta, distanceDelta); },
                  [&](vpCWindow* w) { return w->OnGesture(centreDelta, distanceDelta); });
}

bool vpCWindow::DispatchGestureEnd() {
  return Dispatch([&](vpCWindow* w) { return w->DispatchGestureEnd(); },
                  [&](vpCWindow* w) { return w->OnGestureEnd(); });
}

void vpCWindow::ClosePendingChildren() {
  bool deleted = true;
  while (deleted) {
    deleted = false;
    for (size_t i = 0; i < children.size(); ++i) {
      vpCWindow* child = children[i];
      if (child->closePending) {
        // A closing window must not be moved to a new parent, so a waiting attach is dropped even
        // if the close itself still waits for the fade.
        if (vpNGlobals::windowManager) vpNGlobals::windowManager->CancelDeferredAttach(child);
        // A child waiting for the fade is passed over with its whole subtree, so pending windows
        // inside it wait too.
        if (child->closeAfterFade && !vpCWindowManager::IsScreenFadeCovering()) continue;
        delete child;
        deleted = true;
        // The delete shifts the list and may remove further windows, so the scan starts again from
        // the first child.
        break;
      } else {
        child->ClosePendingChildren();
      }
    }
  }
}
