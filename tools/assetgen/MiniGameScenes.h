#pragma once
// The mini-game scenes the generator paints, for the level menus' pictures of them.
#include <string>

#include "art/Canvas.h"

// Whether the generator paints a mini-game scene of that name ("pairs", "jig_fruit_E0002", ...).
bool IsMiniGameScene(const std::string& scene);
// When a mini-game scene is pictured: as it starts, or as a completed game leaves it.
enum class MiniGameMoment { kStart, kCompleted };
// The scene as it starts (its background with every piece in place), scaled to w x h; once
// completed, the pairs' cards lie face up and the butterfly's dots are joined and gone.
art::Canvas RenderMiniGamePreview(const std::string& scene, int w, int h,
                                  MiniGameMoment moment = MiniGameMoment::kStart);
