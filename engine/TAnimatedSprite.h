#pragma once
// A sprite that plays one animation of its animated texture, timed by a clock (normally
// the shared animation clock); it advances by itself as it is drawn.
#include <memory>
#include <string>

#include "engine/TAnimatedTexture.h"
#include "engine/TClock.h"
#include "engine/TSprite.h"
#include "engine/TVec2.h"

class TAnimatedSprite : public TSprite {
 public:
  static std::shared_ptr<TAnimatedSprite> Create();

  // The animated texture (null when the texture set is not one).
  std::shared_ptr<TAnimatedTexture> GetTexture() const;
  void SetTexture(std::shared_ptr<TTexture> texture) override;

  void SetAnimationData(std::shared_ptr<TClock> clock);
  const std::shared_ptr<TClock>& GetAnimationData() const { return m_clock; }

  // Starts the named animation from its first key frame; false when there is none.
  bool Play(const std::string& name);
  // Holds the animation at the moment it has reached.
  void Stop();
  bool IsPlaying() const { return m_playing; }
  // True when nothing plays: never started, stopped, or a one-shot animation at its end.
  // The argument names a track and is kept for callers (-1: the sprite's animation).
  bool IsDone(int track = -1);
  int GetFrame();
  // Jumps to the start of a key frame.
  void SetFrame(int frame);

  // The screen box and the alpha hit test of the frame shown, with the node placed under
  // a parent whose world matrix is given. The depth is kept for callers.
  TRect GetBoundingRect(const TMat3& parentMatrix, float depth = -1.0f);
  bool HitTest(const TVec2& point, unsigned threshold, const TMat3& parentMatrix, float depth = -1.0f);

  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override;

 private:
  uint64_t Elapsed();
  const TKeyFramedAnimation* Current() const;
  // The frame's own transform, before the node's matrix.
  static TMat3 FrameMatrix(const TKeyFramedAnimation::State& state);

  std::shared_ptr<TClock> m_clock = TClock::GetAnimationClock();
  std::string m_animation = "main";
  bool m_playing = false;
  uint64_t m_start = 0;   // clock time of the animation's start
  uint64_t m_heldAt = 0;  // elapsed time while stopped
};
