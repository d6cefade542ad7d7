#pragma once
// The game's video window over the engine window: owns the Theora decoder and the frame
// texture, and shows one decoded frame at a time in that texture.
#include <cstdint>
#include <memory>

#include "engine/EngineString.h"
#include "engine/TWindow.h"

class TTheoraDecoder;
class TVideoTexture;

class TVideoWindowPF : public TWindow {
 public:
  TVideoWindowPF();
  ~TVideoWindowPF() override;

  // A window built from a window style opens its "moviename" at once.
  void Init(const TWindowStyle& style) override;
  // Decodes and shows the next frame; false without a texture or at the end of the stream
  // (the window then lets go of its texture, is finished and closes).
  bool ShowNextFrame() override;
  virtual void Close() {}

  // Opens the movie file and prepares the frame texture; a window opens once.
  void Open(const EngineString& name);

  int32_t frameIntervalMs = 0;
  int32_t elapsedMs = 0;
  EngineString movieName;
  bool finished = true;
  // Null until Open succeeds and again after the end; a sprite showing the movie keeps it.
  std::shared_ptr<TVideoTexture> frameTexture;
  std::unique_ptr<TTheoraDecoder> decoder;
};
