// The Theora file reader and decoder on the painted movies, the integer BT.601 conversion,
// and the video texture drawn through SDL's own YUV conversion.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"
#include "engine/TSprite.h"
#include "engine/TTheoraDecoder.h"
#include "engine/TVideoTexture.h"
#include "engine/TYuvBuffer.h"
#include "tests/support/MovieBytes.h"

namespace {

class MovieDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    EngineLog::SetSink([this](const std::string& line) { m_log += line; });
  }
  void TearDown() override { EngineLog::SetSink({}); }

  static std::string Asset(const std::string& name) {
    std::ifstream in(std::string(PELMORA_ASSET_DIR) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Decodes to the end; the frame numbers in the order they came.
  static std::vector<int64_t> DecodeAll(TTheoraDecoder& decoder) {
    std::vector<int64_t> numbers;
    for (int guard = 0; guard < 10000; ++guard) {
      const TYuvBuffer* frame = decoder.DecodeNextFrame();
      if (!frame || frame->yStride == 0) break;
      numbers.push_back(decoder.GetFrameNumber());
    }
    return numbers;
  }

  std::string m_log;
};

uint8_t Channel(uint32_t argb, int shift) { return uint8_t((argb >> shift) & 0xff); }

}  // namespace

TEST_F(MovieDecoderTest, ThePaintedActMovieDecodesEveryFrameInOrderToItsEnd) {
  // The stream's description is a detail for a game maker: not in a player's log.
  {
    TTheoraDecoder quiet;
    EXPECT_FLOAT_EQ(quiet.OpenFile("movies/intro.ogv"), 25.0f);
    EXPECT_EQ(m_log, "");
  }
  EngineLog::SetDetails(true);
  TTheoraDecoder decoder;
  EXPECT_FLOAT_EQ(decoder.OpenFile("movies/intro.ogv"), 25.0f);
  EngineLog::SetDetails(false);
  const TTheoraDecoder::Info& info = decoder.GetInfo();
  EXPECT_EQ(info.pictureWidth, 640u);
  EXPECT_EQ(info.pictureHeight, 480u);
  EXPECT_EQ(info.pixelFormat, kYuv420);
  EXPECT_EQ(info.fpsNumerator, 25u);
  EXPECT_EQ(info.fpsDenominator, 1u);
  // With details asked for, one description of the stream in the log.
  EXPECT_EQ(m_log,
            "Ogg logical stream 7e0a is Theora 640x480 25.00 fps video\n"
            "Encoded frame content is 640x480 with 0x0 offset\n");

  // Five seconds at 25 frames a second: frames 0 to 124, each once (the file is read in
  // several blocks, and no block boundary repeats a frame), then the end, which stays.
  const std::vector<int64_t> numbers = DecodeAll(decoder);
  ASSERT_EQ(numbers.size(), 125u);
  for (size_t i = 0; i < numbers.size(); ++i) ASSERT_EQ(numbers[i], int64_t(i)) << "frame time " << i / 25.0;
  EXPECT_GT(Asset("movies/intro.ogv").size(), 2 * TTheoraDecoder::kBlockSize);
  EXPECT_EQ(decoder.DecodeNextFrame()->yStride, 0);
}

TEST_F(MovieDecoderTest, StreamsOfOtherCodecsArePassedOver) {
  // The tests' movie muxed behind a Vorbis stream whose pages come first.
  TTheoraDecoder decoder;
  ASSERT_FLOAT_EQ(decoder.OpenFile("tests/movies/muxed.ogv"), 25.0f);
  EXPECT_EQ(decoder.GetInfo().pictureWidth, 32u);
  EXPECT_EQ(DecodeAll(decoder), (std::vector<int64_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(MovieDecoderTest, FilesThatHoldNoPlayableStreamGiveNoFrameRateAndSaySo) {
  const std::string movie = Asset("tests/movies/tiny.ogv");
  ASSERT_GT(movie.size(), 600u);
  struct Case {
    const char* what;
    std::string bytes;  // empty: the asset file named by "file"
    const char* file;
    const char* message;
  } cases[] = {
      {"a missing file", "", "movies/missing.ogv", "cannot be opened"},
      {"a sound file", "", "movies/introAudio.ogg", "holds no Theora video stream"},
      {"no bytes", std::string(), "bytes", "holds no Theora video stream"},
      {"not Ogg at all", std::string(5000, 'x'), "bytes", "holds no Theora video stream"},
      {"cut inside the headers", movie.substr(0, 200), "bytes", "ends before its Theora headers"},
  };
  for (Case& c : cases) {
    m_log.clear();
    TTheoraDecoder decoder;
    const float fps =
        std::string(c.file) == "bytes" ? decoder.OpenBytes(c.bytes, c.what) : decoder.OpenFile(c.file);
    EXPECT_EQ(fps, 0.0f) << c.what;
    EXPECT_NE(m_log.find(c.message), std::string::npos) << c.what << ": " << m_log;
    EXPECT_FALSE(decoder.IsOpen()) << c.what;
    EXPECT_EQ(decoder.DecodeNextFrame(), nullptr) << c.what;
  }
}

TEST_F(MovieDecoderTest, AFrameRateWhoseFrameTimeDoesNotFitIsRefused) {
  const std::string movie = Asset("tests/movies/tiny.ogv");
  struct Case {
    uint32_t numerator, denominator;
    int64_t intervalMs;  // -1: refused
  } cases[] = {
      {25, 1, 40},
      {30000, 1001, 33},
      {4294967295u, 1, 0},  // as fast as it can be: a frame each update
      {1, 2147483, 2147483000},
      {1, 2147484, -1},  // 2147484000 ms is past 32 signed bits
      {1, 4294967295u, -1},
  };
  for (const Case& c : cases) {
    const std::string what = std::to_string(c.numerator) + "/" + std::to_string(c.denominator);
    EXPECT_EQ(TTheoraDecoder::FrameIntervalMs(c.numerator, c.denominator), c.intervalMs) << what;
    m_log.clear();
    TTheoraDecoder decoder;
    const float fps = decoder.OpenBytes(WithFrameRate(movie, c.numerator, c.denominator), "movies/rate.ogv");
    if (c.intervalMs < 0) {
      EXPECT_EQ(fps, 0.0f) << what;
      EXPECT_FALSE(decoder.IsOpen()) << what;
      EXPECT_NE(m_log.find("'movies/rate.ogv' has a frame rate of " + what + " frames a second, too slow"),
                std::string::npos)
          << what << ": " << m_log;
    } else {
      EXPECT_GT(fps, 0.0f) << what;
      EXPECT_EQ(decoder.GetInfo().fpsDenominator, c.denominator) << what;
    }
  }
}

TEST_F(MovieDecoderTest, DataWithoutPicturesAfterTheHeadersOrInPlaceOfThemEndsAtOnce) {
  const std::string movie = Asset("tests/movies/tiny.ogv");
  // 40 MB that hold no page after the movie's last frame: the end comes after a bounded read.
  TTheoraDecoder decoder;
  ASSERT_GT(decoder.OpenBytes(movie + std::string(40u << 20, 'x'), "movies/long.ogv"), 0.0f);
  EXPECT_EQ(DecodeAll(decoder), (std::vector<int64_t>{0, 1, 2, 3, 4, 5}));
  EXPECT_LE(decoder.GetBytesRead(),
            movie.size() + TTheoraDecoder::kMaxBytesPerFrame + TTheoraDecoder::kBlockSize);
  EXPECT_NE(m_log.find("'movies/long.ogv' holds no further picture"), std::string::npos) << m_log;

  // A file of that much that is no movie at all is not read to its end either.
  m_log.clear();
  TTheoraDecoder none;
  EXPECT_EQ(none.OpenBytes(std::string(40u << 20, 'x'), "movies/none.ogv"), 0.0f);
  EXPECT_LE(none.GetBytesRead(), TTheoraDecoder::kMaxBytesPerFrame + TTheoraDecoder::kBlockSize);
  EXPECT_NE(m_log.find("holds no Theora video stream"), std::string::npos) << m_log;
}

TEST(YuvConversionTest, StudioRangeBt601OnKnownPixels) {
  struct Case {
    int y, u, v;
    uint32_t argb;
  } cases[] = {
      {235, 128, 128, 0xffffffffu},  // white
      {16, 128, 128, 0xff000000u},   // black
      {81, 90, 240, 0xffff0000u},    // red
      {145, 54, 34, 0xff00ff01u},    // green (blue rounds to 1)
      {41, 240, 110, 0xff0000ffu},   // blue
      {0, 0, 0, 0xff008700u},        // below the range: clamped, never wrapped
  };
  for (const Case& c : cases) EXPECT_EQ(YuvToArgb(c.y, c.u, c.v), c.argb) << c.y << "," << c.u << "," << c.v;
}

TEST(YuvConversionTest, ChromaIsReadAtTheLayoutsResolution) {
  // A 4 x 2 picture: luma mid grey, one chroma sample strongly red in each plane layout.
  const uint8_t luma[8] = {126, 126, 126, 126, 126, 126, 126, 126};
  struct Case {
    int format;
    int uvWidth, uvHeight;
    int redSample;               // the chroma sample made red
    std::vector<int> redPixels;  // the picture's pixels that come out red, row by row
  } cases[] = {
      {kYuv420, 2, 1, 1, {2, 3, 6, 7}},
      {kYuv422, 2, 2, 3, {6, 7}},
      {kYuv444, 4, 2, 5, {5}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> u(size_t(c.uvWidth) * c.uvHeight, 128), v(u.size(), 128);
    v[size_t(c.redSample)] = 240;
    TYuvBuffer frame{4, 2, 4, c.uvWidth, c.uvHeight, c.uvWidth, luma, u.data(), v.data()};
    uint32_t out[8] = {};
    ConvertYuvToArgb(frame, c.format, 4, 2, out, 4);
    for (int i = 0; i < 8; ++i) {
      const bool red = std::find(c.redPixels.begin(), c.redPixels.end(), i) != c.redPixels.end();
      EXPECT_EQ(Channel(out[i], 16) > 200, red) << "format " << c.format << ", pixel " << i;
    }
  }
}

TEST_F(MovieDecoderTest, SdlsYuvDrawingMatchesTheIntegerConversion) {
  ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
  ASSERT_TRUE(TRenderer::Create(nullptr, true, 640, 480));
  TTheoraDecoder decoder;
  ASSERT_GT(decoder.OpenFile("movies/intro.ogv"), 0.0f);
  auto texture = TVideoTexture::Create(640, 480);
  // Frame 70: titles, lit windows, the sky's gradient.
  for (int i = 0; i <= 70; ++i) {
    const TYuvBuffer* frame = decoder.DecodeNextFrame();
    ASSERT_TRUE(frame && frame->yStride != 0);
    texture->SetFrame(*frame, kYuv420);
  }
  EXPECT_EQ(texture->GetFrameCount(), 71u);
  EXPECT_EQ(texture->GetReferencePixel(640, 0), 0u);
  TRenderer::Get()->BeginDraw();
  TMat3 at;
  at.SetTranslation(320, 240);
  TSprite::DrawTexture(texture.get(), nullptr, at, TColor(), 1.0f, TSprite::kDrawNormal);
  SDL_Renderer* sdl = TRenderer::Get()->GetSDLRenderer();
  Uint32 format = 0;
  ASSERT_EQ(SDL_QueryTexture(texture->GetSDLTexture(sdl), &format, nullptr, nullptr, nullptr), 0);
  EXPECT_EQ(format, Uint32(SDL_PIXELFORMAT_IYUV)) << "the planes go to SDL as they are";
  int checked = 0;
  for (int y = 5; y < 480; y += 67) {
    for (int x = 3; x < 640; x += 91) {
      uint32_t drawn = 0;
      SDL_Rect one{x, y, 1, 1};
      ASSERT_EQ(SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_ARGB8888, &drawn, 4), 0);
      const uint32_t reference = texture->GetReferencePixel(x, y);
      for (int shift : {16, 8, 0})
        EXPECT_NEAR(Channel(drawn, shift), Channel(reference, shift), 3) << "at " << x << "," << y;
      ++checked;
    }
  }
  EXPECT_EQ(checked, 56);
  texture.reset();
  TRenderer::Destroy();
  SDL_Quit();
}
