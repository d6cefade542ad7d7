#pragma once
// Offers the keys and characters queued since the last game update to the key listeners,
// in registration order; the first listener that takes an item ends its round.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <unordered_set>
#include <vector>

class vpIKeyListener;

// Key codes: the low byte of the engine's key values. Backspace and Enter also type their
// codes as characters, and a printable key's code is its character (from Space on).
namespace vpNKeyCodes {
constexpr uint8_t kBackspace = 8, kTab = 9, kEnter = 13, kEscape = 27, kSpace = 32;
constexpr uint8_t kUp = 128, kDown = 129, kLeft = 130, kRight = 131, kInsert = 132;
constexpr uint8_t kPageUp = 133, kPageDown = 134, kShift = 135, kCtrl = 136, kAlt = 137;
constexpr uint8_t kF1 = 156, kF12 = 167, kDelete = 255;
}  // namespace vpNKeyCodes

class vpCKeyInputHandler {
 public:
  vpCKeyInputHandler() = default;
  // Listeners that outlive the handler then find no handler to leave.
  virtual ~vpCKeyInputHandler();

  void AddListener(vpIKeyListener* listener);
  // Removes every occurrence; safe while a dispatch runs (the removed listener is not
  // called again in that dispatch).
  void RemoveListener(vpIKeyListener* listener);
  void QueueKey(uint8_t key);
  // A typed character, as its code point.
  void QueueChar(uint32_t codepoint);
  // All queued characters first, then all queued keys; both queues are emptied.
  void DispatchQueuedKeys();

  // Whether a listener took a character in the current (or last) dispatch. Its keys come
  // in the same dispatch, after every character.
  bool CharacterTaken() const { return m_characterTaken; }

  const std::vector<vpIKeyListener*>& GetListeners() const { return m_listeners; }
  size_t QueuedKeyCount() const { return m_keys.size(); }
  size_t QueuedCharCount() const { return m_chars.size(); }

 private:
  // True when a listener took the item.
  template <typename Offer>
  bool OfferToListeners(Offer offer);

  std::vector<vpIKeyListener*> m_listeners;
  std::deque<uint8_t> m_keys;
  std::deque<uint32_t> m_chars;
  int m_dispatchDepth = 0;
  bool m_characterTaken = false;
  std::unordered_set<vpIKeyListener*> m_removedDuringDispatch;
};

// Creates the handler into the service globals.
void CreateKeyInputHandler();
