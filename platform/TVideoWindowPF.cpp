/*
 * Decodes a Theora file frame by frame into a texture whose presence marks the window as open:
 * Open creates it, and ShowNextFrame drops it at the end of the stream.
 */
#include "platform/TVideoWindowPF.h"

#include "engine/TTheoraDecoder.h"
#include "engine/TVideoTexture.h"
#include "engine/TWindowStyle.h"

TVideoWindowPF::TVideoWindowPF() : decoder(std::make_unique<TTheoraDecoder>()) {}

TVideoWindowPF::~TVideoWindowPF() = default;

void TVideoWindowPF::Init(const TWindowStyle& style) {
  TWindow::Init(style);
  const EngineString name = style.GetString("moviename");
  if (!name.IsEmpty()) Open(name);
}

void TVideoWindowPF::Open(const EngineString& name) {
  if (frameTexture) return;
  movieName = name;
  const float fps = decoder->OpenFile(movieName);
  if (fps == 0.0f) return;
  const TTheoraDecoder::Info& info = decoder->GetInfo();
  frameTexture = TVideoTexture::Create(int(info.pictureWidth), int(info.pictureHeight));
  if (!frameTexture) return;
  finished = false;
  elapsedMs = 0;
  // The decoder refuses a rate whose interval does not fit.
  frameIntervalMs = int32_t(TTheoraDecoder::FrameIntervalMs(info.fpsNumerator, info.fpsDenominator));
}

bool TVideoWindowPF::ShowNextFrame() {
  if (!frameTexture) return false;
  const TYuvBuffer* frame = decoder->DecodeNextFrame();
  // The end is tested first: a stream that ends before its first picture still ends.
  if (!frame || frame->yStride == 0) {
    frameTexture.reset();
    finished = true;
    // Virtual, so a derived window can tear itself down here; the texture is already gone and
    // finished already set.
    Close();
    return false;
  }
  // A stride without a luma plane means nothing new to show: the texture keeps its last picture
  // and playback goes on.
  if (!frame->y) return true;
  frameTexture->SetFrame(*frame, decoder->GetInfo().pixelFormat);
  return true;
}
