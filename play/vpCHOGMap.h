#pragma once
// The map markers of the map scene ("map"): when its layer is entered while the player
// stands on the map, arrows to scenes not visited yet are hidden (but the one to the scene
// waiting in "mapNewLevel"), the exit arrow "NAVIN-exit" leads back to the scene the
// player came from, the marker "ANM-myPos" sits on that scene's arrow, visited scenes get
// their star ("MASK-<scene>-p") and the waiting scene's glow ("MASK-<scene>-g") pulses.
// Owned by the level logic; outside the map it changes nothing.
#include <cstdint>
#include <optional>

#include "core/vpPoint.h"
#include "engine/EngineString.h"

class vpCEntityManager;
class vpCEntityLayer;
class vpCHOGEntity;
class vpIEntity;

class vpCHOGMap {
 public:
  // Arranges one entity of the map for the current player.
  class FncVisited {
   public:
    // Whether an arrow leads to the scene (its destination for the act). The exit arrow,
    // which leads back there too, is not the scene's pin.
    class FncCurrentLocation {
     public:
      FncCurrentLocation(const EngineString& scene, uint32_t act,
                         const EngineString& exitName = EngineString())
          : m_scene(scene), m_act(act), m_exitName(exitName) {}
      vpCHOGEntity* operator()(vpCHOGEntity* entity) const;

     private:
      EngineString m_scene;
      uint32_t m_act;
      EngineString m_exitName;
    };

    FncVisited(vpCHOGMap* map, vpCEntityLayer* layer, const EngineString& mapNewLevel, uint32_t act)
        : m_map(map), m_layer(layer), m_mapNewLevel(mapNewLevel), m_act(act) {}
    void operator()(vpCHOGEntity* entity);

   private:
    vpCHOGMap* m_map;
    vpCEntityLayer* m_layer;
    EngineString m_markerName = "ANM-myPos";
    EngineString m_exitName = "NAVIN-exit";
    EngineString m_mapNewLevel;
    uint32_t m_act;
  };

  vpCHOGMap(vpCEntityManager* manager, int first, int second);
  virtual ~vpCHOGMap();
  vpCHOGMap(const vpCHOGMap&) = delete;
  vpCHOGMap& operator=(const vpCHOGMap&) = delete;

  void SetupMapMarkers(vpCEntityLayer* layer);
  // White with an alpha between 0.5 and 1.0, one cycle in about 628 ms.
  void UpdateMarkerPulse(int elapsedMs);
  // The marker takes the target's place (its picture and its animation).
  void PlaceMarker(vpCHOGEntity* marker, vpCHOGEntity* target);
  // Where the player came from has no pin: the marker is nowhere.
  void HideMarker(vpCHOGEntity* marker);
  // Hides the entity's picture (the whole entity when it has none).
  static void HideEntity(vpIEntity* entity);

  vpCHOGEntity* GetGlowingMarker() const { return m_glowingMarker; }
  void SetGlowingMarker(vpCHOGEntity* marker) { m_glowingMarker = marker; }
  float GetPulseAlpha() const { return m_pulseAlpha; }

 protected:
  vpCEntityManager* m_manager;  // the owner
  vpCHOGEntity* m_glowingMarker = nullptr;
  int32_t m_pulseTimer = 0;
  float m_pulseAlpha = 1.0f;
  // Where the marker's animation stood before it was first placed.
  std::optional<vpPoint> m_markerStart;
  int m_first;
  int m_second;
};
