#include "gui/vpCKeyInputHandler.h"

#include <algorithm>

#include "core/vpNGlobals.h"
#include "gui/vpIKeyListener.h"

vpCKeyInputHandler::~vpCKeyInputHandler() {
  if (vpNGlobals::keyInputHandler == this) vpNGlobals::keyInputHandler = nullptr;
}

void vpCKeyInputHandler::AddListener(vpIKeyListener* listener) {
  m_listeners.push_back(listener);
  m_removedDuringDispatch.erase(listener);
}

void vpCKeyInputHandler::RemoveListener(vpIKeyListener* listener) {
  m_listeners.erase(std::remove(m_listeners.begin(), m_listeners.end(), listener), m_listeners.end());
  if (m_dispatchDepth > 0) m_removedDuringDispatch.insert(listener);
}

void vpCKeyInputHandler::QueueKey(uint8_t key) { m_keys.push_back(key); }

void vpCKeyInputHandler::QueueChar(uint32_t codepoint) { m_chars.push_back(codepoint); }

template <typename Offer>
bool vpCKeyInputHandler::OfferToListeners(Offer offer) {
  // A listener may destroy itself or others while it handles an item, so the walk runs
  // over a copy and skips every listener removed since the walk began.
  const std::vector<vpIKeyListener*> snapshot = m_listeners;
  ++m_dispatchDepth;
  bool taken = false;
  for (vpIKeyListener* listener : snapshot) {
    if (m_removedDuringDispatch.count(listener)) continue;
    if (offer(listener)) {
      taken = true;
      break;
    }
  }
  if (--m_dispatchDepth == 0) m_removedDuringDispatch.clear();
  return taken;
}

void vpCKeyInputHandler::DispatchQueuedKeys() {
  // Items queued by a listener during this dispatch wait for the next one.
  std::deque<uint32_t> chars;
  std::deque<uint8_t> keys;
  chars.swap(m_chars);
  keys.swap(m_keys);
  m_characterTaken = false;
  for (uint32_t c : chars) {
    // No character is 0 or beyond the last code point.
    if (c == 0 || c > 0x10ffff) continue;
    const int code = static_cast<int>(c);
    if (OfferToListeners([code](vpIKeyListener* l) { return l->OnChar(code); })) m_characterTaken = true;
  }
  for (uint8_t k : keys) {
    if (k == 0) continue;
    OfferToListeners([k](vpIKeyListener* l) { return l->OnKey(k); });
  }
}

void CreateKeyInputHandler() { vpNGlobals::keyInputHandler = new vpCKeyInputHandler(); }
