/*
 * Adapts one engine effect sprite to the particle sprite interface, with most calls going straight
 * to m_node. Placement is written to the node's matrix and the effect offset to its draw offset,
 * but both also overwrite m_position, from which SetScale rebuilds the matrix. The order of these
 * calls therefore decides where a rescaled sprite lies.
 */
#include "effects/vpCParticleSpritePF.h"

#include "core/vpNGlobals.h"
#include "effects/TFxSprite.h"
#include "effects/TFxSpriteAnimTask.h"
#include "engine/TTexture.h"
#include "platform/vpIColour.h"

std::shared_ptr<vpCParticleSpritePF> MakeParticleSprite(const EngineString& scriptName) {
  return std::make_shared<vpCParticleSpritePF>(scriptName);
}

// Most methods use m_node unchecked, so they rely on Create returning a sprite.
vpCParticleSpritePF::vpCParticleSpritePF(const EngineString& scriptName)
    : m_node(TFxSprite::Create(0, scriptName, nullptr, TVec2())) {}

// The node is shared through GetEngineNode and GetFxSprite, so dropping this reference alone need
// not end it.
vpCParticleSpritePF::~vpCParticleSpritePF() {
  // A sprite that is gone must not keep drawing under its old engine parent.
  if (m_node) m_node->DetachFromParent();
  m_node.reset();
}

// Starts from a new matrix each time, so scales do not compound: 2 and then 3 gives 3, not 6.
// Anything else the old matrix held is lost.
void vpCParticleSpritePF::SetScale(float s) {
  m_scale = s;
  TMat3 m;
  m.SetTranslation(TVec3(m_position[0], m_position[1], m_position[2]));
  m.Scale(s, s);
  m_node->SetMatrix(m);
}

unsigned vpCParticleSpritePF::GetHeight() {
  const auto& texture = m_node->GetTexture();
  // Without a texture the size is 0, not an error.
  return texture ? static_cast<unsigned>(texture->GetHeight()) : 0u;
}

unsigned vpCParticleSpritePF::GetWidth() {
  const auto& texture = m_node->GetTexture();
  return texture ? static_cast<unsigned>(texture->GetWidth()) : 0u;
}

// Writes into the node's existing matrix, where SetScale replaces it.
void vpCParticleSpritePF::SetPosition(const vpPoint& p) {
  m_position[0] = float(p.x);
  m_position[1] = float(p.y);
  m_position[2] = 1.0f;
  m_node->GetMatrix().SetTranslation(TVec3(m_position[0], m_position[1], m_position[2]));
}

// Reads the node's matrix, not m_position, which may hold an effect offset. The casts drop
// fractions towards zero: -2.7 becomes -2.
vpPoint vpCParticleSpritePF::GetPosition() {
  const TVec3 t = m_node->GetMatrix().GetTranslation();
  return vpPoint(int32_t(t.x), int32_t(t.y));
}

vpPoint vpCParticleSpritePF::GetScreenPosition() { return ScreenPositionOf(m_node.get()); }

// An empty colour leaves the node's colour unchanged.
void vpCParticleSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (colour)
    m_node->SetColor(TColor(colour->GetRed(), colour->GetGreen(), colour->GetBlue(), colour->GetAlpha()));
}

void vpCParticleSpritePF::SetVisible(bool visible) { m_node->SetVisible(visible); }

void vpCParticleSpritePF::SetLayer(int layer) { m_node->SetLayer(layer, 0); }

void vpCParticleSpritePF::Update(int) {
  // Only a task that exists: a sprite in its set keeps it alive, and an idle sprite should
  // not make a task that has nothing to do.
  if (vpNGlobals::fxSpriteAnimTask) vpNGlobals::fxSpriteAnimTask->Run();
}

bool vpCParticleSpritePF::IsVisible() { return m_node->IsVisible(); }

std::shared_ptr<TSprite> vpCParticleSpritePF::GetEngineNode() const { return m_node; }

void vpCParticleSpritePF::SetEffectOffset(const vpPoint& offset) {
  m_position[0] = float(offset.x);
  m_position[1] = float(offset.y);
  m_position[2] = 1.0f;
  m_node->SetDrawOffset(TVec3(m_position[0], m_position[1], m_position[2]));
}

vpPoint vpCParticleSpritePF::GetEffectOffset() {
  const TVec3& offset = m_node->GetDrawOffset();
  return vpPoint(int32_t(offset.x), int32_t(offset.y));
}

void vpCParticleSpritePF::Restart() {
  // A local copy keeps the name valid while LoadScript works on the node it came from.
  const EngineString name = m_node->GetScriptName();
  TFxSprite::LoadScript(nullptr, m_node, name, true);
}

bool vpCParticleSpritePF::IsDone() { return m_node->GetParticleSystem().IsDone(); }
