/*
 * Mirrors the game's sprite tree in the engine's: the typed attach and detach methods take the
 * child's engine node and pass it to AttachNode or DetachNode. Create has to come before children
 * are attached, because without a node there is nothing to link them to.
 */
#include "platform/vpCEmptySpritePF.h"

#include "engine/TSprite.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIParticleSprite.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"

std::shared_ptr<vpCEmptySpritePF> MakeEmptySprite() { return std::make_shared<vpCEmptySpritePF>(); }

void vpCEmptySpritePF::Create() {
  m_node = TSprite::Create();
  Rebuild();
}

void vpCEmptySpritePF::SetScaleXY(float x, float y) {
  m_scaleX = x;
  m_scaleY = y;
  Rebuild();
}

void vpCEmptySpritePF::Draw() {
  // A sprite with a parent is drawn as part of the parent's engine tree, so drawing it here too
  // would show it twice.
  if (parent || !m_node) return;
  m_node->Draw(TDrawState());
}

void vpCEmptySpritePF::AttachNode(const std::shared_ptr<TSprite>& child) {
  // A missing node on either side is skipped silently, and nothing here links the pair later.
  if (m_node && child) m_node->AddChild(child, 0);
}

void vpCEmptySpritePF::DetachNode(const std::shared_ptr<TSprite>& child) {
  if (m_node && child) m_node->RemoveChild(child);
}

// The child is dereferenced at once, so it must not be null; only its engine node may be. The same
// holds for the other typed methods below.
void vpCEmptySpritePF::AttachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) {
  AttachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::AttachParticleSprite(std::shared_ptr<vpIParticleSprite> child) {
  AttachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::AttachTextSprite(std::shared_ptr<vpITextSprite> child) {
  AttachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::AttachImageSprite(std::shared_ptr<vpISprite> child) {
  AttachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::AttachEmptySprite(std::shared_ptr<vpIEmptySprite> child) {
  AttachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::DetachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) {
  DetachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::DetachParticleSprite(std::shared_ptr<vpIParticleSprite> child) {
  DetachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::DetachTextSprite(std::shared_ptr<vpITextSprite> child) {
  DetachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::DetachImageSprite(std::shared_ptr<vpISprite> child) {
  DetachNode(child->GetEngineNode());
}
void vpCEmptySpritePF::DetachEmptySprite(std::shared_ptr<vpIEmptySprite> child) {
  DetachNode(child->GetEngineNode());
}
