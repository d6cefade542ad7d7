#include "platform/vpCSpritePF.h"

#include "core/vpCResourceFileName.h"
#include "core/vpNGlobals.h"
#include "engine/TSprite.h"
#include "engine/TTexture.h"
#include "platform/vpCColourPF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpFileFunctions.h"

std::shared_ptr<vpCSpritePF> MakeSprite() { return std::make_shared<vpCSpritePF>(); }

vpCSpritePF::~vpCSpritePF() {
  // Leave the engine tree first, as the empty sprite does, then drop the pictures.
  if (node) node->DetachFromParent();
  node.reset();
  texture.reset();
  hitMask.reset();
}

void vpCSpritePF::ApplySourceRect() {
  if (!node || !texture) return;
  const int x = texture->GetOffsetX(), y = texture->GetOffsetY();
  node->SetSourceRect(TRect(x, y, x + int(texture->GetWidth()), y + int(texture->GetHeight())));
  node->SetFlags(node->GetFlags() | TSprite::kUseSourceRect);
}

std::shared_ptr<vpCTexturePF> vpCSpritePF::FetchTexture(const EngineString& name, bool makeMask) {
  vpCResourceFileName resolved(name);
  std::shared_ptr<vpITexture> found;
  if (vpNGlobals::textureManager)
    found = vpNGlobals::textureManager->GetTexture(resolved, makeMask);
  else
    found = std::make_shared<vpCTexturePF>(resolved, makeMask);
  return std::dynamic_pointer_cast<vpCTexturePF>(found);
}

unsigned vpCSpritePF::GetHeight() { return texture ? texture->GetHeight() : 0; }
unsigned vpCSpritePF::GetWidth() { return texture ? texture->GetWidth() : 0; }

void vpCSpritePF::SetColour(std::shared_ptr<vpIColour> colour) {
  if (!node || !colour) return;
  node->SetTint(ToEngineColour(*colour));
  node->SetAlpha(colour->GetAlpha());
}

void vpCSpritePF::SetScaleX(float value) {
  scaleX = value;
  Rebuild();
}

void vpCSpritePF::SetScaleY(float value) {
  scaleY = value;
  Rebuild();
}

void vpCSpritePF::CopyFrom(std::shared_ptr<vpISprite> other) {
  auto* source = dynamic_cast<vpCSpritePF*>(other.get());
  if (!source) return;
  texture = source->texture;
  scaleX = source->scaleX;
  scaleY = source->scaleY;
  rotation = source->rotation;
  for (int i = 0; i < 3; ++i) position[i] = source->position[i];
  node = TSprite::Create(source->node ? source->node->GetLayer() : 0,
                         texture ? texture->GetEngineTexture() : nullptr);
  if (source->node) node->SetMatrix(source->node->GetMatrix());
  ApplySourceRect();
}

void vpCSpritePF::SetDrawModeFlag(bool normal) {
  if (node) node->SetDrawMode(normal ? TSprite::kDrawNormal : TSprite::kDrawAdditive);
}

void vpCSpritePF::SetSourceRect(int x, int y, int w, int h) {
  if (!node) return;
  node->SetSourceRect(TRect(x, y, x + w, y + h));
  node->SetFlags(node->GetFlags() | TSprite::kUseSourceRect);
}

void vpCSpritePF::FillFromRGBA(const uint8_t* rgba) {
  if (texture) texture->FillFromRGBA(rgba);
}

void vpCSpritePF::SetHeight(int h) {
  const unsigned th = GetHeight();
  if (th == 0) return;
  scaleY = float(h) / float(th);
  Rebuild();
}

void vpCSpritePF::SetWidth(int w) {
  const unsigned tw = GetWidth();
  if (tw == 0) return;
  scaleX = float(w) / float(tw);
  Rebuild();
}

float vpCSpritePF::GetWorldScale() {
  float result = GetScale();
  for (vpISpriteBase* a = parent; a && a->parent && a->parent->parent; a = a->parent) result *= a->GetScale();
  return result;
}

void vpCSpritePF::LoadHitMask(const EngineString& name) {
  hitMask.reset();
  const int dot = name.Find(".", EngineString::kBackwards);
  if (dot < 0) return;  // a name without an extension has no companion
  const EngineString maskName = name.SubString(0, dot) + "_hit" + name.SubString(dot);
  vpCResourceFileName resolved(maskName);
  if (!FileExists(resolved.GetPath(), false)) return;
  auto mask = MakeSprite();
  mask->LoadHitMask(maskName);
  mask->LoadImage(maskName, true);
  hitMask = mask;
}

void vpCSpritePF::ChangeImage(const EngineString& name) {
  texture = FetchTexture(name, false);
  if (!node) node = TSprite::Create();
  node->SetTexture(texture ? texture->GetEngineTexture() : nullptr);
  ApplySourceRect();
}

void vpCSpritePF::CreateBlank(int width, int height, int) {
  texture = std::make_shared<vpCTexturePF>(width, height);
  auto old = node;
  node = TSprite::Create(0, texture->GetEngineTexture());
  if (old) old->DetachFromParent();
}

void vpCSpritePF::LoadImage(const EngineString& name, bool makeMask) {
  texture = FetchTexture(name, makeMask);
  auto old = node;
  node = TSprite::Create(0, texture ? texture->GetEngineTexture() : nullptr);
  if (old) old->DetachFromParent();
  ApplySourceRect();
}

bool vpCSpritePF::HitTestPixel(const vpPoint& point, int threshold) {
  if (!node || !node->IsVisible() || !texture) return false;
  vpPoint topLeft, bottomRight;
  GetScreenRect(this, topLeft, bottomRight);
  const float s = GetWorldScale();
  if (s == 0.0f) return false;
  const int px = int(float(point.x - topLeft.x) / s);
  const int py = int(float(point.y - topLeft.y) / s);
  // Truncation sends -0.5 to 0, so test the sign on the unscaled offset as well.
  if (point.x < topLeft.x || point.y < topLeft.y) return false;
  if (px < 0 || unsigned(px) >= GetWidth() || py < 0 || unsigned(py) >= GetHeight()) return false;
  return texture->GetHitValue(px, py) >= threshold;
}

void vpCSpritePF::ShowFrameTexture(const std::shared_ptr<TTexture>& frame) {
  if (!node || !frame || !texture || frame->GetWidth() <= 0 || frame->GetHeight() <= 0) return;
  SetScaleX(float(texture->GetWidth()) / float(frame->GetWidth()));
  SetScaleY(float(texture->GetHeight()) / float(frame->GetHeight()));
  node->SetTexture(frame);
}
