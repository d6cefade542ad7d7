// The demo's effects, played as the game shows them, never reach the area or the particle
// count an effect and the effects it starts may use: nothing of them is ever left out.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>

#include "effects/TFxSprite.h"
#include "engine/TFile.h"
#include "engine/TLuaParticleSystem.h"
#include "engine/TPlatform.h"
#include "engine/TRenderer.h"
#include "tests/engine/EngineTestSupport.h"

namespace {

// Each parameter is the path of an effect script under the asset root, and every one gets its own
// SDL and renderer.
class DemoEffectsBudget : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(TRenderer::Create(nullptr, true, 1366, 768));
  }
  // gtest also runs this after a failed ASSERT in SetUp, so it can meet a renderer that was never
  // created. SDL goes last, after the renderer built on it.
  void TearDown() override {
    TPlatform::ClearTasks();
    TRenderer::Destroy();
    SDL_Quit();
  }
};

// Depth first, parent before children: the child list is read after the visit, so effects the
// visit spawns are walked in the same pass. Children that are not effects are skipped along with
// whatever hangs below them.
void Walk(TFxSprite& fx, const std::function<void(TFxSprite&)>& visit) {
  visit(fx);
  for (const std::shared_ptr<TSprite>& child : fx.GetChildren())
    if (auto* effect = dynamic_cast<TFxSprite*>(child.get())) Walk(*effect, visit);
}

}  // namespace

TEST_P(DemoEffectsBudget, PlaysTenSecondsWithNothingLeftOut) {
  // Made before the effect, so that messages from loading the script are captured too.
  LogCapture log;
  std::shared_ptr<TFxSprite> fx = TFxSprite::Create(0, GetParam(), nullptr, TVec2());
  ASSERT_TRUE(fx->GetParticleSystem().IsLoaded()) << log.All();
  TDrawState state;
  // The middle of the 1366 by 768 screen.
  state.matrix.SetTranslation(683.0f, 384.0f);
  TRenderer* renderer = TRenderer::Get();
  double mostArea = 0.0;
  int mostParticles = 0;
  // 625 frames of 16 ms are 10,000 ms.
  for (int frame = 0; frame < 625; ++frame) {
    Walk(*fx, [](TFxSprite& one) { one.GetParticleSystem().Update(16); });
    renderer->BeginDraw();
    renderer->Begin2d();
    fx->Draw(state);
    renderer->End2d();
    // Read after the draw and kept as a peak, since a busy frame may be followed by quieter ones.
    mostArea = std::max(mostArea, fx->GetParticleSystem().GetBudgetAreaDrawn());
    mostParticles = std::max(mostParticles, fx->GetParticleSystem().GetBudgetParticleCount());
  }
  // Without this, an effect that draws nothing would pass the upper limits below.
  EXPECT_GT(mostArea, 0.0) << "it draws";
  EXPECT_FALSE(log.Has("with particles in one frame")) << log.All();
  // With room to spare: a busier moment of a long play stays whole too.
  EXPECT_LT(mostArea, 0.9 * TLuaParticleSystem::kMaxAreaDrawn);
  EXPECT_LT(mostParticles, TLuaParticleSystem::kMaxParticles / 4);
}

INSTANTIATE_TEST_SUITE_P(Demo, DemoEffectsBudget,
                         ::testing::Values("particles/fire.lua", "particles/dust.lua", "particles/hog.lua",
                                           "particles/hint_twinkle.lua", "particles/collectTrail.lua",
                                           "particles/hintTrail.lua", "particles/sparkle.lua"),
                         [](const ::testing::TestParamInfo<const char*>& row) {
                           // gtest allows only letters, digits and underscores here, and names
                           // must be unique: "particles/fire.lua" becomes "fire".
                           std::string name = row.param;
                           name = name.substr(name.find('/') + 1);
                           name = name.substr(0, name.find('.'));
                           return name;
                         });
