/*
 * Binds one button to each line of a text list and opens that line's address when the button runs
 * its action. BindControls reads the whole list once and cuts it line by line; the menu owns the
 * actions, while the buttons only get raw pointers to them.
 */
#include "menus/vpCHOGAdvertMenu.h"

#include "core/vpNGlobals.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuHelpers.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"
#include "platform/vpIPlatform.h"

void vpCHOGAdvertMenu::fncAdAction::operator()() {
  // The platform opens http(s) addresses only, without a shell.
  if (vpNGlobals::platform) vpNGlobals::platform->OpenUrl(address);
}

void vpCHOGAdvertMenu::fncCloseAction::operator()() { CloseMenuWindow("AdvertMenuWindow", false); }

void vpCHOGAdvertMenu::BindControls() {
  EngineString text;
  std::shared_ptr<vpIFile> file = OpenFile();
  // If the list cannot be opened, the text stays empty and the loop below does not run, but the
  // done button is still bound.
  if (file->Open(kAdvertList, vpIFile::kReadAssets)) {
    text = file->ReadAllText();
    file->Close();
  }
  vpCWindowManager* windows = vpNGlobals::windowManager;
  // Empty lines use up a number too: "a\n\nb" gives a to button 1, an empty address to button 2
  // and b to button 3.
  for (int k = 1; !text.IsEmpty(); ++k) {
    const int end = text.Find("\n");
    EngineString line = end >= 0 ? text.Left(end) : text;
    text = end >= 0 ? text.SubString(end + 1) : EngineString();
    // Drops the carriage return of a CRLF line end, which would otherwise become part of the
    // address.
    if (line.EndsWith("\r")) line = line.Left(line.Length() - 1);
    const EngineString buttonName = EngineString::Format("AdvertPlayButton%d", k);
    vpCWindow* button = windows ? windows->FindWindowByName(buttonName) : FindChildByName(buttonName);
    // A number without a button skips its line only; later lines keep their own numbers.
    if (!button) continue;
    // Each action is allocated separately, so the pointer held by a button stays valid when the
    // vector grows.
    adActions.push_back(std::make_unique<fncAdAction>(line));
    button->SetAction(adActions.back().get());
  }
  vpCWindow* done =
      windows ? windows->FindWindowByName("AdvertDoneButton") : FindChildByName("AdvertDoneButton");
  if (done) done->SetAction(&closeAction);
}
