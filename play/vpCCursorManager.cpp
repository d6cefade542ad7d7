/*
 * Drives the cursor from two sources: the entity under the pointer and a count of misclicks.
 * RegisterMisclick raises the count, DecayMisclicks lowers it over play time, and
 * UpdateScreenCrack compares it with the threshold to switch the crazy cursor and crack window on
 * or off. The cursor's current kind serves as the state between them: while it is crazy,
 * FollowPointer shakes the cursor instead of moving it to the pointer. UpdateHover picks a kind
 * from the entity's components and remembers the entity to avoid choosing again.
 */
#include "play/vpCCursorManager.h"

#include <cmath>

#include "core/vpIGame.h"
#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCHintComponent.h"
#include "entity/vpCHotComponent.h"
#include "entity/vpCInventoryComponent.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCRouletteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpIEntity.h"
#include "gui/vpCWindowManager.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCCursorPF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpICursor.h"
#include "platform/vpIPlatform.h"
#include "play/vpCGUI.h"

namespace {

// One point of a curve. A curve's keys must rise in time from 0, and the last time must be at
// least 1 because it is used as the modulus.
struct Key {
  float timeMs;
  float value;
};

// A looping key-frame curve: t modulo the last key's time, linear between keys.
template <size_t N>
float Evaluate(const Key (&keys)[N], int64_t timeMs) {
  // For the horizontal wave at 225 ms, the time wraps to 25, halfway between the keys at 0 and 50,
  // which gives 5.
  const float period = keys[N - 1].timeMs;
  const float t = static_cast<float>(timeMs % static_cast<int64_t>(period));
  for (size_t i = 1; i < N; ++i) {
    if (t <= keys[i].timeMs) {
      const float span = keys[i].timeMs - keys[i - 1].timeMs;
      const float f = (t - keys[i - 1].timeMs) / span;
      return keys[i - 1].value + (keys[i].value - keys[i - 1].value) * f;
    }
  }
  return keys[N - 1].value;
}

// Each wave ends on the value it starts with, so it repeats without a jump. The periods differ,
// 200 and 800 ms, so the path is not a straight line.
constexpr Key kHorizontalWave[] = {{0, 0.0f}, {50, 10.0f}, {100, 0.0f}, {150, -10.0f}, {200, 0.0f}};
constexpr Key kVerticalWave[] = {{0, 0.0f}, {200, 20.0f}, {400, 0.0f}, {600, -20.0f}, {800, 0.0f}};

int64_t PlayTime() { return vpNGlobals::game ? vpNGlobals::game->GetPlayTime() : 0; }

}  // namespace

// The cursor is created in the initialiser list because ResetMisclickCrack, called at the end,
// already uses it.
vpCCursorManager::vpCCursorManager() : m_cursor(vpCCursorPF::Create()) {
  kindTable.emplace(vpCNavigationComponent::StaticTypeID(), vpICursor::kNorthKind);
  kindTable.emplace(vpCSubSceneComponent::StaticTypeID(), vpICursor::kInvestigateKind);
  kindTable.emplace(vpCLockComponent::StaticTypeID(), vpICursor::kInfoKind);
  kindTable.emplace(vpCHintComponent::StaticTypeID(), vpICursor::kInfoKind);
  kindTable.emplace(vpCHotComponent::StaticTypeID(), vpICursor::kInvestigateKind);
  kindTable.emplace(vpCInventoryComponent::StaticTypeID(), vpICursor::kCollectKind);
  // This platform has the skill cursor.
  kindTable.emplace(vpCRouletteComponent::StaticTypeID(), vpICursor::kSkillKind);
  ResetMisclickCrack();
}

vpCCursorManager::~vpCCursorManager() { delete m_cursor; }

void vpCCursorManager::ResetMisclickCrack() {
  // Loading the crack's own layout keeps the count that opened it.
  if (m_loadingCrack) return;
  hoveredEntity = nullptr;
  bool casual = false;
  if (vpNGlobals::profileManager && vpNGlobals::profileManager->GetUserSettings())
    casual = vpNGlobals::profileManager->GetUserSettings()->casualMode;
  // Casual mode allows 6 misclicks before the crack and forgets them after 650 ms; otherwise it is
  // 3 and 950 ms. The maximum is then 11 or 8.
  m_misclickWindowMs = casual ? 650 : 950;
  m_threshold = casual ? 6 : 3;
  m_maximumCount = m_threshold + 5;
  if (vpNGlobals::windowManager) {
    if (vpCWindow* crack = vpNGlobals::windowManager->FindWindowByName("ScreenCrackWindow"))
      vpNGlobals::windowManager->CloseWindow(crack, false);
  }
  m_misclickCount = 0;
  m_lastMisclickMs = 0;
  m_cursor->SetPosition(m_shakeOrigin);
}

void vpCCursorManager::RegisterMisclick() {
  // At the maximum the time stamp is not renewed either, so further misclicks do not delay the
  // decay.
  if (m_misclickCount >= m_maximumCount) return;
  m_lastMisclickMs = static_cast<uint64_t>(PlayTime());
  ++m_misclickCount;
}

void vpCCursorManager::DecayMisclicks() {
  // A stamp of 0 means that no misclick is waiting to decay.
  if (m_lastMisclickMs == 0 || m_misclickCount == 0) return;
  const uint64_t now = static_cast<uint64_t>(PlayTime());
  if (now <= m_lastMisclickMs + m_misclickWindowMs) return;
  --m_misclickCount;
  // On reaching the threshold the rest is dropped at once. With threshold 3, a count of 6 goes to
  // 5, then 4, then straight to 0, each step needing more than a full window since the last stamp.
  if (m_misclickCount <= m_threshold) {
    m_misclickCount = 0;
    m_lastMisclickMs = 0;
  } else {
    m_lastMisclickMs = now;
  }
}

void vpCCursorManager::ShakeScene() {
  if (m_cursor->GetKind() != vpICursor::kCrazyKind) return;
  // The counts are unsigned, so they are widened to signed before subtracting. With count 5 and
  // threshold 3, d is 2; at 225 ms the waves give 5 and 17.5, so the cursor sits 10 and 35 pixels
  // from the origin.
  const float d =
      static_cast<float>(static_cast<int64_t>(m_misclickCount) - static_cast<int64_t>(m_threshold));
  const int64_t t = PlayTime();
  m_cursor->MoveTo(
      vpPoint(static_cast<int32_t>(std::trunc(Evaluate(kHorizontalWave, t) * d + m_shakeOrigin.x)),
              static_cast<int32_t>(std::trunc(Evaluate(kVerticalWave, t) * d + m_shakeOrigin.y))));
}

void vpCCursorManager::ResetCursor() {
  hoveredEntity = nullptr;
  if (m_cursor->GetKind() != vpICursor::kCrazyKind) m_cursor->SetKind(vpICursor::kDefaultKind, 0);
}

void vpCCursorManager::SetCursorKind(vpICursor::Kind kind) { m_cursor->SetKind(kind, 0); }

void vpCCursorManager::FollowPointer(const vpPoint& screenPos) {
  // Stored before anything else, so the true pointer position stays known while the cursor shakes
  // elsewhere.
  pointerPosition = screenPos;
  if (!m_cursor) return;
  if (m_cursor->GetKind() == vpICursor::kCrazyKind)
    ShakeScene();
  else
    m_cursor->MoveTo(screenPos);
}

void vpCCursorManager::OnPointerLeft() {
  ResetCursor();
  if (m_cursor) m_cursor->OnPointerLeft();
}

void vpCCursorManager::ShowDefaultCursor() {
  if (m_cursor) m_cursor->SetKind(vpICursor::kDefaultKind, 0);
}

void vpCCursorManager::UpdateScreenCrack() {
  vpCWindowManager* windows = vpNGlobals::windowManager;
  const unsigned kind = m_cursor->GetKind();
  if (kind != vpICursor::kCrazyKind && m_misclickCount > m_threshold) {
    if (windows) {
      // Loading a layout can call ResetMisclickCrack, which would clear the count and close the
      // crack being opened; the flag makes it return early.
      m_loadingCrack = true;
      windows->LoadLayout(vpCResourceFileName(kCrackLayout).GetPath(), true, vpNGlobals::rootWindow);
      m_loadingCrack = false;
    }
    m_cursor->SetKind(vpICursor::kCrazyKind, 0);
    // Adds half again so the crack lasts: with threshold 3, a count of 4 becomes 6 and needs three
    // decay steps instead of one. The result may exceed the maximum, which only RegisterMisclick
    // checks.
    m_misclickCount += m_misclickCount / 2;
  } else if (kind == vpICursor::kCrazyKind && m_misclickCount <= m_threshold) {
    m_cursor->SetKind(vpICursor::kDefaultKind, 0);
    if (windows)
      if (vpCWindow* crack = windows->FindWindowByName("ScreenCrackWindow"))
        windows->CloseWindow(crack, false);
  }
}

void vpCCursorManager::UpdateHover(vpIEntity* entity, vpCGUI* gui) {
  if (!entity || entity == hoveredEntity) return;
  auto* roulette =
      dynamic_cast<vpCRouletteComponent*>(entity->GetComponent(vpCRouletteComponent::StaticTypeID()));
  if (roulette && roulette->used) return;
  vpICursor::Kind kind = vpICursor::kDefaultKind;
  // There is no break, so the last match wins; the map runs in ascending type id, which makes that
  // the highest id.
  for (const auto& [typeId, tableKind] : kindTable)
    if (entity->GetComponent(typeId)) kind = tableKind;
  // Returns without recording the entity, so a later call looks at it again and can show the
  // collect kind once the list is empty. Without a display the collect kind is not shown.
  if (kind == vpICursor::kCollectKind && !(gui && gui->GetShoppingListEntryCount() == 0)) return;
  vpCNavigationComponent* navigation = nullptr;
  if (kind == vpICursor::kInvestigateKind && GetEntityName(entity).Find("SUB0") >= 0) {
    m_cursor->SetKind(vpICursor::kSouthKind, 0);
  } else {
    const int32_t direction = GetComponent(entity, navigation) && navigation ? navigation->direction : 0;
    // A direction from a damaged save is not a cursor kind.
    m_cursor->SetKind(kind, direction >= 0 && direction <= vpCNavigationComponent::kInto ? direction : 0);
  }
  // Recorded only after a kind was set, so the early return at the top skips just entities already
  // handled.
  hoveredEntity = entity;
}

void SwitchCustomCursorOff() {
  if (!vpNGlobals::game) return;
  if (vpCCursorManager* cursors = vpNGlobals::game->GetCursorManager())
    cursors->GetCursor()->SetCustomCursor(false);
}
