/*
 * Lets a drag carry the panel along by the pointer's differences, within limits centred on
 * position (0,0). OnDragBegin claims the window manager's hot element if it is free, later drag
 * steps count only while the panel holds it, and the drag's end or the destructor gives it up.
 * Presses, moves and taps on the picture are taken without moving anything.
 */
#include "gui/vpCMoveablePanel.h"

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "platform/vpISprite.h"

vpCMoveablePanel::vpCMoveablePanel(vpCWindow* parentWindow, bool blocks) : vpCPanel(parentWindow, blocks) {}

vpCMoveablePanel::~vpCMoveablePanel() {
  if (IsHot()) vpNGlobals::windowManager->hotElement = nullptr;
}

bool vpCMoveablePanel::IsHot() const {
  return vpNGlobals::windowManager && vpNGlobals::windowManager->hotElement == this;
}

bool vpCMoveablePanel::ImageHit(const vpPoint& p) { return image && image->HitTest(p, 1); }

void vpCMoveablePanel::ComputeLimits() {
  const vpCWindow* root = vpNGlobals::rootWindow;
  const uint32_t rootW = root ? static_cast<uint32_t>(root->width) : 0;
  const uint32_t rootH = root ? static_cast<uint32_t>(root->height) : 0;
  const uint32_t w = image ? image->GetWidth() : 0;
  const uint32_t h = image ? image->GetHeight() : 0;
  // A picture larger than the scene along an axis cannot move along it.
  maxX = rootW > w ? static_cast<int32_t>((rootW - w) / 2u) : 0;
  maxY = rootH > h ? static_cast<int32_t>((rootH - h) / 2u) : 0;
  // A scene 800 wide and a picture 200 wide give a range from -300 to 300.
  minX = -maxX;
  minY = -maxY;
}

void vpCMoveablePanel::MoveBy(const vpPoint& p) {
  // The limits are worked out once and kept, so a later change of picture or scene size needs
  // ComputeLimits called again.
  if (minX == kNotComputed) ComputeLimits();
  vpPoint next = position + (p - lastPointer);
  if (next.x > maxX)
    next.x = maxX;
  else if (next.x < minX)
    next.x = minX;
  if (next.y > maxY)
    next.y = maxY;
  else if (next.y < minY)
    next.y = minY;
  SetPosition(next);
  // The pointer is stored even when the panel was stopped at a limit, so it follows at once when
  // the pointer turns back.
  lastPointer = p;
}

bool vpCMoveablePanel::OnPointerDown(const vpPoint& p) { return ImageHit(p); }
bool vpCMoveablePanel::OnPointerMove(const vpPoint& p) { return ImageHit(p); }
bool vpCMoveablePanel::OnTap(const vpPoint& p, int, int) { return ImageHit(p); }

bool vpCMoveablePanel::OnDragBegin(const vpPoint& p) {
  if (!ImageHit(p)) return false;
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (windows && !windows->hotElement) windows->hotElement = this;
  // Taken also when another element holds the pointer; only the hot one moves.
  lastPointer = p;
  return true;
}

bool vpCMoveablePanel::OnDragMove(const vpPoint& p) {
  if (!IsHot()) return false;
  MoveBy(p);
  return true;
}

bool vpCMoveablePanel::OnDragEnd(const vpPoint& p) {
  if (!IsHot()) return false;
  MoveBy(p);
  // IsHot above has already shown that the manager exists.
  vpNGlobals::windowManager->hotElement = nullptr;
  return true;
}
