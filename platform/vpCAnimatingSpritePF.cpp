/*
 * Drives one engine animated sprite through the game's sprite interface. Position and scale are
 * kept here as plain numbers and pushed into the node's matrix, whole by Rebuild or only the
 * translation by SetPosition. Size, centre, frame and hit tests are read back from the node or its
 * texture.
 */
#include "platform/vpCAnimatingSpritePF.h"

#include "engine/TAnimatedSprite.h"
#include "engine/TAnimatedTexture.h"
#include "engine/TClock.h"
#include "engine/TLimits.h"
#include "platform/vpCColourPF.h"

std::shared_ptr<vpCAnimatingSpritePF> MakeAnimatingSprite(const EngineString& name) {
  return std::make_shared<vpCAnimatingSpritePF>(name);
}

vpCAnimatingSpritePF::vpCAnimatingSpritePF(const EngineString& name) {
  m_node = TAnimatedSprite::Create();
  m_node->SetTexture(TAnimatedTexture::Get(name.ToStd()));
  m_node->SetAnimationData(TClock::GetAnimationClock());
}

vpCAnimatingSpritePF::~vpCAnimatingSpritePF() {
  // Gone from the game, so gone from the screen.
  if (m_node) m_node->DetachFromParent();
  m_node.reset();
}

std::shared_ptr<TSprite> vpCAnimatingSpritePF::GetEngineNode() const { return m_node; }

void vpCAnimatingSpritePF::Rebuild() {
  // The engine's transform is affine: its translation row always ends in 1. The stored
  // third value (0 before the first placement, scaled by a zoom) would otherwise scale
  // away or multiply the parents' offsets.
  TMat3 m;
  m.SetTranslation(m_position[0], m_position[1]);
  m.Scale(m_scale, m_scale);
  m_node->SetMatrix(m);
}

void vpCAnimatingSpritePF::SetScale(float s) {
  m_scale = s;
  Rebuild();
}

unsigned vpCAnimatingSpritePF::GetHeight() {
  // The qualified name picks the base class's accessor, even where TAnimatedSprite declares its
  // own. The height is the texture's, so m_scale is not in it.
  auto texture = m_node->TSprite::GetTexture();
  return texture ? unsigned(texture->GetHeight()) : 0;
}

unsigned vpCAnimatingSpritePF::GetWidth() {
  auto texture = m_node->TSprite::GetTexture();
  return texture ? unsigned(texture->GetWidth()) : 0;
}

void vpCAnimatingSpritePF::SetPosition(const vpPoint& p) {
  m_position[0] = float(p.x);
  m_position[1] = float(p.y);
  m_position[2] = 1.0f;
  // Only the translation is written here, so the scale that Rebuild put into the matrix is kept.
  m_node->GetMatrix().SetTranslation(TVec3(m_position[0], m_position[1], m_position[2]));
}

vpPoint vpCAnimatingSpritePF::GetPosition() {
  const TVec3 t = m_node->GetMatrix().GetTranslation();
  return vpPoint(TLimits::ToInt(double(t.x)), TLimits::ToInt(double(t.y)));
}

vpPoint vpCAnimatingSpritePF::GetScreenPosition() { return ScreenPositionOf(m_node.get()); }

void vpCAnimatingSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (colour) m_node->SetColor(ToEngineColour(*colour));
}

void vpCAnimatingSpritePF::SetVisible(bool visible) {
  m_node->SetVisible(visible);
  // Runs on each call with true, even when the sprite is already visible.
  if (visible) m_node->Play("main");
}

void vpCAnimatingSpritePF::SetLayer(int layer) { m_node->SetLayer(layer, 0); }

void vpCAnimatingSpritePF::SetActive(bool active) {
  const auto& clock = m_node->GetAnimationData();
  if (!clock) return;
  if (active)
    clock->Resume();
  else
    clock->Pause();
}

bool vpCAnimatingSpritePF::IsVisible() { return m_node->IsVisible(); }

static TMat3 ParentMatrix(const TSprite* node) {
  return node->GetParent() ? node->GetParent()->GetMatrix() : TMat3();
}

vpPoint vpCAnimatingSpritePF::GetCentre() {
  const TRect r = m_node->GetBoundingRect(ParentMatrix(m_node.get()), -1.0f);
  return vpPoint(r.left + (r.right - r.left) / 2, r.top + (r.bottom - r.top) / 2);
}

bool vpCAnimatingSpritePF::HitTest(const vpPoint& point, unsigned threshold) {
  return m_node->HitTest(TVec2(float(point.x), float(point.y)), threshold, ParentMatrix(m_node.get()), -1.0f);
}

bool vpCAnimatingSpritePF::HitTestSprite(std::shared_ptr<vpISpriteBase> other) {
  // Tests the other sprite's position as a single point, not the overlap of two shapes; a null
  // sprite gives false.
  return other && HitTest(other->GetPosition(), 1);
}

int vpCAnimatingSpritePF::GetFrame() { return m_node->GetFrame(); }

bool vpCAnimatingSpritePF::IsDone() { return m_node->IsDone(-1); }

bool vpCAnimatingSpritePF::IsLooping() {
  auto texture = m_node->GetTexture();
  const TKeyFramedAnimation* animation = texture ? texture->GetAnimation("main") : nullptr;
  // Only the first key frame of "main" is asked for its loop value; a missing texture, animation
  // or key frame gives false.
  return animation && !animation->GetKeyFrames().empty() && animation->GetKeyFrames().front().loop == 1;
}

void vpCAnimatingSpritePF::Restart() {
  m_node->SetFrame(0);
  m_node->Play("main");
}

void vpCAnimatingSpritePF::Stop() { m_node->Stop(); }

void vpCAnimatingSpritePF::SetZoom(float factor, int dx, int dy) {
  // The first zoom freezes position and scale as the base. Later zooms start from that base and
  // not from the last result, so factors do not compound.
  if (!m_zoomBaseSaved) {
    for (int i = 0; i < 3; ++i) m_zoomBasePosition[i] = m_position[i];
    m_zoomBaseScale = m_scale;
    m_zoomBaseSaved = true;
  }
  // With a base of (100, 50) at scale 1, factor 2 and offset (10, -5) give (210, 95) at scale 2;
  // factor 1 without offset then returns to (100, 50). The offset is added after scaling, so it is
  // not multiplied.
  for (int i = 0; i < 3; ++i) m_position[i] = m_zoomBasePosition[i] * factor;
  m_position[0] += float(dx);
  m_position[1] += float(dy);
  m_scale = m_zoomBaseScale * factor;
  Rebuild();
}
