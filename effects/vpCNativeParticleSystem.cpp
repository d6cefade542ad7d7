/*
 * Builds particles in an order that matters: the constructor's defaults, the base variables over
 * them, a sprite, the init and then the start operators, and last the transfer to the sprite,
 * which therefore shows what the operators computed. The system owns its particles but shares the
 * sprites, so with more particles than sprites several particles hold the same one.
 */
#include "effects/vpCNativeParticleSystem.h"

#include "effects/vpCOperator.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpISprite.h"

vpCNativeParticleSystem::vpCNativeParticleSystem() = default;

vpCNativeParticleSystem::~vpCNativeParticleSystem() = default;

vpCNativeParticle* vpCNativeParticleSystem::CreateParticle() {
  active = true;
  particles.push_back(std::make_unique<vpCNativeParticle>(this));
  // Stays valid when the vector grows, since only the unique_ptrs move.
  vpCNativeParticle* particle = particles.back().get();
  // Cloned, so that operators changing this particle's variables leave the base values alone.
  for (const auto& [id, operand] : baseVariables.variables)
    if (operand) particle->variables.Set(id, operand->Clone());

  const size_t count = useAnimatingSprites ? animatingSprites.size() : imageSprites.size();
  if (count > 0) {
    // The index is shared by both sprite lists, so it may lie past the end of the one in use now.
    if (nextSprite >= count) nextSprite = 0;
    if (useAnimatingSprites) {
      particle->animating = true;
      particle->animatingSprite = animatingSprites[nextSprite];
      if (particle->animatingSprite) {
        particle->animatingSprite->SetVisible(true);
        particle->animatingSprite->Restart();
      }
    } else {
      particle->imageSprite = imageSprites[nextSprite];
      if (particle->imageSprite) {
        particle->imageSprite->SetVisible(true);
        particle->imageSprite->SetDrawModeFlag(blendMode != "kBlendAdditiveAlpha");
      }
    }
    nextSprite = nextSprite + 1 >= count ? 0 : nextSprite + 1;
  }
  for (auto* list : {&initOperators, &startOperators})
    for (const std::unique_ptr<vpCOperator>& op : *list)
      if (op) op->Evaluate(&particle->variables);
  particle->ApplyToSprite();
  return particle;
}
