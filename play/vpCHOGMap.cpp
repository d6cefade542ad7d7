#include "play/vpCHOGMap.h"

vpCHOGMap::vpCHOGMap(vpCEntityManager* owner, int a, int b) : m_manager(owner), m_first(a), m_second(b) {}
vpCHOGMap::~vpCHOGMap() = default;

void vpCHOGMap::SetupMapMarkers(vpCEntityLayer*) {}
void vpCHOGMap::UpdateMarkerPulse(int) {}
