/*
 * Leads the player through a sorted list of tutorial entities, the front one being the current
 * step. Entering a layer hides the steps, drops those already seen and turns the tutorial on if
 * the front step's target is visible there. Update then opens the dialogue after a short wait and
 * fills in its text one update later. Clicks are checked by FilterClick before they act and
 * reported to AfterClick afterwards; either can call ShowNextStep, which records the step as seen
 * and runs the layer check again for the next one.
 */
#include "play/vpCTutorialManager.h"

#include <algorithm>

#include "core/vpIScreens.h"
#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCTutorialComponent.h"
#include "entity/vpISceneComponent.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCResourceFileName.h"

namespace {

vpCUserSettings* Player() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

vpCWindow* FindWindow(const char* name) {
  return vpNGlobals::windowManager ? vpNGlobals::windowManager->FindWindowByName(name) : nullptr;
}

// The tutorial entity itself is ruled out by its tutorial component, so only the real scene object
// with an attribute component counts as the target.
bool IsTargetOf(const vpCHOGEntity* entity, const vpCTutorialManager& tutorial) {
  return tutorial.IsCurrentStep(entity) && entity->GetComponent(vpCAttributeComponent::StaticTypeID()) &&
         !entity->GetComponent(vpCTutorialComponent::StaticTypeID());
}

}  // namespace

void SetEntityVisible(vpIEntity* entity, bool visible) {
  for (vpIComponent* part : GetComponentsImplementingInterface<vpISceneComponent>(entity))
    static_cast<vpISceneComponent*>(dynamic_cast<vpISceneComponent*>(part))->SetVisible(visible);
}

// The game level, the main menu and the level-complete sequence count as the scene's own screens,
// as does the root window; another modal window on top gives true.
bool IsOtherMenuOnTop() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  if (!windows) return false;
  const vpCWindow* top = windows->FindTopModalWindow();
  if (!top || top == vpNGlobals::rootWindow) return false;
  const EngineString& name = top->GetName();
  return name != "vpCHOGGameLevel" && name != "MainMenuWindow" && name != "vpCLevelCompleteSequence";
}

vpCTutorialManager::vpCTutorialManager() {
  if (const vpCUserSettings* player = Player()) {
    skipped = player->tutorialSkipped;
    seenList = player->tutorialsSeen;
  }
}

// The step entities must still exist here, because the current step's name is read and the step
// may be hidden.
vpCTutorialManager::~vpCTutorialManager() {
  // Leaving in the middle of a mask step counts it as seen.
  if (active && !steps.empty() && IsStepDone()) ShowNextStep();
  if (vpCWindow* dialogue = FindWindow(kDialogueWindow))
    vpNGlobals::windowManager->CloseWindow(dialogue, false);
}

// Entries are separated by single spaces and compared whole: in "-lampshade -key" the key "-lamp"
// is not found, but "-key" is. An empty key never matches.
bool vpCTutorialManager::SeenListHolds(const EngineString& list, const EngineString& key) {
  if (key.IsEmpty()) return false;
  const std::string& text = list.ToStd();
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    if (text.compare(start, end - start, key.ToStd()) == 0 && end - start == key.ByteLength()) return true;
    start = end + 1;
  }
  return false;
}

// "TUT-MASK-door" gives "-MASK-door". A name without a dash gives an empty key, which is never
// recorded as seen.
EngineString vpCTutorialManager::CurrentStepKey() const {
  if (steps.empty()) return EngineString();
  const EngineString& name = GetEntityName(steps.front());
  const int dash = name.Find("-");
  return dash >= 0 ? name.SubString(dash) : EngineString();
}

void vpCTutorialManager::GatherTutorialEntities(const std::vector<vpCEntityLayer*>& layers) {
  steps.clear();
  for (vpCEntityLayer* each : layers) {
    if (!each) continue;
    each->ForEachEntity([this](vpCHOGEntity* entity) {
      if (entity->GetComponent(vpCTutorialComponent::StaticTypeID())) steps.push_back(entity);
    });
  }
  // Name order is the order of play, so renaming a tutorial entity can move its step.
  std::sort(steps.begin(), steps.end(),
            [](const vpCHOGEntity* a, const vpCHOGEntity* b) { return GetEntityName(a) < GetEntityName(b); });
  hasSteps = !steps.empty() && !skipped;
}

void vpCTutorialManager::HideStepsAndDropSeen() {
  // The index advances only when nothing was erased, since an erase moves the next step into the
  // same place.
  for (size_t i = 0; i < steps.size();) {
    SetEntityVisible(steps[i], false);
    const EngineString& name = GetEntityName(steps[i]);
    const int dash = name.Find("-");
    if (dash >= 0 && SeenListHolds(seenList, name.SubString(dash)))
      steps.erase(steps.begin() + static_cast<std::ptrdiff_t>(i));
    else
      ++i;
  }
}

// Seen steps go first, so that the target looked for belongs to the step to be shown next. For a
// player outside casual mode, or one who skipped the tutorial, active keeps its value while steps
// remain.
void vpCTutorialManager::ResetForLayer(vpCEntityLayer* entered) {
  HideStepsAndDropSeen();
  layer = entered;
  if (steps.empty()) {
    active = false;
    return;
  }
  const vpCUserSettings* player = Player();
  if (player && player->casualMode && !skipped) {
    const EngineString& target = GetEntityShortName(steps.front());
    const vpCHOGEntity* found =
        entered ? entered->FindEntity([&target](vpCHOGEntity* entity) -> vpCHOGEntity* {
          vpCSpriteComponent* sprite = nullptr;
          // A target that is in the layer but hidden does not start the tutorial.
          if (GetEntityName(entity) != target || !GetComponent(entity, sprite) || !sprite) return nullptr;
          return sprite->IsVisible() ? entity : nullptr;
        })
                : nullptr;
    active = found != nullptr;
    // A layer that activates the tutorial starts its dialogue.
    if (active && dialogueState == kIdle) {
      dialogueState = kStepPending;
      elapsed = 0;
    }
  }
}

void vpCTutorialManager::Update(int elapsedMs) {
  // The wait also stands still while a conversation panel is open.
  if (!active || FindWindow("ConversationPanel")) return;
  switch (dialogueState) {
    case kStepPending:
      elapsed += elapsedMs > 0 ? static_cast<uint32_t>(elapsedMs) : 0u;
      if (elapsed >= 6) {
        OpenDialogue();
        dialogueState = kDialogueOpen;
      }
      break;
    case kDialogueOpen:
      // The text box belongs to the dialogue opened in the previous state, so the text is set only
      // on a later update.
      ShowStepText();
      dialogueState = kTextShown;
      break;
    default:
      break;
  }
}

bool vpCTutorialManager::IsCurrentStep(const vpIEntity* entity) const {
  return !steps.empty() && entity && GetEntityName(entity) == GetEntityShortName(steps.front());
}

bool vpCTutorialManager::IsStepDone() const {
  return !steps.empty() && GetEntityName(steps.front()).Find("MASK-") >= 0;
}

// A mask step is finished here, before the click acts, and the click goes through. Any other step
// refuses clicks that miss its target, a null entity included.
bool vpCTutorialManager::FilterClick(vpCHOGEntity* entity) {
  if (steps.empty() || !active) return false;
  if (IsStepDone()) {
    ShowNextStep();
    return false;
  }
  return !(entity && IsTargetOf(entity, *this));
}

void vpCTutorialManager::AfterClick(vpCHOGEntity* entity) {
  if (!active || steps.empty()) return;
  if (IsStepDone() || (entity && IsTargetOf(entity, *this))) ShowNextStep();
}

bool vpCTutorialManager::AllowsEntity(vpCHOGEntity* entity) {
  return !active || IsStepDone() || IsCurrentStep(entity);
}

// The key must be recorded before the step leaves the list, because it is read from the front
// step. The updated list goes to both the player's settings and their data map.
void vpCTutorialManager::ShowNextStep() {
  const EngineString key = CurrentStepKey();
  if (!key.IsEmpty() && !SeenListHolds(seenList, key)) {
    if (!seenList.IsEmpty()) seenList += " ";
    seenList += key;
    if (vpCUserSettings* player = Player()) {
      player->tutorialsSeen = seenList;
      if (vpCDataMap* data = player->GetDataMap()) data->SetString("tutorialsSeen", seenList);
    }
  }
  // Collecting, highlighting and erasing happen only once the text was shown. In an earlier state
  // the step is removed by ResetForLayer instead, as its key is now in the seen list.
  if (dialogueState == kTextShown && !steps.empty()) {
    vpCHOGEntity* step = steps.front();
    vpCCollectableComponent* collectable = GetFirstComponentImplementing<vpCCollectableComponent>(step);
    if (collectable) {
      collectable->Collect();
    } else if (auto* piece = GetFirstComponentImplementing<vpISelectableMiniGameComponent>(step)) {
      piece->ApplyHighlight();
    }
    SetEntityVisible(step, false);
    steps.erase(steps.begin());
  }
  if (dialogueState >= kDialogueOpen) {
    if (vpCWindow* dialogue = FindWindow(kDialogueWindow)) {
      // Closed at once unless the window tree is being walked, then at the next chance.
      vpNGlobals::windowManager->CloseWindow(dialogue, false);
    }
  }
  ResetForLayer(layer);
  // The next step waits as pending even when its target is not in this layer; Update holds it
  // until a layer makes the tutorial active.
  dialogueState = steps.empty() ? kIdle : kStepPending;
  elapsed = 0;
}

void vpCTutorialManager::OpenDialogue() {
  if (!active || steps.empty()) return;
  SetEntityVisible(steps.front(), true);
  if (vpNGlobals::screens) vpNGlobals::screens->OpenTutorialDialogue(this);
  elapsed = 0;
}

void vpCTutorialManager::ShowStepText() {
  if (auto* text = dynamic_cast<vpCTextBox*>(FindWindow("TutorialDialogueTextBox")))
    text->SetTextByKey(EngineString("tutorial") + CurrentStepKey());
}
