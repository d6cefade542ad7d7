/*
 * Gives each language button an action that carries a language number. A press switches the string
 * table and stores the number only if the switch succeeds; either way this menu closes and the
 * main menu is shown.
 */
#include "menus/vpCHOGLanguageMenu.h"

#include "core/vpIGame.h"
#include "core/vpNGlobals.h"
#include "menus/vpNMenuHelpers.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "platform/vpIStringTable.h"

void vpCHOGLanguageMenu::fncChooseLangAction::operator()() {
  const int32_t chosen = language;
  // The choice holds for the next start as well.
  if (vpNGlobals::stringTable && vpNGlobals::stringTable->SetLanguage(chosen, 2) &&
      vpNGlobals::profileManager) {
    vpNGlobals::profileManager->GetGlobalValues()->SetInt("language", chosen);
    SaveChangedProfiles();
  }
  // This menu and its actions go here.
  CloseMenuWindow("LanguageMenuWindow", false);
  if (vpNGlobals::game) vpNGlobals::game->ShowMainMenu();
}

void vpCHOGLanguageMenu::BindControls() {
  // The index is the language number: 0 goes to the English button and 1 to the French one.
  // Without this loop each action would keep its default 0.
  for (int32_t i = 0; i < 5; ++i) languageActions[i].language = i;
  if (vpCWindow* english = FindChildByName("LangEngButton")) english->SetAction(&languageActions[0]);
  if (vpCWindow* french = FindChildByName("LangFrButton")) french->SetAction(&languageActions[1]);
}
