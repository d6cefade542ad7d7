#pragma once
// The engine's input event record, handed to the game's event callback one at a time.
//
// Types and their value, x, y (x and y are always the pointer position in game pixels,
// for key and character events too):
//    0 close request (window closed, or the harness's --frames limit reached)
//    1 left button down            3 left button up             4 pointer moved
//    2 other button or wheel; value = ((button - 1) << 1) | pressed, with button 1 the
//      right button (value 1 press, 0 release), 2 the middle one (3, 2), 3 and 4 the
//      extra buttons (5, 4 and 7, 6); the wheel gives 8 (away from the user) and 9 (towards)
//    5 the pointer left the window  6 the pointer entered the window (hover)
//    7 key down; value = key code (table below)   8 key up; value = key code
//    9 character typed; value = its Unicode code point (one event per character); Return
//      (also keypad Enter) and Backspace type 13 and 8 right after their key-down event,
//      unless Ctrl or Alt is held
//   12 application activation; value 1 activated, 0 deactivated
//   13 full-screen toggle (Alt+Enter); value 1 = wants full screen, 0 = windowed
//
// Key codes: printable keys give their ASCII code, letters always as upper case
// ('A' = 65 whatever the shift state); Backspace 8, Tab 9, Enter 13, Escape 27, Up 128,
// Down 129, Left 130, Right 131, Insert 132, Page Up 133, Page Down 134, Shift 135,
// Ctrl 136, Alt 137, F1 to F12 156 to 167, Delete 255. Keys with no code give no event.
#include <memory>

enum EngineEventType {
  kEventClose = 0,
  kEventLeftDown = 1,
  kEventButton = 2,
  kEventLeftUp = 3,
  kEventMove = 4,
  kEventLeave = 5,
  kEventHover = 6,
  kEventKeyDown = 7,
  kEventKeyUp = 8,
  kEventChar = 9,
  kEventActivate = 12,
  kEventFullScreen = 13
};

// Button values of type 2.
enum EngineButtonValue {
  kButtonRightUp = 0,
  kButtonRightDown = 1,
  kButtonMiddleUp = 2,
  kButtonMiddleDown = 3,
  kButtonX1Up = 4,
  kButtonX1Down = 5,
  kButtonX2Up = 6,
  kButtonX2Down = 7,
  kWheelUp = 8,
  kWheelDown = 9
};

// Modifier bits.
enum EngineModifier {
  kModShift = 1,
  kModCtrl = 2,
  kModAlt = 4,
  kModExtended = 8  // arrows, Insert, Delete, Home, End, Page Up/Down, keypad Enter
};

enum EngineKeyCode {
  kKeyBackspace = 8,
  kKeyTab = 9,
  kKeyEnter = 13,
  kKeyEscape = 27,
  kKeySpace = 32,
  kKeyUp = 128,
  kKeyDown = 129,
  kKeyLeft = 130,
  kKeyRight = 131,
  kKeyInsert = 132,
  kKeyPageUp = 133,
  kKeyPageDown = 134,
  kKeyShift = 135,
  kKeyCtrl = 136,
  kKeyAlt = 137,
  kKeyF1 = 156,  // F2 to F12 follow: kKeyF1 + n - 1
  kKeyF12 = 167,
  kKeyDelete = 255
};

struct EngineEvent {
  int type = -1;
  int value = 0;
  int x = 0;
  int y = 0;
  int modifiers = 0;
  std::shared_ptr<void> payload;
};
