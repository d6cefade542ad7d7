#pragma once
// Small operations the menus share: finding, opening and closing windows by name, the
// screen fade, the current player, and the texts and looks of found controls.
#include <memory>

#include "engine/EngineString.h"

class vpCUserSettings;
class vpCWindow;
class vpIColour;

// Sets the text of a text-showing element (a text box, text button or text field); other windows
// show no text and are left alone. A null window is skipped.
void SetMenuText(vpCWindow* window, const EngineString& text);
// The same, shown exactly as written (a player's name): no shortcut, no markup.
void SetMenuPlainText(vpCWindow* window, const EngineString& text);
// The text an element shows ("" for a window without one).
EngineString GetMenuText(vpCWindow* window);
// Gives a text element's text its colour.
void SetTextColour(vpCWindow* textBox, std::shared_ptr<vpIColour> colour);
// The text of the string-table label (the label itself when no table is loaded).
EngineString MenuText(const char* label);
// The same with a value (a player's name, a number), shown as written, in place of its "%s";
// a text without "%s" (or with other "%" forms) is never used as a format.
EngineString MenuTextWithValue(const char* label, const EngineString& value);
// Switches the game's own cursor on or off through the cursor manager, when there is one.
void SetMenuCustomCursor(bool on);

// A window of the whole tree (pending attaches included), or null.
vpCWindow* FindMenuWindow(const char* name);
// Closes the window of that name, if open; with afterFade it goes once the fade covers.
void CloseMenuWindow(const char* name, bool afterFade);
// Loads a layout (its localised variant when there is one) as a modal child of the parent.
vpCWindow* OpenMenu(const char* layout, vpCWindow* parent);
// The same under the window of that name; nothing when it is not open.
vpCWindow* OpenMenuUnder(const char* layout, const char* parentName);
// Shows or hides a window through its sprite; a null window is skipped.
void ShowMenuWindow(vpCWindow* window, bool visible);

// The current player's settings (a player with no file reads the defaults), or null.
vpCUserSettings* CurrentPlayerSettings();
// The name of the current player ("" when none).
EngineString CurrentPlayerName();
// Starts the profile manager's save job behind the saving message when anything changed.
void SaveChangedProfiles();
