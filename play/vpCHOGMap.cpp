#include "play/vpCHOGMap.h"

vpCHOGMap::vpCHOGMap(vpCEntityManager* owner, int a, int b) : manager(owner), first(a), second(b) {}
vpCHOGMap::~vpCHOGMap() = default;

void vpCHOGMap::SetupMapMarkers(vpCEntityLayer*) {}
void vpCHOGMap::UpdateMarkerPulse(int) {}
