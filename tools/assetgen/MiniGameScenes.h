#pragma once
// The mini-game scenes the generator paints, for the level menus' pictures of them.
#include <string>

#include "art/Canvas.h"

// Whether the generator paints a mini-game scene of that name ("pairs", "jig_fruit_E0002", ...).
bool IsMiniGameScene(const std::string& scene);
// The scene as it starts (its background with every piece in place), scaled to w x h.
art::Canvas RenderMiniGamePreview(const std::string& scene, int w, int h);
