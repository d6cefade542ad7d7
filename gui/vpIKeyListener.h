#pragma once
// Second base of every object that takes queued keys and characters from the key input
// handler. The owner registers itself (AddListener) in its constructor; this destructor
// unregisters it, so a listener can never be called after it is gone.
#include <cstdint>

class vpIKeyListener {
 public:
  virtual ~vpIKeyListener();
  // True when the listener used the key; later listeners then do not see it.
  virtual bool OnKey(uint8_t key) {
    (void)key;
    return false;
  }
  // The typed character's code point (a whole character, not one byte of it).
  virtual bool OnChar(int character) {
    (void)character;
    return false;
  }
};
