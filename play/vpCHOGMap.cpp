/*
 * Sets up the travel map from the player's progress and animates its glowing marker.
 * SetupMapMarkers sends each entity of a layer through FncVisited, which tells exits, pins, the
 * player's marker, glows and stars apart by component and name, then shows, hides, moves or
 * redirects them. FncCurrentLocation is the search that finds the pin for the player's marker. The
 * glow chosen in that pass is the one UpdateMarkerPulse works on later, so without it the pulse
 * does nothing.
 */
#include "play/vpCHOGMap.h"

#include <cmath>

#include "core/vpNGlobals.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCColourPF.h"
#include "play/vpCEntityManager.h"
#include "play/vpCTutorialManager.h"

namespace {

vpCUserSettings* Player() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

bool Visited(const EngineString& text) {
  const vpCUserSettings* player = Player();
  return player && player->IsSceneVisited(text);
}

}  // namespace

vpCHOGEntity* vpCHOGMap::FncVisited::FncCurrentLocation::operator()(vpCHOGEntity* entity) const {
  vpCNavigationComponent* navigation = nullptr;
  if (!GetComponent(entity, navigation) || !navigation) return nullptr;
  // The exit is passed over because FncVisited gives it the previous location as its destination.
  // It would fit the search too, and the marker could land on the exit instead of the room's pin.
  if (!m_exitName.IsEmpty() && GetEntityName(entity) == m_exitName) return nullptr;
  // A room left in a later act ("study-ACT2") is the room its pin leads to ("study").
  const auto room = [](EngineString scene) {
    const int act = scene.Find("-ACT");
    return act >= 0 ? scene.Left(act) : scene;
  };
  return room(navigation->GetDestination(m_act)) == room(m_scene) ? entity : nullptr;
}

void vpCHOGMap::FncVisited::operator()(vpCHOGEntity* entity) {
  const EngineString& name = GetEntityName(entity);
  const bool mask = name.Find("MASK-") >= 0;
  const bool glow = mask && name.EndsWith("-g");
  const bool star = mask && name.EndsWith("-p");
  vpCUserSettings* player = Player();
  vpCNavigationComponent* navigation = nullptr;
  if (GetComponent(entity, navigation) && navigation) {
    if (name == m_exitName) {
      // The exit leads back to where the player came from; without a player the destination is
      // empty.
      navigation->destination = player ? player->previousLocation : EngineString();
    } else if (!Visited(EngineString("/") + navigation->destination + ".txt")) {
      if (m_mapNewLevel.IsEmpty() || m_mapNewLevel != GetEntityShortName(entity)) HideEntity(entity);
    }
    return;
  }
  if (!glow && !star) {
    if (name == m_markerName && m_layer && player) {
      FncCurrentLocation current(player->previousLocation, m_act, m_exitName);
      if (vpCHOGEntity* target = m_layer->FindLastEntity(current))
        m_map->PlaceMarker(entity, target);
      else
        m_map->HideMarker(entity);
    }
    return;
  }
  EngineString scene = GetEntityShortName(entity);
  // Only the last "-" and what follows is cut, so a short name "old-mill-g" gives "old-mill".
  const int dash = scene.Find("-", EngineString::kBackwards);
  if (dash >= 0) scene = scene.Left(dash);
  if (glow && scene == m_mapNewLevel) {
    m_map->SetGlowingMarker(entity);
    return;
  }
  // Visited is true only with a player, which is why player is used below without a test.
  if (star && Visited(EngineString::Format("/%s/", scene.c_str()))) {
    vpCSpriteComponent* sprite = nullptr;
    if (GetComponent(entity, sprite) && sprite)
      sprite->SetImage(
          EngineString::Format("gui/graphics/panels/mapStars/%s.png", player->GetMapStar(scene).c_str()),
          false);
    return;
  }
  // What arrives here is a glow for another scene than the new level, or a star for an unvisited
  // one.
  HideEntity(entity);
}

vpCHOGMap::vpCHOGMap(vpCEntityManager* owner, int a, int b) : m_manager(owner), m_first(a), m_second(b) {}
vpCHOGMap::~vpCHOGMap() = default;

// Hiding the sprite is preferred; the entity as a whole is hidden only if it has none.
void vpCHOGMap::HideEntity(vpIEntity* entity) {
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(entity, sprite) && sprite)
    sprite->SetVisible(false);
  else
    SetEntityVisible(entity, false);
}

void vpCHOGMap::PlaceMarker(vpCHOGEntity* marker, vpCHOGEntity* target) {
  vpCSpriteComponent* targetSprite = nullptr;
  if (!GetComponent(target, targetSprite) || !targetSprite) return;
  const vpPoint at = targetSprite->GetPosition();
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(marker, sprite) && sprite) sprite->SetPosition(at);
  vpCAnimatingSpriteComponent* animation = nullptr;
  if (GetComponent(marker, animation) && animation) {
    // The animation's position is noted on the first placing only, so a later one does not replace
    // it with a spot the marker was moved to.
    if (!m_markerStart) m_markerStart = animation->GetPosition();
    animation->SetPosition(at);
  }
}

void vpCHOGMap::HideMarker(vpCHOGEntity* marker) {
  HideEntity(marker);
  vpCAnimatingSpriteComponent* animation = nullptr;
  // HideEntity deals with the plain sprite alone, so the animation needs its own call.
  if (GetComponent(marker, animation) && animation) animation->SetVisible(false);
}

void vpCHOGMap::SetupMapMarkers(vpCEntityLayer* layer) {
  const vpCUserSettings* player = Player();
  // Does nothing unless the player's current location is exactly "map", the name
  // NoteMapDestination sets. Without a manager the act counts as 1.
  if (!layer || !player || player->GetCurrentLocation() != "map") return;
  FncVisited visited(this, layer, player->GetMapNewLevel(), m_manager ? m_manager->act : 1);
  layer->ForEachEntity(visited);
}

void vpCHOGMap::UpdateMarkerPulse(int elapsedMs) {
  if (!m_glowingMarker) return;
  m_pulseTimer += elapsedMs;
  // The opacity swings between 0.5 and 1.0, one full swing taking about 628 ms (2π times 100). At
  // 157 ms the sine is near 1 and the marker is opaque; at 471 ms it is near -1, giving 0.5.
  m_pulseAlpha = 0.75f + 0.25f * static_cast<float>(std::sin(static_cast<double>(m_pulseTimer) / 100.0));
  vpCSpriteComponent* sprite = nullptr;
  if (GetComponent(m_glowingMarker, sprite) && sprite)
    sprite->SetColour(MakeColour(1.0f, 1.0f, 1.0f, m_pulseAlpha));
}
