#include "platform/vpCEmptySpritePF.h"

#include "engine/TSprite.h"
#include "platform/vpIAnimatingSprite.h"
#include "platform/vpIParticleSprite.h"
#include "platform/vpISprite.h"
#include "platform/vpITextSprite.h"

std::shared_ptr<vpCEmptySpritePF> MakeEmptySprite() { return std::make_shared<vpCEmptySpritePF>(); }

vpCEmptySpritePF::~vpCEmptySpritePF() {
  // A container that is gone must not keep drawing under its old engine parent.
  if (node) node->DetachFromParent();
  node.reset();
}

void vpCEmptySpritePF::Create() {
  node = TSprite::Create();
  Rebuild();
}

void vpCEmptySpritePF::Rebuild() {
  if (!node) return;
  TMat3 m;
  m.SetTranslation(TVec3(position[0], position[1], 1.0f));
  m.Rotate(rotation);
  m.Scale(scaleX, scaleY);
  node->SetMatrix(m);
}

void vpCEmptySpritePF::Rotate(float delta) {
  rotation += delta;
  Rebuild();
}

void vpCEmptySpritePF::SetRotation(float angle) {
  rotation = angle;
  Rebuild();
}

void vpCEmptySpritePF::SetScaleXY(float x, float y) {
  scaleX = x;
  scaleY = y;
  Rebuild();
}

void vpCEmptySpritePF::SetScale(float s) {
  scaleX = scaleY = s;
  Rebuild();
}

void vpCEmptySpritePF::SetPosition(const vpPoint& p) {
  position[0] = float(p.x);
  position[1] = float(p.y);
  if (node) node->GetMatrix().SetTranslation(TVec3(position[0], position[1], position[2]));
}

vpPoint vpCEmptySpritePF::GetPosition() { return vpPoint(int32_t(position[0]), int32_t(position[1])); }

vpPoint vpCEmptySpritePF::GetScreenPosition() { return ScreenPositionOf(node.get()); }

void vpCEmptySpritePF::SetVisible(bool visible) {
  if (node) node->SetVisible(visible);
}

void vpCEmptySpritePF::SetLayer(int layer) {
  if (node) node->SetLayer(layer, 0);
}

bool vpCEmptySpritePF::IsVisible() { return node && node->IsVisible(); }

void vpCEmptySpritePF::Draw() {
  if (parent || !node) return;
  node->Draw(TDrawState());
}

void vpCEmptySpritePF::AttachNode(const std::shared_ptr<TSprite>& child) {
  if (node && child) node->AddChild(child, 0);
}

void vpCEmptySpritePF::DetachNode(const std::shared_ptr<TSprite>& child) {
  if (node && child) node->RemoveChild(child);
}

void vpCEmptySpritePF::AttachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) { AttachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::AttachParticleSprite(std::shared_ptr<vpIParticleSprite> child) { AttachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::AttachTextSprite(std::shared_ptr<vpITextSprite> child) { AttachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::AttachImageSprite(std::shared_ptr<vpISprite> child) { AttachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::AttachEmptySprite(std::shared_ptr<vpIEmptySprite> child) { AttachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::DetachAnimatingSprite(std::shared_ptr<vpIAnimatingSprite> child) { DetachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::DetachParticleSprite(std::shared_ptr<vpIParticleSprite> child) { DetachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::DetachTextSprite(std::shared_ptr<vpITextSprite> child) { DetachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::DetachImageSprite(std::shared_ptr<vpISprite> child) { DetachNode(child->GetEngineNode()); }
void vpCEmptySpritePF::DetachEmptySprite(std::shared_ptr<vpIEmptySprite> child) { DetachNode(child->GetEngineNode()); }
