#pragma once
// The journal: one page per unlocked entry of the current player, each with its own layout
// ("gui/layouts/journal/entry<N>.txt", else "gui/layouts/journal/journal.txt") and picture
// ("gui/graphics/journal/entry<N>.png"), and markers (panels named after journal tasks)
// shown for the tasks the player has found. The page shown is kept as "jrnCurrPg".
#include <cstdint>

#include "gui/fncButtonAction.h"
#include "gui/vpIHOGMenu.h"

class vpCHOGJournal : public vpIHOGMenu {
 public:
  // Turns the page by its step: closes this journal and opens the one of the new page.
  class fncPageChangeAction : public fncButtonAction {
   public:
    explicit fncPageChangeAction(int32_t pageStep) : step(pageStep) {}
    void operator()() override;
    int32_t step;
  };
  class fncExitAction : public fncButtonAction {
   public:
    void operator()() override;
  };

  vpCHOGJournal() = default;
  ~vpCHOGJournal() override = default;
  VP_HOG_MENU_CLASS(vpCHOGJournal)
  void BindControls() override;

  void ShowPage();
  void ShowTaskMarkers();
  void UpdatePageButtons();

  fncPageChangeAction previousPageAction{-1};
  fncPageChangeAction nextPageAction{1};
  fncExitAction exitAction;
};

// Opens the journal on the current player's page; a player without entries gets none.
void OpenJournal();
