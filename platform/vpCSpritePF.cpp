/*
 * Draws a picture by joining an engine node to a texture, and tests screen points against its
 * pixels. The loading methods and CopyFrom set m_texture and m_node; before that, sizes are 0 and
 * most other calls do nothing. Scale and rotation are kept in base-class fields and reach the node
 * through Rebuild. After a picture is loaded or copied, ApplySourceRect limits the node to that
 * picture's part of the engine texture.
 */
#include "platform/vpCSpritePF.h"

#include "core/vpNGlobals.h"
#include "engine/TLimits.h"
#include "engine/TSprite.h"
#include "engine/TTexture.h"
#include "engine/TVideoTexture.h"
#include "platform/TTheoraMovieWindow.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCMoviePF.h"
#include "platform/vpCResourceFileName.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpFileFunctions.h"

std::shared_ptr<vpCSpritePF> MakeSprite() { return std::make_shared<vpCSpritePF>(); }

vpCSpritePF::~vpCSpritePF() {
  // Leave the engine tree first, as the empty sprite does, then drop the pictures.
  if (m_node) m_node->DetachFromParent();
  m_node.reset();
  m_texture.reset();
  hitMask.reset();
}

void vpCSpritePF::ApplySourceRect() {
  if (!m_node || !m_texture) return;
  const int x = m_texture->GetOffsetX(), y = m_texture->GetOffsetY();
  // TRect takes edges, not a size: offset (64, 32) with a picture of 100 x 50 gives (64, 32, 164,
  // 82).
  m_node->SetSourceRect(TRect(x, y, x + int(m_texture->GetWidth()), y + int(m_texture->GetHeight())));
  m_node->SetFlags(m_node->GetFlags() | TSprite::kUseSourceRect);
}

std::shared_ptr<vpCTexturePF> vpCSpritePF::FetchTexture(const EngineString& name, bool makeMask) {
  vpCResourceFileName resolved(name);
  std::shared_ptr<vpITexture> found;
  if (vpNGlobals::textureManager)
    found = vpNGlobals::textureManager->GetTexture(resolved, makeMask);
  else
    found = std::make_shared<vpCTexturePF>(resolved, makeMask);
  // The result is null when nothing was found or the texture is of another class, so callers must
  // test it.
  return std::dynamic_pointer_cast<vpCTexturePF>(found);
}

unsigned vpCSpritePF::GetHeight() { return m_texture ? m_texture->GetHeight() : 0; }
unsigned vpCSpritePF::GetWidth() { return m_texture ? m_texture->GetWidth() : 0; }

void vpCSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (!m_node || !colour) return;
  m_node->SetTint(ToEngineColour(*colour));
  m_node->SetAlpha(colour->GetAlpha());
}

// Changes one axis only. GetScale reports the x scale, so a change here also shows in
// GetWorldScale, while SetScaleY does not.
void vpCSpritePF::SetScaleX(float value) {
  m_scaleX = value;
  Rebuild();
}

void vpCSpritePF::SetScaleY(float value) {
  m_scaleY = value;
  Rebuild();
}

void vpCSpritePF::CopyFrom(std::shared_ptr<vpISprite> other) {
  auto* source = dynamic_cast<vpCSpritePF*>(other.get());
  if (!source) return;
  // The texture is shared, not duplicated: FillFromRGBA on either sprite afterwards changes the
  // picture of both.
  m_texture = source->m_texture;
  m_scaleX = source->m_scaleX;
  m_scaleY = source->m_scaleY;
  m_rotation = source->m_rotation;
  for (int i = 0; i < 3; ++i) m_position[i] = source->m_position[i];
  auto old = m_node;
  m_node = TSprite::Create(source->m_node ? source->m_node->GetLayer() : 0,
                           m_texture ? m_texture->GetEngineTexture() : nullptr);
  // The matrix comes straight from the source node, so no Rebuild is needed after the fields are
  // copied.
  if (source->m_node) m_node->SetMatrix(source->m_node->GetMatrix());
  // As LoadImage and CreateBlank do: the node replaced must not go on drawing.
  if (old && old != source->m_node) old->DetachFromParent();
  ApplySourceRect();
}

void vpCSpritePF::SetDrawModeFlag(bool normal) {
  if (m_node) m_node->SetDrawMode(normal ? TSprite::kDrawNormal : TSprite::kDrawAdditive);
}

void vpCSpritePF::SetSourceRect(int x, int y, int w, int h) {
  if (!m_node) return;
  m_node->SetSourceRect(TRect(x, y, x + w, y + h));
  m_node->SetFlags(m_node->GetFlags() | TSprite::kUseSourceRect);
}

void vpCSpritePF::FillFromRGBA(const uint8_t* rgba) {
  if (m_texture) m_texture->FillFromRGBA(rgba);
}

void vpCSpritePF::SetHeight(int h) {
  const unsigned th = GetHeight();
  // A height of 0 means there is no texture to scale, and the division below would fail. Otherwise
  // a picture 32 high asked to be 48 gets a scale of 1.5.
  if (th == 0) return;
  m_scaleY = float(h) / float(th);
  Rebuild();
}

void vpCSpritePF::SetWidth(int w) {
  const unsigned tw = GetWidth();
  if (tw == 0) return;
  m_scaleX = float(w) / float(tw);
  Rebuild();
}

float vpCSpritePF::GetWorldScale() {
  float result = GetScale();
  // The two topmost ancestors are left out, because the loop stops at one without a grandparent.
  // With the chain sprite, A, B, root and scales of 2 for the sprite and 0.5 for A, the result is
  // 1; B and the root do not count.
  for (vpISpriteBase* a = parent; a && a->parent && a->parent->parent; a = a->parent) result *= a->GetScale();
  return result;
}

void vpCSpritePF::LoadHitMask(const EngineString& name) {
  // The old mask goes first, so a picture without a companion file ends up with no mask instead of
  // the previous one.
  hitMask.reset();
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot < 0) return;  // a name without an extension has no companion
  // The companion of "door.png" is "door_hit.png".
  const EngineString maskName = name.SubString(0, dot) + "_hit" + name.SubString(dot);
  vpCResourceFileName resolved(maskName);
  if (!FileExists(resolved.GetPath(), false)) return;
  auto mask = MakeSprite();
  // The mask looks for a companion of its own, here "door_hit_hit.png"; this recursion ends at the
  // first name whose file does not exist.
  mask->LoadHitMask(maskName);
  mask->LoadImage(maskName, true);
  hitMask = mask;
}

// Keeps an existing node, and with it its parent, layer and matrix, whereas LoadImage replaces the
// node.
void vpCSpritePF::ChangeImage(const EngineString& name) {
  m_texture = FetchTexture(name, false);
  if (!m_node) m_node = TSprite::Create();
  m_node->SetTexture(m_texture ? m_texture->GetEngineTexture() : nullptr);
  ApplySourceRect();
}

void vpCSpritePF::CreateBlank(int width, int height, int) {
  m_texture = std::make_shared<vpCTexturePF>(width, height);
  auto old = m_node;
  m_node = TSprite::Create(0, m_texture->GetEngineTexture());
  if (old) old->DetachFromParent();
}

void vpCSpritePF::LoadImage(const EngineString& name, bool makeMask) {
  m_texture = FetchTexture(name, makeMask);
  // The old node is held until the new one exists, then detached. The new node starts on layer 0
  // and is not attached to the old parent here.
  auto old = m_node;
  m_node = TSprite::Create(0, m_texture ? m_texture->GetEngineTexture() : nullptr);
  if (old) old->DetachFromParent();
  ApplySourceRect();
}

bool vpCSpritePF::HitTestPixel(const vpPoint& point, int threshold) {
  if (!m_node || !m_node->IsVisible() || !m_texture) return false;
  vpPoint topLeft, bottomRight;
  GetScreenRect(this, topLeft, bottomRight);
  const float s = GetWorldScale();
  if (s == 0.0f) return false;
  // Screen offsets are divided by the world scale to reach picture pixels: with the corner at x
  // 100 and a scale of 2, a point at x 121 gives 10.5, cut to 10. The 64-bit subtraction cannot
  // overflow for distant points.
  const int px = TLimits::ToInt(double(int64_t(point.x) - topLeft.x) / double(s));
  const int py = TLimits::ToInt(double(int64_t(point.y) - topLeft.y) / double(s));
  // Truncation sends -0.5 to 0, so test the sign on the unscaled offset as well.
  if (point.x < topLeft.x || point.y < topLeft.y) return false;
  if (px < 0 || unsigned(px) >= GetWidth() || py < 0 || unsigned(py) >= GetHeight()) return false;
  // The threshold is inclusive: a value equal to it counts as a hit.
  return m_texture->GetHitValue(px, py) >= threshold;
}

void vpCSpritePF::ShowMovie(std::shared_ptr<vpIMovie> movie) {
  auto* adapter = dynamic_cast<vpCMoviePF*>(movie.get());
  // Once the movie's window is gone there is no new frame, and the node keeps the texture it had.
  if (!adapter || !adapter->GetWindow()) return;
  ShowFrameTexture(adapter->GetWindow()->frameTexture);
}

void vpCSpritePF::ShowFrameTexture(const std::shared_ptr<TTexture>& frame) {
  if (!m_node || !frame || !m_texture || frame->GetWidth() <= 0 || frame->GetHeight() <= 0) return;
  // The frame is stretched to the size of the sprite's own texture: a blank of 640 x 480 with a
  // frame of 320 x 240 gives a scale of 2 on both axes. m_texture is not replaced, so the target
  // size stays the same for later frames.
  SetScaleX(float(m_texture->GetWidth()) / float(frame->GetWidth()));
  SetScaleY(float(m_texture->GetHeight()) / float(frame->GetHeight()));
  m_node->SetTexture(frame);
}
