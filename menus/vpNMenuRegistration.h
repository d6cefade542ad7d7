#pragma once
// The framework's menus, registered in their fixed order.

// Registers the framework's menus into the factory of the service globals, then runs the
// factory's RegisterGameMenus.
void RegisterHOGMenus();
