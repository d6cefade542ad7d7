/*
 * Feeds two input routes: polled buttons become key codes queued on the key input handler, while
 * pointer and gesture notices go straight to the root window. Queued keys wait for the handler's
 * next dispatch; notices are passed on at once, or dropped when there is no root window.
 */
#include "gui/vpCHOGInputManager.h"

#include "core/vpNGlobals.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpCRawInputManagerPF.h"
#include "gui/vpCWindow.h"

using vpNGlobals::rootWindow;

void vpCHOGInputManager::PollDevices() {
  vpCRawInputManagerPF* raw = vpNGlobals::rawInputManager;
  vpCKeyInputHandler* keys = vpNGlobals::keyInputHandler;
  if (!raw || !keys) return;
  // In each of these three pairs the first button wins when both are down, so a pair queues at
  // most one key per poll. A button that stays down queues its key again at every poll.
  if (raw->IsButtonDown(8))
    keys->QueueKey(72);
  else if (raw->IsButtonDown(9))
    keys->QueueKey(89);
  if (raw->IsButtonDown(2))
    keys->QueueKey(73);
  else if (raw->IsButtonDown(3))
    keys->QueueKey(75);
  if (raw->IsButtonDown(0))
    keys->QueueKey(74);
  else if (raw->IsButtonDown(1))
    keys->QueueKey(76);
  // These three are independent of each other, so a single poll can queue all of them.
  if (raw->WasButtonPressed(10)) keys->QueueKey(78);
  if (raw->WasButtonPressed(4)) keys->QueueKey(66);
  if (raw->WasButtonPressed(6)) keys->QueueKey(77);
}

void vpCHOGInputManager::OnPointerDown(const vpPoint& p) {
  if (rootWindow) rootWindow->DispatchPointerDown(p);
}
void vpCHOGInputManager::OnPointerMove(const vpPoint& p) {
  if (rootWindow) rootWindow->DispatchPointerMove(p);
}
void vpCHOGInputManager::OnTap(const vpPoint& p, int kind, int count) {
  if (rootWindow) rootWindow->DispatchTap(p, kind, count);
}
void vpCHOGInputManager::OnDragBegin(const vpPoint& p) {
  if (rootWindow) rootWindow->DispatchDragBegin(p);
}
void vpCHOGInputManager::OnDragMove(const vpPoint& p) {
  if (rootWindow) rootWindow->DispatchDragMove(p);
}
void vpCHOGInputManager::OnDragEnd(const vpPoint& p) {
  if (rootWindow) rootWindow->DispatchDragEnd(p);
}
void vpCHOGInputManager::OnGestureBegin() {
  if (rootWindow) rootWindow->DispatchGestureBegin();
}
void vpCHOGInputManager::OnGesture(const vpPoint& centreDelta, float distanceDelta) {
  if (rootWindow) rootWindow->DispatchGesture(centreDelta, distanceDelta);
}
void vpCHOGInputManager::OnGestureEnd() {
  if (rootWindow) rootWindow->DispatchGestureEnd();
}

void CreateHOGInputManager() { vpNGlobals::gameInputManager = new vpCHOGInputManager(); }
