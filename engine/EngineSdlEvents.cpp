/*
 * Converts input in two directions: SDL events become engine records, and scripted harness events
 * become SDL events. The injecting side fills the fields that Translate reads, so a scripted event
 * can take the same path as a real one. Both directions share one static pointer state: Translate
 * keeps the last position there and stamps it on its records, while the injecting side keeps the
 * held buttons and its own last point. That state outlives a call, so ResetPointer is needed
 * before a sequence that must not inherit it. Key codes go both ways through one table, whose
 * order matters.
 */
#include "engine/EngineSdlEvents.h"

#include <cstring>

#include "engine/TPlatform.h"

namespace EngineSdlEvents {

namespace {

// Translate owns x and y and sets them from motion and button events. The other fields belong to
// the injecting side, which may build several events before Translate sees the first of them, so
// the two positions can differ for a while.
struct Pointer {
  int x = 0;
  int y = 0;
  Uint32 buttons = 0;  // held buttons of injected events, as SDL's button mask
  int injectedX = 0;
  int injectedY = 0;
};

// A function-local static: made at first use, then shared by both directions until the program
// ends.
Pointer& PointerState() {
  static Pointer pointer;
  return pointer;
}

struct KeyPair {
  SDL_Keycode sdl;
  int code;
};

// Keys whose code is not their ASCII value. The first entry of a code is the one made
// for injected events.
const KeyPair kSpecialKeys[] = {
    {SDLK_BACKSPACE, kKeyBackspace},
    {SDLK_TAB, kKeyTab},
    {SDLK_RETURN, kKeyEnter},
    {SDLK_KP_ENTER, kKeyEnter},
    {SDLK_ESCAPE, kKeyEscape},
    {SDLK_UP, kKeyUp},
    {SDLK_DOWN, kKeyDown},
    {SDLK_LEFT, kKeyLeft},
    {SDLK_RIGHT, kKeyRight},
    {SDLK_INSERT, kKeyInsert},
    {SDLK_PAGEUP, kKeyPageUp},
    {SDLK_PAGEDOWN, kKeyPageDown},
    {SDLK_LSHIFT, kKeyShift},
    {SDLK_RSHIFT, kKeyShift},
    {SDLK_LCTRL, kKeyCtrl},
    {SDLK_RCTRL, kKeyCtrl},
    {SDLK_LALT, kKeyAlt},
    {SDLK_RALT, kKeyAlt},
    {SDLK_F1, kKeyF1},
    {SDLK_F2, kKeyF1 + 1},
    {SDLK_F3, kKeyF1 + 2},
    {SDLK_F4, kKeyF1 + 3},
    {SDLK_F5, kKeyF1 + 4},
    {SDLK_F6, kKeyF1 + 5},
    {SDLK_F7, kKeyF1 + 6},
    {SDLK_F8, kKeyF1 + 7},
    {SDLK_F9, kKeyF1 + 8},
    {SDLK_F10, kKeyF1 + 9},
    {SDLK_F11, kKeyF1 + 10},
    {SDLK_F12, kKeyF1 + 11},
    {SDLK_DELETE, kKeyDelete},
    {SDLK_KP_0, '0'},
    {SDLK_KP_1, '1'},
    {SDLK_KP_2, '2'},
    {SDLK_KP_3, '3'},
    {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'},
    {SDLK_KP_7, '7'},
    {SDLK_KP_8, '8'},
    {SDLK_KP_9, '9'},
    {SDLK_KP_PERIOD, '.'},
    {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_MULTIPLY, '*'},
    {SDLK_KP_MINUS, '-'},
    {SDLK_KP_PLUS, '+'},
};

// Mouse buttons other than the left one, which has event types of its own.
struct ButtonPair {
  Uint8 sdl;
  int down;
  int up;
};

const ButtonPair kOtherButtons[] = {
    {SDL_BUTTON_RIGHT, kButtonRightDown, kButtonRightUp},
    {SDL_BUTTON_MIDDLE, kButtonMiddleDown, kButtonMiddleUp},
    {SDL_BUTTON_X1, kButtonX1Down, kButtonX1Up},
    {SDL_BUTTON_X2, kButtonX2Down, kButtonX2Up},
};

// Picks the keys that get kModExtended. The key table folds the keypad Enter and the right Ctrl
// and Alt into the same engine codes as their twins, so this bit is all that still tells them
// apart.
bool IsExtended(SDL_Keycode key) {
  switch (key) {
    case SDLK_UP:
    case SDLK_DOWN:
    case SDLK_LEFT:
    case SDLK_RIGHT:
    case SDLK_INSERT:
    case SDLK_DELETE:
    case SDLK_HOME:
    case SDLK_END:
    case SDLK_PAGEUP:
    case SDLK_PAGEDOWN:
    case SDLK_KP_ENTER:
    case SDLK_RCTRL:
    case SDLK_RALT:
      return true;
    default:
      return false;
  }
}

// Stamps the remembered pointer position on the record, so a key or focus record carries the point
// of the last mouse event. Code that handles a mouse event must therefore store its position
// before calling this.
EngineEvent Record(int type, int value, int modifiers) {
  EngineEvent e;
  e.type = type;
  e.value = value;
  e.x = PointerState().x;
  e.y = PointerState().y;
  e.modifiers = modifiers;
  return e;
}

// A zeroed event of the given type.
SDL_Event Blank(Uint32 type) {
  SDL_Event e;
  SDL_zero(e);
  e.type = type;
  return e;
}

// SDL's mouse events carry no modifier field, so the current keyboard state is read instead.
int MouseModifiers() { return EngineModifiers(SDL_GetModState(), SDLK_UNKNOWN); }

// Decodes UTF-8 text into code points; a byte that starts no valid sequence is kept as is.
void ForEachCodepoint(const char* text, std::vector<uint32_t>& out) {
  const std::vector<uint32_t> codepoints = EngineString(text).ToCodepoints();
  out.insert(out.end(), codepoints.begin(), codepoints.end());
}

}  // namespace

// The table is searched first, and only keys absent from it reach the ASCII ranges. SDL names
// letter keys by their lower-case character, so SDLK_a (97) gives 'A' (65), while SDLK_7 (55)
// comes back unchanged. A result of 0 makes Translate drop the key.
int EngineKeyFromSdl(SDL_Keycode key) {
  for (const KeyPair& pair : kSpecialKeys)
    if (pair.sdl == key) return pair.code;
  if (key >= 'a' && key <= 'z') return static_cast<int>(key - 'a' + 'A');
  if (key >= 32 && key < 127) return static_cast<int>(key);
  return 0;
}

// Walks the same table in reverse and stops at the first match, so kKeyEnter gives SDLK_RETURN and
// not the keypad key listed after it. Keypad entries are passed over: '5' skips SDLK_KP_5, falls
// to the ASCII range and gives SDLK_5 (53).
SDL_Keycode SdlKeyFromEngine(int code) {
  for (const KeyPair& pair : kSpecialKeys)
    if (pair.code == code && !(pair.sdl >= SDLK_KP_DIVIDE && pair.sdl <= SDLK_KP_PERIOD)) return pair.sdl;
  if (code >= 'A' && code <= 'Z') return static_cast<SDL_Keycode>(code - 'A' + 'a');
  if (code >= 32 && code < 127) return static_cast<SDL_Keycode>(code);
  return SDLK_UNKNOWN;
}

// Each KMOD mask covers the left and the right key, so either side sets the bit. The extended bit
// depends on the key alone; callers without a key pass SDLK_UNKNOWN, which leaves it clear.
int EngineModifiers(Uint16 sdlModifiers, SDL_Keycode key) {
  int bits = 0;
  if (sdlModifiers & KMOD_SHIFT) bits |= kModShift;
  if (sdlModifiers & KMOD_CTRL) bits |= kModCtrl;
  if (sdlModifiers & KMOD_ALT) bits |= kModAlt;
  if (IsExtended(key)) bits |= kModExtended;
  return bits;
}

// Clears the injecting side too: no button counts as held, and the next injected motion is
// measured from (0, 0).
void ResetPointer() { PointerState() = Pointer(); }

void Translate(const SDL_Event& event, std::vector<EngineEvent>& out) {
  Pointer& p = PointerState();
  switch (event.type) {
    case SDL_QUIT:
      out.push_back(Record(kEventClose, 0, 0));
      break;
    case SDL_MOUSEMOTION:
      p.x = event.motion.x;
      p.y = event.motion.y;
      out.push_back(Record(kEventMove, 0, MouseModifiers()));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const bool down = event.type == SDL_MOUSEBUTTONDOWN;
      p.x = event.button.x;
      p.y = event.button.y;
      const int mods = MouseModifiers();
      if (event.button.button == SDL_BUTTON_LEFT) {
        out.push_back(Record(down ? kEventLeftDown : kEventLeftUp, 0, mods));
        break;
      }
      // A button without a row here gives no record, though its position has already been stored.
      for (const ButtonPair& pair : kOtherButtons)
        if (pair.sdl == event.button.button)
          out.push_back(Record(kEventButton, down ? pair.down : pair.up, mods));
      break;
    }
    case SDL_MOUSEWHEEL: {
      // Only the sign of y is used, so y = 3 gives a single kWheelUp. SDL negates the values of a
      // flipped wheel, hence the second negation; a purely sideways turn has y = 0 and gives
      // nothing.
      int y = event.wheel.y;
      if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) y = -y;
      if (y != 0) out.push_back(Record(kEventButton, y > 0 ? kWheelUp : kWheelDown, MouseModifiers()));
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const SDL_Keycode key = event.key.keysym.sym;
      const Uint16 mod = event.key.keysym.mod;
      // Tested before the key lookup, so this combination makes neither a key record nor a typed
      // character. A release is swallowed as well while Alt is still held, and repeats are ignored
      // because each one would toggle the mode again. The record's value is the wanted state: 1
      // when now windowed, 0 when now full-screen.
      if ((key == SDLK_RETURN || key == SDLK_KP_ENTER) && (mod & KMOD_ALT)) {
        // The full-screen combination; Enter itself does not reach the game.
        if (event.type == SDL_KEYDOWN && !event.key.repeat)
          out.push_back(Record(kEventFullScreen, TPlatform::IsFullScreen() ? 0 : 1, 0));
        break;
      }
      const int code = EngineKeyFromSdl(key);
      if (code == 0) break;
      const int mods = EngineModifiers(mod, key);
      out.push_back(Record(event.type == SDL_KEYDOWN ? kEventKeyDown : kEventKeyUp, code, mods));
      // SDL's text input leaves out control characters, but text fields take Return
      // and Backspace as characters: type them here, repeats included, as a held
      // Backspace keeps erasing. Not with Ctrl or Alt, which make them commands.
      const bool typed = key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_BACKSPACE;
      // The character record comes after its key-down record. Both Enter keys type the same code,
      // and passing SDLK_UNKNOWN keeps the extended bit off the character even for the keypad one.
      if (typed && event.type == SDL_KEYDOWN && !(mod & (KMOD_CTRL | KMOD_ALT)))
        out.push_back(Record(kEventChar, code, EngineModifiers(mod, SDLK_UNKNOWN)));
      break;
    }
    case SDL_TEXTINPUT: {
      // One SDL event can hold several characters. Each becomes its own record, in text order, and
      // all share one reading of the modifiers.
      std::vector<uint32_t> codepoints;
      ForEachCodepoint(event.text.text, codepoints);
      const int mods = EngineModifiers(SDL_GetModState(), SDLK_UNKNOWN);
      for (uint32_t cp : codepoints) out.push_back(Record(kEventChar, static_cast<int>(cp), mods));
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          out.push_back(Record(kEventActivate, 1, 0));
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          out.push_back(Record(kEventActivate, 0, 0));
          break;
        case SDL_WINDOWEVENT_LEAVE:
          out.push_back(Record(kEventLeave, 0, 0));
          break;
        case SDL_WINDOWEVENT_ENTER:
          out.push_back(Record(kEventHover, 0, 0));
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

namespace {

// Where the events made for one harness event go: the window, the point in window
// coordinates, and the list.
struct Injection {
  Uint32 windowId;
  int x;
  int y;
  std::vector<SDL_Event>& out;
};

// Relative movement is worked out from the last injected point, not from Translate's position:
// after (100, 50), a move to (130, 40) gives xrel 30 and yrel -10. The new point is then stored
// for the next call.
void PushMotion(const Injection& in) {
  Pointer& p = PointerState();
  SDL_Event e = Blank(SDL_MOUSEMOTION);
  e.motion.windowID = in.windowId;
  e.motion.state = p.buttons;
  e.motion.x = in.x;
  e.motion.y = in.y;
  e.motion.xrel = in.x - p.injectedX;
  e.motion.yrel = in.y - p.injectedY;
  p.injectedX = in.x;
  p.injectedY = in.y;
  in.out.push_back(e);
}

// Updates the held-button mask that later motions report. SDL_BUTTON turns a button number into
// its bit: left (1) is 1 and right (3) is 4, so a drag with both held reports 5.
void PushButton(const Injection& in, Uint8 which, bool down) {
  Pointer& p = PointerState();
  SDL_Event e = Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
  e.button.windowID = in.windowId;
  e.button.button = which;
  e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.button.clicks = 1;
  e.button.x = in.x;
  e.button.y = in.y;
  if (down)
    p.buttons |= SDL_BUTTON(which);
  else
    p.buttons &= ~SDL_BUTTON(which);
  p.injectedX = in.x;
  p.injectedY = in.y;
  in.out.push_back(e);
}

// A move to the point, then the button pressed or released there.
void PushPointerButton(const Injection& in, Uint8 which, bool down) {
  // The motion goes first so that the pointer is at the point before the button changes. It
  // reports the mask from before the change: a press is preceded by a motion without that button,
  // a release by one that still holds it.
  PushMotion(in);
  PushButton(in, which, down);
}

// Sends no position: the resulting record gets whatever point Translate last remembered.
void PushWheel(const Injection& in, int steps) {
  if (steps == 0) return;
  SDL_Event e = Blank(SDL_MOUSEWHEEL);
  e.wheel.windowID = in.windowId;
  e.wheel.y = steps;
  e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  in.out.push_back(e);
}

// Blank leaves the repeat field at 0, so Translate takes each press as a fresh one. A code with no
// SDL key becomes SDLK_UNKNOWN, which Translate drops.
void PushKey(const Injection& in, int code, bool down, int modifiers) {
  SDL_Event e = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
  e.key.windowID = in.windowId;
  e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = SdlKeyFromEngine(code);
  e.key.keysym.scancode = SDL_GetScancodeFromKey(e.key.keysym.sym);
  // The left-hand keys stand for both sides, as EngineModifiers tests masks that cover either. An
  // extended bit in the argument is not passed on; Translate derives it again from the key.
  Uint16 mod = 0;
  if (modifiers & kModShift) mod |= KMOD_LSHIFT;
  if (modifiers & kModCtrl) mod |= KMOD_LCTRL;
  if (modifiers & kModAlt) mod |= KMOD_LALT;
  e.key.keysym.mod = mod;
  in.out.push_back(e);
}

// SDL holds at most 31 bytes of text per event: split between characters.
void PushText(const Injection& in, const std::string& text) {
  // Decoded once: indexing characters one by one would walk the text for each of them.
  const std::vector<uint32_t> codepoints = EngineString(text).ToCodepoints();
  std::string chunk;
  // The event starts zeroed and the chunk is shorter than the buffer, so the copied bytes are
  // always followed by a terminating zero.
  auto flush = [&]() {
    SDL_Event e = Blank(SDL_TEXTINPUT);
    e.text.windowID = in.windowId;
    std::memcpy(e.text.text, chunk.data(), chunk.size());
    in.out.push_back(e);
    chunk.clear();
  };
  std::string one;
  for (uint32_t codepoint : codepoints) {
    one.clear();
    EngineString::EncodeUtf8(codepoint, one);
    // Using >= keeps one byte for the terminator. With SDL's 32-byte buffer, 30 bytes plus a
    // 1-byte character make 31 and still fit, while 30 plus a 3-byte one make 33, so the 30 are
    // sent first. A character has at most 4 bytes, so an empty chunk is never flushed here.
    if (chunk.size() + one.size() >= sizeof(SDL_Event{}.text.text)) flush();
    chunk += one;
  }
  if (!chunk.empty()) flush();
}

void PushWindowEvent(const Injection& in, Uint8 what) {
  SDL_Event e = Blank(SDL_WINDOWEVENT);
  e.window.windowID = in.windowId;
  e.window.event = what;
  in.out.push_back(e);
}

}  // namespace

// Appends to the list without clearing it. Button and position state carries over between calls,
// so harness events must be converted in the order they are meant to happen.
void MakeSdlEvents(const HarnessEvent& he, Uint32 windowId, void (*toWindow)(int, int, int*, int*),
                   std::vector<SDL_Event>& out) {
  Injection in{windowId, he.x, he.y, out};
  if (toWindow) toWindow(he.x, he.y, &in.x, &in.y);
  switch (he.kind) {
    case HarnessEvent::kDown:
      PushPointerButton(in, SDL_BUTTON_LEFT, true);
      break;
    case HarnessEvent::kUp:
      PushPointerButton(in, SDL_BUTTON_LEFT, false);
      break;
    case HarnessEvent::kMove:
      PushMotion(in);
      break;
    case HarnessEvent::kRightDown:
      PushPointerButton(in, SDL_BUTTON_RIGHT, true);
      break;
    case HarnessEvent::kRightUp:
      PushPointerButton(in, SDL_BUTTON_RIGHT, false);
      break;
    case HarnessEvent::kMiddleDown:
      PushPointerButton(in, SDL_BUTTON_MIDDLE, true);
      break;
    case HarnessEvent::kMiddleUp:
      PushPointerButton(in, SDL_BUTTON_MIDDLE, false);
      break;
    case HarnessEvent::kWheel:
      PushWheel(in, he.value);
      break;
    case HarnessEvent::kKey:
      PushKey(in, he.value, true, he.modifiers);
      // The release carries the same modifiers as the press. No separate key events are made for
      // Shift, Ctrl or Alt themselves.
      PushKey(in, he.value, false, he.modifiers);
      break;
    case HarnessEvent::kKeyPress:
      PushKey(in, he.value, true, he.modifiers);
      break;
    case HarnessEvent::kKeyRelease:
      PushKey(in, he.value, false, he.modifiers);
      break;
    case HarnessEvent::kText:
      PushText(in, he.text);
      break;
    case HarnessEvent::kClose:
      out.push_back(Blank(SDL_QUIT));
      break;
    case HarnessEvent::kFocus:
      PushWindowEvent(in, he.value ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST);
      break;
    case HarnessEvent::kLeave:
      PushWindowEvent(in, SDL_WINDOWEVENT_LEAVE);
      break;
    case HarnessEvent::kEnter:
      PushWindowEvent(in, SDL_WINDOWEVENT_ENTER);
      break;
    // The full-screen combination: Return pressed with Alt held.
    case HarnessEvent::kFullScreen:
      // No release is needed: Translate acts on the press alone.
      PushKey(in, kKeyEnter, true, kModAlt);
      break;
    case HarnessEvent::kQuit:
    case HarnessEvent::kScreenshot:
      break;
  }
}

}  // namespace EngineSdlEvents
