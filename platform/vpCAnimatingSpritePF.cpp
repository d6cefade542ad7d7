#include "platform/vpCAnimatingSpritePF.h"

#include "engine/TAnimatedSprite.h"
#include "engine/TAnimatedTexture.h"
#include "engine/TClock.h"
#include "platform/vpCColourPF.h"

std::shared_ptr<vpCAnimatingSpritePF> MakeAnimatingSprite(const EngineString& name) {
  return std::make_shared<vpCAnimatingSpritePF>(name);
}

vpCAnimatingSpritePF::vpCAnimatingSpritePF(const EngineString& name) {
  node = TAnimatedSprite::Create();
  node->SetTexture(TAnimatedTexture::Get(name.ToStd()));
  node->SetAnimationData(TClock::GetAnimationClock());
}

vpCAnimatingSpritePF::~vpCAnimatingSpritePF() {
  // Gone from the game, so gone from the screen.
  if (node) node->DetachFromParent();
  node.reset();
}

std::shared_ptr<TSprite> vpCAnimatingSpritePF::GetEngineNode() const { return node; }

void vpCAnimatingSpritePF::Rebuild() {
  // The engine's transform is affine: its translation row always ends in 1. The stored
  // third value (0 before the first placement, scaled by a zoom) would otherwise scale
  // away or multiply the parents' offsets.
  TMat3 m;
  m.SetTranslation(position[0], position[1]);
  m.Scale(scale, scale);
  node->SetMatrix(m);
}

void vpCAnimatingSpritePF::SetScale(float s) {
  scale = s;
  Rebuild();
}

unsigned vpCAnimatingSpritePF::GetHeight() {
  auto texture = node->TSprite::GetTexture();
  return texture ? unsigned(texture->GetHeight()) : 0;
}

unsigned vpCAnimatingSpritePF::GetWidth() {
  auto texture = node->TSprite::GetTexture();
  return texture ? unsigned(texture->GetWidth()) : 0;
}

void vpCAnimatingSpritePF::SetPosition(const vpPoint& p) {
  position[0] = float(p.x);
  position[1] = float(p.y);
  position[2] = 1.0f;
  node->GetMatrix().SetTranslation(TVec3(position[0], position[1], position[2]));
}

vpPoint vpCAnimatingSpritePF::GetPosition() {
  const TVec3 t = node->GetMatrix().GetTranslation();
  return vpPoint(int32_t(t.x), int32_t(t.y));
}

vpPoint vpCAnimatingSpritePF::GetScreenPosition() { return ScreenPositionOf(node.get()); }

void vpCAnimatingSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (colour) node->SetColor(ToEngineColour(*colour));
}

void vpCAnimatingSpritePF::SetVisible(bool visible) {
  node->SetVisible(visible);
  if (visible) node->Play("main");
}

void vpCAnimatingSpritePF::SetLayer(int layer) { node->SetLayer(layer, 0); }

void vpCAnimatingSpritePF::SetActive(bool active) {
  const auto& clock = node->GetAnimationData();
  if (!clock) return;
  if (active)
    clock->Resume();
  else
    clock->Pause();
}

bool vpCAnimatingSpritePF::IsVisible() { return node->IsVisible(); }

static TMat3 ParentMatrix(const TSprite* node) {
  return node->GetParent() ? node->GetParent()->GetMatrix() : TMat3();
}

vpPoint vpCAnimatingSpritePF::GetCentre() {
  const TRect r = node->GetBoundingRect(ParentMatrix(node.get()), -1.0f);
  return vpPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2);
}

bool vpCAnimatingSpritePF::HitTest(const vpPoint& point, unsigned threshold) {
  return node->HitTest(TVec2(float(point.x), float(point.y)), threshold, ParentMatrix(node.get()), -1.0f);
}

bool vpCAnimatingSpritePF::HitTestSprite(std::shared_ptr<vpISpriteBase> other) {
  return other && HitTest(other->GetPosition(), 1);
}

int vpCAnimatingSpritePF::GetFrame() { return node->GetFrame(); }

bool vpCAnimatingSpritePF::IsDone() { return node->IsDone(-1); }

bool vpCAnimatingSpritePF::IsLooping() {
  auto texture = node->GetTexture();
  const TKeyFramedAnimation* animation = texture ? texture->GetAnimation("main") : nullptr;
  return animation && !animation->GetKeyFrames().empty() && animation->GetKeyFrames().front().loop == 1;
}

void vpCAnimatingSpritePF::Restart() {
  node->SetFrame(0);
  node->Play("main");
}

void vpCAnimatingSpritePF::Stop() { node->Stop(); }

void vpCAnimatingSpritePF::SetZoom(float factor, int dx, int dy) {
  if (!zoomBaseSaved) {
    for (int i = 0; i < 3; ++i) zoomBasePosition[i] = position[i];
    zoomBaseScale = scale;
    zoomBaseSaved = true;
  }
  for (int i = 0; i < 3; ++i) position[i] = zoomBasePosition[i] * factor;
  position[0] += float(dx);
  position[1] += float(dy);
  scale = zoomBaseScale * factor;
  Rebuild();
}
