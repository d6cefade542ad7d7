// The particle panel: an effect from the pool in a layout, given back when the panel goes.
#include <gtest/gtest.h>

#include "core/vpDeleteAndClear.h"
#include "effects/TFxSprite.h"
#include "effects/vpCParticleSpritePF.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/TPlatform.h"
#include "gui/vpCParticlePanel.h"
#include "platform/vpIEmptySprite.h"
#include "tests/gui/GuiTestSupport.h"

namespace {

class ParticlePanelTest : public GuiTest {
 protected:
  // The base teardown comes first because a panel that goes hands its effect back to the pool, so
  // the pool must outlive the windows. Deleting the pool here also gives the next test an empty
  // one, which the exact list sizes below rely on.
  void TearDown() override {
    GuiTest::TearDown();
    DeleteAndClear(vpNGlobals::particleSpritePool);
    TPlatform::ClearTasks();
  }
  // Gives null for a null window, a missing child or a child of another type, so a failed layout
  // load shows up in the caller's assertion.
  vpCParticlePanel* Panel(vpCWindow* window, const char* name) {
    return dynamic_cast<vpCParticlePanel*>(window ? window->FindChildByName(name) : nullptr);
  }
};

}  // namespace

TEST_F(ParticlePanelTest, TheDemoLayoutShowsItsEffectsAndAPanelGivesItsEffectBackWhenItGoes) {
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  vpCWindow* effects = m_wm->LoadLayout("gui/layouts/demo/demoEffects.txt", false, m_root);
  vpCParticlePanel* fire = Panel(effects, "DemoFireEffect");
  ASSERT_NE(fire, nullptr);
  ASSERT_NE(fire->particleSprite, nullptr);
  EXPECT_EQ(fire->particleSprite->parent, fire->GetSprite().get()) << "centred on the panel";
  EXPECT_EQ(fire->GetPosition(), vpPoint(-432, 140));
  auto fx = std::dynamic_pointer_cast<vpCParticleSpritePF>(fire->particleSprite)->GetFxSprite();
  EXPECT_EQ(fx->GetScriptName(), "particles/fire.lua");
  EXPECT_EQ(fx->GetParent(), fire->GetSprite()->GetEngineNode().get());
  EXPECT_EQ(pool->inUseList.size(), 4u);

  // This extra reference lets the test look at the same sprite after its panel is gone.
  const std::shared_ptr<vpIParticleSprite> shown = fire->particleSprite;
  // Deleting the layout's top window takes its panels along: the four sprites move from the in-use
  // list to the free list and lose their parents.
  delete effects;
  EXPECT_EQ(pool->inUseList.size(), 0u);
  EXPECT_EQ(pool->freeList.size(), 4u);
  EXPECT_EQ(shown->parent, nullptr);
  EXPECT_EQ(fx->GetParent(), nullptr);

  // The next panel of the same script takes the same sprite back.
  vpCWindow* again = m_wm->LoadLayout("gui/layouts/demo/demoEffects.txt", false, m_root);
  // Comparing pointers proves reuse; an equal but newly made sprite would fail.
  EXPECT_EQ(Panel(again, "DemoFireEffect")->particleSprite, shown);
  EXPECT_EQ(pool->freeList.size(), 0u);
  delete again;
}

TEST_F(ParticlePanelTest, ANewEffectReplacesTheOldOneWhichGoesBackToThePool) {
  vpCWindow* window = Load(
      "Panel { name=Holder ParticlePanel { name=Fx lua=\"particles/hog.lua\" "
      "stereoDepthPercent=50 } }",
      false);
  vpCParticlePanel* panel = Panel(window, "Fx");
  ASSERT_NE(panel, nullptr);
  EXPECT_FLOAT_EQ(panel->stereoDepth, 0.5f) << "read even without topScreen";
  EXPECT_FALSE(panel->topScreen);
  const std::shared_ptr<vpIParticleSprite> first = panel->particleSprite;
  // The panel already holds the first effect, so the swap must leave one sprite in use and one
  // free.
  panel->SetParticle("particles/hint_twinkle.lua");
  vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
  EXPECT_EQ(pool->inUseList.size(), 1u);
  ASSERT_EQ(pool->freeList.size(), 1u);
  EXPECT_EQ(pool->freeList.front().sprite, first);
  EXPECT_EQ(first->parent, nullptr);
  // A count of 2 would mean the old effect was still attached to the panel's sprite.
  EXPECT_EQ(panel->GetSprite()->children.size(), 1u);
  delete window;
}
