/*
 * Keeps an entity's picture, position and rotation, and passes them on to a sprite that may be
 * absent. The position is stored here as well, so it can be read without a sprite. For a smooth
 * turn the target angle and speed are set, ChooseTurnDirection picks the way round, and Update
 * advances the angle by elapsed time. Loading has two stages: Load only keeps the saved point, and
 * PostLoad applies it.
 */
#include "entity/vpCSpriteComponent.h"

#include <cmath>

#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpISprite.h"

namespace {

constexpr float kPi = 3.1415927f;
constexpr float kTwoPi = 6.2831855f;

}  // namespace

vpCSpriteComponent::vpCSpriteComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCSpriteComponent::~vpCSpriteComponent() = default;

void vpCSpriteComponent::Save(EngineString& text) {
  if (m_sprite)
    text += EngineString::Format("%d,%d\n", m_position.x, m_position.y);
  else
    text += "0,0\n";
}

void vpCSpriteComponent::Load(EngineString& text) { m_loadedPosition = LoadPointLine(text); }

// Needs the sprite to exist already; without one the saved point stays in m_loadedPosition and
// m_position is unchanged.
void vpCSpriteComponent::PostLoad() {
  if (!m_sprite) return;
  m_position = m_loadedPosition;
  m_sprite->SetPosition(m_position);
}

void vpCSpriteComponent::Update(uint32_t elapsedMs) {
  // An exact comparison is enough, because the last step assigns the target itself.
  if (m_angle == m_targetAngle) return;
  const float step = m_turnSpeed * m_turnDirection * static_cast<float>(elapsedMs);
  float remaining;
  // When the turn crosses the zero angle, a full circle is added to get the true distance: going
  // up from 6.0 to 0.5 leaves 0.5 + 6.283 - 6.0, about 0.783.
  if (m_turnDirection > 0 && m_angle > m_targetAngle)
    remaining = std::fabs(m_targetAngle + kTwoPi - m_angle);
  else if (m_turnDirection < 0 && m_angle < m_targetAngle)
    remaining = std::fabs(m_targetAngle - (m_angle + kTwoPi));
  else
    remaining = std::fabs(m_targetAngle - m_angle);
  // Landing on the target when the step would reach it keeps a long frame from overshooting and
  // circling on.
  if (std::fabs(step) >= remaining) {
    m_angle = m_targetAngle;
  } else {
    m_angle += step;
    // Brings the angle back into the range from 0 up to a full circle, which the distances above
    // rely on.
    if (m_angle < 0) m_angle += kTwoPi;
    if (m_angle >= kTwoPi) m_angle -= kTwoPi;
  }
  if (m_sprite) m_sprite->SetRotation(m_angle);
}

vpIComponent* vpCSpriteComponent::Clone(vpIEntity* newOwner) const {
  auto* copy = new vpCSpriteComponent(newOwner);
  if (m_sprite) {
    copy->m_sprite = MakeSprite();
    copy->m_sprite->CopyFrom(m_sprite);
  }
  copy->m_scenePosition = m_scenePosition;
  return copy;
}

void vpCSpriteComponent::SetLayer(int layer) {
  if (m_sprite) m_sprite->SetLayer(layer);
}

bool vpCSpriteComponent::IsVisible() { return m_sprite && m_sprite->IsVisibleWithParents(); }

void vpCSpriteComponent::SetVisible(bool visible) {
  if (m_sprite) m_sprite->SetVisible(visible);
}

void vpCSpriteComponent::SetPosition(const vpPoint& position) {
  m_position = position;
  if (m_sprite) m_sprite->SetPosition(m_position);
}

vpPoint vpCSpriteComponent::GetPosition() { return m_position; }

void vpCSpriteComponent::AttachTo(std::shared_ptr<vpISpriteBase> parent) {
  if (parent && m_sprite) parent->AddChild(m_sprite);
}

void vpCSpriteComponent::Detach() {
  if (m_sprite && m_sprite->parent) vpISpriteBase::RemoveChild(m_sprite->parent, m_sprite);
}

void vpCSpriteComponent::SetImage(const EngineString& imageName, bool makeMask) {
  if (!m_sprite) {
    m_sprite = MakeSprite();
    m_sprite->LoadHitMask(imageName);
    m_sprite->LoadImage(imageName, makeMask);
  } else {
    // The hit mask is replaced together with the picture, so that clicks are tested against the
    // new shape.
    m_sprite->LoadHitMask(imageName);
    m_sprite->ChangeImage(imageName);
  }
}

vpPoint vpCSpriteComponent::GetScreenPosition() {
  return m_sprite ? m_sprite->GetScreenPosition() : vpPoint(0, 0);
}

void vpCSpriteComponent::SetColour(std::shared_ptr<vpIColour> colour) {
  if (m_sprite) m_sprite->SetColour(std::move(colour));
}

// Call it after setting the target and before Update; the direction starts at 0, which gives no
// movement. From 0.5 to 6.0 the difference is 5.5, more than half a circle, so the direction flips
// to -1.
void vpCSpriteComponent::ChooseTurnDirection() {
  const float diff = m_targetAngle - m_angle;
  m_turnDirection = diff > 0 ? 1.0f : -1.0f;
  if (std::fabs(diff) > kPi) m_turnDirection = -m_turnDirection;
}

void SwapSprites(vpCSpriteComponent* a, vpCSpriteComponent* b) {
  if (!a || !b) return;
  std::shared_ptr<vpISprite> spriteA = a->GetSprite();
  std::shared_ptr<vpISprite> spriteB = b->GetSprite();
  // Both visibilities are read before either is set, as the first SetVisible could alter what the
  // second reads. Neither sprite is moved.
  const bool visibleA = spriteA && spriteA->IsVisibleWithParents();
  const bool visibleB = spriteB && spriteB->IsVisibleWithParents();
  if (spriteB) spriteB->SetVisible(visibleA);
  if (spriteA) spriteA->SetVisible(visibleB);
  a->SetSprite(spriteB);
  b->SetSprite(spriteA);
}

bool SpritesCollide(vpCSpriteComponent* a, vpCSpriteComponent* b) {
  if (!a || !b || !a->GetSprite() || !b->GetSprite()) return false;
  return SpritesOverlap(a->GetSprite().get(), b->GetSprite());
}
