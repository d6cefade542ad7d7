// Decoding speed of the painted act movie as a multiple of real time, on one core: the
// Theora decoder alone, and with each frame copied into the frame texture and handed to the
// renderer as a YUV texture (headless, SDL's software renderer). Usage: bench_movie
// [--assets DIR] [--runs N]. Prints each as a multiple of the movie's own length.
#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TTheoraDecoder.h"
#include "engine/TVideoTexture.h"

namespace {

using Clock = std::chrono::steady_clock;
const char* const kMovie = "movies/intro.ogv";

// Decodes the whole movie once; with a texture, shows every frame in it. Gives the seconds
// taken and the frames decoded.
bool Run(bool upload, double& seconds, int& frames, double& movieSeconds) {
  const auto start = Clock::now();
  TTheoraDecoder decoder;
  const float fps = decoder.OpenFile(kMovie);
  if (fps <= 0.0f) return false;
  const TTheoraDecoder::Info& info = decoder.GetInfo();
  auto texture = TVideoTexture::Create(int(info.pictureWidth), int(info.pictureHeight));
  SDL_Renderer* sdl = TRenderer::Get()->GetSDLRenderer();
  frames = 0;
  for (;;) {
    const TYuvBuffer* frame = decoder.DecodeNextFrame();
    if (!frame || frame->yStride == 0) break;
    ++frames;
    if (!upload) continue;
    texture->SetFrame(*frame, info.pixelFormat);
    texture->GetSDLTexture(sdl);
  }
  seconds = std::chrono::duration<double>(Clock::now() - start).count();
  movieSeconds = frames / double(fps);
  return frames > 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path assets = std::filesystem::path(argv[0]).parent_path() / "assets";
  int runs = 5;
  for (int i = 1; i + 1 < argc; ++i) {
    if (!std::strcmp(argv[i], "--assets"))
      assets = argv[++i];
    else if (!std::strcmp(argv[i], "--runs"))
      runs = std::max(1, std::atoi(argv[++i]));
  }
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bench_movie: SDL does not start: %s\n", SDL_GetError());
    return 1;
  }
  TFile::SetAssetRoot(assets);
  EngineLog::SetSink([](const std::string&) {});  // each open describes the stream
  if (!TRenderer::Create(nullptr, true, 640, 480)) return 1;
  std::printf("%s, best of %d runs, one core\n", kMovie, runs);
  std::printf("%-22s %8s %10s %12s %12s\n", "", "frames", "best ms", "real time", "goal 10x");
  for (bool upload : {false, true}) {
    double best = 1e30, movieSeconds = 0;
    int frames = 0;
    for (int r = 0; r < runs; ++r) {
      double seconds = 0;
      if (!Run(upload, seconds, frames, movieSeconds)) {
        std::fprintf(stderr, "bench_movie: %s does not decode under %s\n", kMovie, assets.string().c_str());
        return 1;
      }
      best = std::min(best, seconds);
    }
    const double multiple = movieSeconds / best;
    std::printf("%-22s %8d %10.1f %11.1fx %12s\n", upload ? "decode + YUV texture" : "decode", frames,
                best * 1000, multiple, multiple >= 10.0 ? "met" : "missed");
  }
  TRenderer::Destroy();
  SDL_Quit();
  return 0;
}
