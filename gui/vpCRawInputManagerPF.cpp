/*
 * Turns raw input events into calls on the game input manager, the cursor tracking and the key
 * queue. HandleEvent first moves the position to centre-based coordinates and treats one outside
 * the screen as a leave, then routes by event type. Left presses, releases and moves record the
 * last position, so a leave with the button held can end the press there.
 */
#include "gui/vpCRawInputManagerPF.h"

#include "core/vpNGlobals.h"
#include "engine/EngineEvent.h"
#include "gui/vpCKeyInputHandler.h"
#include "platform/vpIGameInputManager.h"
#include "platform/vpNScreenInfo.h"

vpCRawInputManagerPF::vpCRawInputManagerPF(vpIGameInputManager* gameInput) : m_gameInput(gameInput) {}

bool vpCRawInputManagerPF::HandleEvent(const EngineEvent& event) {
  int width = 0, height = 0;
  vpNScreenInfo::GetScreenSize(width, height);
  const int halfW = static_cast<int>(static_cast<unsigned>(width) / 2);
  const int halfH = static_cast<int>(static_cast<unsigned>(height) / 2);
  // On a 1024 by 768 screen the event position (0, 0) becomes (-512, -384), and x may run from
  // -512 to 511.
  const vpPoint pos(event.x - halfW, event.y - halfH);
  // Every event carries the pointer position, so a key typed while the pointer is off
  // the screen counts as the pointer leaving too.
  if (pos.x < -halfW || pos.x >= halfW || pos.y < -halfH || pos.y >= halfH) {
    Leave();
    return false;
  }
  switch (event.type) {
    case kEventLeftDown:
      UpdateCursor(pos);
      m_lastPosition = pos;
      m_gameInput->PointerDown(pos, 0, 0);
      m_leftHeld = true;
      return true;
    case kEventButton: {
      const int v = event.value;
      if (v >= 4 || v < 0) return false;
      // The low bit tells down from up and the bit above it picks the button: 1 is button 1 down,
      // 0 is button 1 up. Values 2 and 3 give button 2, which counts as used but is not passed on.
      const int button = (v >> 1) + 1;
      if (button == 1) {
        if (v & 1)
          m_gameInput->PointerDown(pos, 0, 1);
        else
          m_gameInput->PointerUp(pos, 0, 1);
      }
      return true;
    }
    case kEventLeftUp:
      UpdateCursor(pos);
      m_lastPosition = pos;
      m_gameInput->PointerUp(pos, 0, 0);
      m_leftHeld = false;
      return true;
    case kEventMove:
      UpdateCursor(pos);
      m_lastPosition = pos;
      m_gameInput->PointerMove(pos);
      return true;
    case kEventLeave:
      Leave();
      return true;
    case kEventKeyDown:
      if (vpNGlobals::keyInputHandler)
        vpNGlobals::keyInputHandler->QueueKey(static_cast<uint8_t>(event.value & 0xff));
      return true;
    case kEventChar:
      if (vpNGlobals::keyInputHandler)
        vpNGlobals::keyInputHandler->QueueChar(static_cast<uint32_t>(event.value));
      return true;
    default:
      return false;
  }
}

void vpCRawInputManagerPF::UpdateCursor(const vpPoint& pos) { vpNScreenInfo::PointerMoved(pos); }

void vpCRawInputManagerPF::Leave() {
  if (m_leftHeld) {
    m_leftHeld = false;
    m_gameInput->Release(0, vpNScreenInfo::ScreenToGame(m_lastPosition));
  }
  m_gameInput->CancelAll();
}

void CreateRawInputManager() {
  vpNGlobals::rawInputManager = new vpCRawInputManagerPF(vpNGlobals::gameInputManager);
}
