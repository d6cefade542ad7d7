#pragma once
// One key frame of an animation: a picture (or part of one) and its placement, from a
// moment on. The first key frame of an animation carries the loop marker.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/TRect.h"

class TTexture;

class T2dKeyFrame {
 public:
  std::string image;                  // asset name of the picture
  std::shared_ptr<TTexture> texture;  // loaded picture
  TRect source;                       // part of the picture, when useSource
  bool useSource = false;
  float x = 0.0f;
  float y = 0.0f;
  float scale = 1.0f;
  float rotation = 0.0f;  // radians
  float alpha = 1.0f;
  uint32_t time = 0;  // milliseconds from the start of the animation
  int loop = 0;       // 1 on the first key frame of an animation that repeats
};
