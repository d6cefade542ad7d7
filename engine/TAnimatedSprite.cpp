/*
 * Turns clock time into a picture without stepping anything per frame. The elapsed time is the
 * clock minus m_start while playing, or m_heldAt while stopped, and drawing, the bounding box, the
 * hit test and GetFrame each evaluate the current animation at that time. Playing, jumping and
 * changing clocks therefore only move m_start or m_heldAt. With no animated texture, or no
 * animation of the current name, nothing is drawn or hit.
 */
#include "engine/TAnimatedSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/TLimits.h"

std::shared_ptr<TAnimatedSprite> TAnimatedSprite::Create() { return std::make_shared<TAnimatedSprite>(); }

std::shared_ptr<TAnimatedTexture> TAnimatedSprite::GetTexture() const {
  return std::dynamic_pointer_cast<TAnimatedTexture>(TSprite::GetTexture());
}

void TAnimatedSprite::SetTexture(std::shared_ptr<TTexture> texture) {
  TSprite::SetTexture(std::move(texture));
  // A position reached in the old texture means nothing in the new one, so playback stops at zero.
  // The animation name stays, so the new texture's animation of that name shows its beginning
  // until Play is called.
  m_playing = false;
  m_heldAt = 0;
}

void TAnimatedSprite::SetAnimationData(std::shared_ptr<TClock> clock) {
  // Must be read before m_clock changes, because m_start is a time on the old clock. The start is
  // then placed so that the position carries over: 300 ms elapsed and a new clock at 1000 give a
  // start of 700. The min keeps the unsigned subtraction from wrapping.
  const uint64_t elapsed = Elapsed();
  m_clock = clock ? std::move(clock) : TClock::GetAnimationClock();
  if (m_playing) m_start = m_clock->GetTime() - std::min<uint64_t>(elapsed, m_clock->GetTime());
}

// The result points into the texture's own map, so use it at once: it dangles when the texture
// goes or is loaded again.
const TKeyFramedAnimation* TAnimatedSprite::Current() const {
  auto texture = GetTexture();
  return texture ? texture->GetAnimation(m_animation) : nullptr;
}

uint64_t TAnimatedSprite::Elapsed() {
  if (!m_playing) return m_heldAt;
  const uint64_t now = m_clock->GetTime();
  return now >= m_start ? now - m_start : 0;
}

bool TAnimatedSprite::Play(const std::string& name) {
  auto texture = GetTexture();
  if (!texture || !texture->GetAnimation(name)) return false;
  m_animation = name;
  m_start = m_clock->GetTime();
  m_playing = true;
  return true;
}

void TAnimatedSprite::Stop() {
  // Take the time before clearing m_playing; afterwards Elapsed would just return the old
  // m_heldAt.
  m_heldAt = Elapsed();
  m_playing = false;
}

bool TAnimatedSprite::IsDone(int) {
  const TKeyFramedAnimation* animation = Current();
  if (!m_playing || !animation) return true;
  return animation->IsFinished(Elapsed());
}

int TAnimatedSprite::GetFrame() {
  const TKeyFramedAnimation* animation = Current();
  return animation ? animation->Evaluate(Elapsed()).frame : 0;
}

void TAnimatedSprite::SetFrame(int frame) {
  const TKeyFramedAnimation* animation = Current();
  const uint64_t at = animation ? animation->FrameTime(frame) : 0;
  if (m_playing) {
    const uint64_t now = m_clock->GetTime();
    // Backdates the start so that the elapsed time equals the key frame's time: at clock 1000, a
    // frame that begins at 300 gives a start of 700.
    m_start = now >= at ? now - at : 0;
  } else {
    m_heldAt = at;
  }
}

TMat3 TAnimatedSprite::FrameMatrix(const TKeyFramedAnimation::State& state) {
  TMat3 m;
  m.SetTranslation(state.x, state.y);
  m.Rotate(state.rotation);
  m.Scale(state.scale, state.scale);
  return m;
}

TRect TAnimatedSprite::GetBoundingRect(const TMat3& parentMatrix, float) {
  const TKeyFramedAnimation* animation = Current();
  if (!animation) return TRect();
  const TKeyFramedAnimation::State state = animation->Evaluate(Elapsed());
  if (!state.key || !state.key->texture) return TRect();
  const float w = float(state.key->useSource ? state.key->source.Width() : state.key->texture->GetWidth());
  const float h = float(state.key->useSource ? state.key->source.Height() : state.key->texture->GetHeight());
  const TMat3 world = FrameMatrix(state) * GetMatrix() * parentMatrix;
  float minX = 0, minY = 0, maxX = 0, maxY = 0;
  // The picture is centred on its origin, and all four corners are needed because rotation can
  // make any of them the outermost. The first corner seeds the limits; starting from the zeros
  // would stretch the box to the screen origin.
  const TVec2 corners[4] = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {-w / 2, h / 2}, {w / 2, h / 2}};
  for (int i = 0; i < 4; ++i) {
    const TVec2 p = world.Transform(corners[i]);
    if (i == 0 || p.x < minX) minX = p.x;
    if (i == 0 || p.x > maxX) maxX = p.x;
    if (i == 0 || p.y < minY) minY = p.y;
    if (i == 0 || p.y > maxY) maxY = p.y;
  }
  // Rounded outwards so that partly covered pixels count: 10.2 to 19.5 becomes 10 to 20.
  return TRect(TLimits::ToInt(std::floor(minX)), TLimits::ToInt(std::floor(minY)),
               TLimits::ToInt(std::ceil(maxX)), TLimits::ToInt(std::ceil(maxY)));
}

bool TAnimatedSprite::HitTest(const TVec2& point, unsigned threshold, const TMat3& parentMatrix, float) {
  if (!IsVisible()) return false;
  const TKeyFramedAnimation* animation = Current();
  if (!animation) return false;
  const TKeyFramedAnimation::State state = animation->Evaluate(Elapsed());
  if (!state.key || !state.key->texture) return false;
  const T2dKeyFrame& key = *state.key;
  const int w = key.useSource ? key.source.Width() : key.texture->GetWidth();
  const int h = key.useSource ? key.source.Height() : key.texture->GetHeight();
  const TMat3 world = FrameMatrix(state) * GetMatrix() * parentMatrix;
  const TVec2 local = world.Inverse().Transform(point);
  // Moves the origin from the centre to the top left corner. With a width of 10, a local x of -5
  // gives pixel 0, and 5 gives 10, which is already outside.
  const int px = TLimits::ToInt(std::floor(double(local.x) + double(w) * 0.5));
  const int py = TLimits::ToInt(std::floor(double(local.y) + double(h) * 0.5));
  if (px < 0 || py < 0 || px >= w || py >= h) return false;
  const int sx = px + (key.useSource ? key.source.left : 0), sy = py + (key.useSource ? key.source.top : 0);
  // Alpha is the top byte of the pixel. A threshold of 0 accepts any pixel inside the picture,
  // even a transparent one.
  return (key.texture->GetPixel(sx, sy) >> 24) >= threshold;
}

void TAnimatedSprite::DrawSelf(const TMat3& world, const TColor& color, float alpha) {
  const TKeyFramedAnimation* animation = Current();
  if (!animation) return;
  const TKeyFramedAnimation::State state = animation->Evaluate(Elapsed());
  if (!state.key || !state.key->texture) return;
  DrawTexture(state.key->texture.get(), state.key->useSource ? &state.key->source : nullptr,
              FrameMatrix(state) * world, GetTint() * color, GetAlpha() * alpha * state.alpha, GetDrawMode());
}
