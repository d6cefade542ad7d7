#pragma once
// The map markers of a scene: on the map scene, which scenes were visited, which is
// current and which waits, with a pulsing marker. Owned by the level logic. Until the map
// is built it marks nothing.
class vpCEntityManager;
class vpCEntityLayer;

class vpCHOGMap {
 public:
  vpCHOGMap(vpCEntityManager* manager, int first, int second);
  virtual ~vpCHOGMap();
  vpCHOGMap(const vpCHOGMap&) = delete;
  vpCHOGMap& operator=(const vpCHOGMap&) = delete;

  void SetupMapMarkers(vpCEntityLayer* layer);
  void UpdateMarkerPulse(int elapsedMs);

 protected:
  vpCEntityManager* m_manager;  // the owner
  int m_first;
  int m_second;
};
