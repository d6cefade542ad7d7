// The engine's drawing side: transforms, draw order, text layout and the animation clock.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TAnimatedSprite.h"
#include "engine/TAnimatedTexture.h"
#include "engine/TClock.h"
#include "engine/TFile.h"
#include "engine/TFont.h"
#include "engine/TMat3.h"
#include "engine/TRenderer.h"
#include "engine/TSprite.h"
#include "engine/TTextGraphic.h"
#include "engine/TTextSprite.h"
#include "engine/TTexture.h"

namespace {

// A hand-driven time source for the shared animation clock.
struct FakeTime {
  uint32_t now = 1000;
  FakeTime() {
    TClock::SetTimeSource([this] { return now; });
  }
  ~FakeTime() { TClock::SetTimeSource(nullptr); }
};

std::shared_ptr<TTexture> Solid(int w, int h, uint32_t argb) {
  std::vector<uint32_t> pixels(size_t(w) * h, argb);
  return TTexture::CreateFromPixels(w, h, pixels.data());
}

uint32_t ReadPixel(int x, int y) {
  SDL_Renderer* r = TRenderer::Get()->GetSDLRenderer();
  uint32_t pixel = 0;
  SDL_Rect rect{x, y, 1, 1};
  SDL_RenderReadPixels(r, &rect, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
  return pixel;
}

class DrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    ASSERT_TRUE(TRenderer::Create(nullptr, true, 32, 32));
  }
  void TearDown() override {
    TRenderer::Destroy();
    SDL_Quit();
  }
};

}  // namespace

TEST(TMat3Test, RebuildTurnsAndScalesAboutTheOriginAndKeepsTheTranslation) {
  TMat3 m;
  m.SetTranslation(10, 20);
  m.Rotate(float(M_PI / 2));
  m.Scale(2, 3);
  EXPECT_EQ(m.GetTranslation(), TVec3(10, 20, 1));
  // The unit x step of the picture goes 2 pixels down the screen after a quarter turn.
  const TVec2 p = m.Transform(TVec2(1, 0));
  EXPECT_NEAR(p.x, 10.0f, 1e-5f);
  EXPECT_NEAR(p.y, 22.0f, 1e-5f);
  const TVec2 back = m.Inverse().Transform(p);
  EXPECT_NEAR(back.x, 1.0f, 1e-5f);
  EXPECT_NEAR(back.y, 0.0f, 1e-5f);
  // Row vectors: a child's world matrix is its own times its parent's.
  TMat3 parent;
  parent.SetTranslation(100, 0);
  parent.Scale(2, 2);
  TMat3 child;
  child.SetTranslation(5, 5);
  EXPECT_EQ((child * parent).GetTranslation(), TVec3(110, 10, 1));
}

TEST_F(DrawingTest, ChildrenDrawInLayerOrderAndLaterAttachedOnTop) {
  auto root = TSprite::Create();
  root->GetMatrix().SetTranslation(16, 16);
  auto parentPicture = TSprite::Create(0, Solid(8, 8, 0xff0000ff));  // blue
  root->AddChild(parentPicture);
  auto behind = TSprite::Create(-1, Solid(16, 16, 0xffff0000));  // red, larger, behind
  auto first = TSprite::Create(1, Solid(4, 4, 0xff00ff00));      // green
  auto second = TSprite::Create(1, Solid(4, 4, 0xffffffff));     // white, same layer, later
  parentPicture->AddChild(first);
  parentPicture->AddChild(behind);
  parentPicture->AddChild(second);
  auto additive = TSprite::Create(2, Solid(2, 2, 0xff400000));
  additive->GetMatrix().SetTranslation(-3, -3);
  additive->SetDrawMode(TSprite::kDrawAdditive);
  parentPicture->AddChild(additive);

  TRenderer::Get()->BeginDraw();
  root->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(9, 9), 0xffff0000u);    // only the layer -1 child reaches here
  EXPECT_EQ(ReadPixel(18, 18), 0xff0000ffu);  // the parent's own picture over it
  EXPECT_EQ(ReadPixel(16, 16), 0xffffffffu);  // the later of two equal layers on top
  EXPECT_EQ(ReadPixel(12, 12), 0xff4000ffu);  // additive: red added to the blue below

  // Raising the first child's layer puts it over the second.
  first->SetLayer(3);
  TRenderer::Get()->BeginDraw();
  root->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(16, 16), 0xff00ff00u);
  // Back in its old layer it goes under the later-attached one again.
  first->SetLayer(1);
  TRenderer::Get()->BeginDraw();
  root->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(16, 16), 0xffffffffu);
  // A hidden node hides its subtree.
  parentPicture->SetVisible(false);
  TRenderer::Get()->BeginDraw();
  root->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(16, 16), 0xff000000u);
}

// Counts what the walk of the tree gives it, as an effect that learns its place there does.
struct WalkedSprite : TSprite {
  int walks = 0;
  void DrawSelf(const TMat3& world, const TColor& color, float alpha) override {
    ++walks;
    TSprite::DrawSelf(world, color, alpha);
  }
};

TEST_F(DrawingTest, ADiscardedFrameWalksTheSpritesButLeavesTheScreenAsItWas) {
  auto root = TSprite::Create();
  root->GetMatrix().SetTranslation(16, 16);
  auto walked = std::make_shared<WalkedSprite>();
  walked->SetTexture(Solid(8, 8, 0xff0000ff));
  root->AddChild(walked);
  TRenderer* renderer = TRenderer::Get();
  renderer->BeginDraw();
  renderer->SetDiscarding(true);
  root->Draw(TDrawState());
  renderer->Clear(1.0f, 1.0f, 1.0f);
  renderer->SetDiscarding(false);
  EXPECT_EQ(walked->walks, 1);
  EXPECT_EQ(renderer->GetDrawCount(), 0);
  EXPECT_EQ(ReadPixel(16, 16), 0xff000000u) << "nothing reached the screen";
  root->Draw(TDrawState());
  EXPECT_EQ(walked->walks, 2);
  EXPECT_EQ(ReadPixel(16, 16), 0xff0000ffu);
}

TEST_F(DrawingTest, MissingPictureIsATransparentPlaceholder) {
  auto texture = TTexture::Load("no/such/picture.png");
  EXPECT_TRUE(texture->IsPlaceholder());
  EXPECT_EQ(texture->GetWidth(), 1);
  EXPECT_EQ(texture->GetHeight(), 1);
  EXPECT_EQ(texture->GetPixel(0, 0) >> 24, 0u);
  // Names may leave out the extension.
  auto named = TTexture::Load("tests/graphics/corners4");
  EXPECT_FALSE(named->IsPlaceholder());
  EXPECT_EQ(named->GetWidth(), 4);
  EXPECT_EQ(TTexture::Get("tests/graphics/corners4"), named);  // shared while alive
}

TEST_F(DrawingTest, APictureWithoutAlphaShowsAndReadsItsOwnPixelsInEitherOrder) {
  // Three bytes a pixel in the file (no alpha channel), every pixel a colour of its own.
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pelmora-rgb-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  const int w = 4, h = 2;
  std::vector<uint32_t> colours;
  SDL_Surface* file = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const uint8_t r = uint8_t(40 * x + 10), g = uint8_t(90 * y + 20), b = uint8_t(7 * (x + y) + 30);
      auto* p = static_cast<uint8_t*>(file->pixels) + y * file->pitch + x * 3;
      p[0] = r, p[1] = g, p[2] = b;
      colours.push_back(0xff000000u | uint32_t(r) << 16 | uint32_t(g) << 8 | b);
    }
  ASSERT_EQ(IMG_SavePNG(file, (root / "rgb.png").c_str()), 0) << IMG_GetError();
  SDL_FreeSurface(file);
  TFile::SetAssetRoot(root);
  auto shown = [&](const std::shared_ptr<TTexture>& texture) {
    auto sprite = TSprite::Create(0, texture);
    sprite->GetMatrix().SetTranslation(w / 2.0f, h / 2.0f);
    TRenderer::Get()->BeginDraw();
    sprite->Draw(TDrawState());
    std::vector<uint32_t> seen;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) seen.push_back(ReadPixel(x, y));
    return seen;
  };
  auto read = [&](const std::shared_ptr<TTexture>& texture) {
    std::vector<uint32_t> words;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) words.push_back(texture->GetPixel(x, y));
    return words;
  };
  for (const bool drawnFirst : {true, false}) {
    auto texture = TTexture::Load("rgb.png");
    ASSERT_FALSE(texture->IsPlaceholder());
    EXPECT_TRUE(texture->IsOpaque());
    EXPECT_EQ(texture->GetWidth(), w);
    if (drawnFirst) {
      EXPECT_EQ(shown(texture), colours) << "drawn before its pixels were read";
    }
    EXPECT_EQ(read(texture), colours) << drawnFirst;
    EXPECT_EQ(shown(texture), colours) << drawnFirst;
    // Written pixels show at the next drawing.
    uint32_t* pixels = nullptr;
    unsigned pitch = 0;
    ASSERT_TRUE(texture->Lock(TTexture::kLockWrite, &pixels, &pitch));
    pixels[pitch + 1] = 0xff123456u;
    texture->Unlock();
    std::vector<uint32_t> written = colours;
    written[w + 1] = 0xff123456u;
    EXPECT_EQ(shown(texture), written) << drawnFirst;
    EXPECT_EQ(read(texture), written) << drawnFirst;
  }
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::filesystem::remove_all(root);
}

TEST_F(DrawingTest, PicturesWhoseHeaderClaimsAHugeSizeAreRefusedBeforeDecoding) {
  // Decoding would take gigabytes (or fail the run under the sanitizers).
  const std::filesystem::path root =
      std::filesystem::temp_directory_path() / ("pelmora-huge-" + std::to_string(getpid()));
  std::filesystem::create_directories(root);
  auto write = [&root](const char* name, const std::string& bytes) {
    std::ofstream(root / name, std::ios::binary) << bytes << std::string(64, '\0');
  };
  const std::string big32("\x00\x01\x86\xa0", 4);  // 100000
  write("huge.png", std::string("\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR", 16) + big32 + big32 + "\x08\x06");
  write("huge.bmp", std::string("BM\0\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0", 18) + "\xa0\x86\x01\x00" +
                        std::string("\x60\x79\xfe\xff", 4));  // 100000 x -100000 (top-down)
  write("huge.gif", "GIF89a\xff\xff\xff\xff");
  write("huge.jpg", std::string("\xff\xd8\xff\xe0\x00\x04\x00\x00\xff\xc0\x00\x11\x08\xea\x60\xea\x60", 17));
  TFile::SetAssetRoot(root);
  for (const char* name : {"huge.png", "huge.bmp", "huge.gif", "huge.jpg"}) {
    std::vector<std::string> log;
    EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
    auto texture = TTexture::Load(name);
    EngineLog::SetSink(nullptr);
    EXPECT_TRUE(texture->IsPlaceholder()) << name;
    EXPECT_EQ(texture->GetWidth(), 1) << name;
    ASSERT_EQ(log.size(), 1u) << name;
    EXPECT_NE(log[0].find(std::string(name) + "' claims"), std::string::npos) << log[0];
  }
  // Blank textures asked for at such sizes are cut to the largest a picture may have.
  auto blank = TTexture::Create(100000, 3, 1, 0);
  EXPECT_EQ(blank->GetWidth(), 8192);
  EXPECT_EQ(blank->GetHeight(), 3);
  TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  std::filesystem::remove_all(root);
}

TEST_F(DrawingTest, AssetDataCannotNameFilesOfThePlayersFolder) {
  const std::filesystem::path user =
      std::filesystem::temp_directory_path() / ("pelmora-userpicture-" + std::to_string(getpid()));
  std::filesystem::create_directories(user);
  std::filesystem::copy_file(std::filesystem::path(PELMORA_ASSET_DIR) / "tests/graphics/corners4.png",
                             user / "private.png");
  TFile::SetUserRoot(user);
  std::vector<std::string> log;
  EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
  auto picture = TTexture::Load("user:private.png");
  auto animation = TAnimatedTexture::Get("user:private.xml");
  EngineLog::SetSink(nullptr);
  EXPECT_TRUE(picture->IsPlaceholder());
  EXPECT_EQ(animation->GetWidth(), 1);
  ASSERT_GE(log.size(), 2u);
  EXPECT_NE(log[0].find("asset data may name only files of the asset tree"), std::string::npos) << log[0];
  EXPECT_FALSE(TFile::AssetExists("user:private.png"));
  EXPECT_TRUE(TFile::Exists("user:private.png"));  // the game's own data files still reach it
  TFile::SetUserRoot({});
  std::filesystem::remove_all(user);
}

TEST_F(DrawingTest, TextBoundsFollowTheAlignment) {
  struct Case {
    int flags;
    int expectLeft;  // -1: compute from the width
    int expectRight;
  };
  TTextGraphic text;
  text.SetFont("fonts/HOGList.mvec", 20);
  text.SetBox(200, 100);
  text.SetText("Find the vase");
  text.SetAlignment(0);
  const TRect left = text.GetBounds(TTextGraphic::kBoundsText);
  const int width = left.Width();
  ASSERT_GT(width, 40);
  ASSERT_LT(width, 200);
  EXPECT_EQ(left.left, 0);   // left-aligned: the origin is the box's left edge
  EXPECT_EQ(left.top, -50);  // top-aligned in a 100-high box centred on the origin
  text.SetAlignment(TTextGraphic::kRight | TTextGraphic::kBottom);
  const TRect right = text.GetBounds(TTextGraphic::kBoundsText);
  EXPECT_EQ(right.right, 0);
  EXPECT_EQ(right.left, -width);
  EXPECT_EQ(right.bottom, 50);
  text.SetAlignment(TTextGraphic::kCentreX | TTextGraphic::kCentreY);
  const TRect centre = text.GetBounds(TTextGraphic::kBoundsText);
  EXPECT_EQ(centre.left, -100 + (200 - width) / 2);
  EXPECT_NEAR(centre.top + centre.bottom, 0, 1);
  // Underlining keeps the width; "<br>" and wrapping make lines.
  text.SetText("Find <u>the</u> vase");
  EXPECT_EQ(text.GetBounds(TTextGraphic::kBoundsText).Width(), width);
  EXPECT_EQ(text.GetLineCount(), 1);
  text.SetText("Find<br>the vase");
  EXPECT_EQ(text.GetLineCount(), 2);
  // Escaped, the same text shows its tags as written: one line, wider than without them.
  text.SetText(TTextGraphic::EscapeMarkup("Find<br>the vase"));
  EXPECT_EQ(text.GetText(), "Find&lt;br>the vase");
  EXPECT_EQ(text.GetLineCount(), 1);
  EXPECT_GT(text.GetBounds(TTextGraphic::kBoundsText).Width(), width);
  EXPECT_EQ(TTextGraphic::EscapeMarkup("&lt;&"), "&amp;lt;&amp;");
  text.SetBox(60, 100);
  text.SetText("one two three four");
  EXPECT_GE(text.GetLineCount(), 3);
  EXPECT_LE(text.GetBounds(TTextGraphic::kBoundsText).Width(), 60);
  text.SetText("");
  EXPECT_EQ(text.GetBounds(TTextGraphic::kBoundsText).Width(), 0);
  EXPECT_EQ(text.GetTexture(), nullptr);
}

// A text typed out keeps the lines of the whole text from its first character on, and only
// what is shown is painted: nothing moves or re-wraps as the rest comes.
TEST_F(DrawingTest, ATextTypedOutStandsWhereTheWholeTextWill) {
  const std::string whole = "<u>Odile</u><br>Here is the study, full of curious things.";
  TTextGraphic text;
  text.SetFont("fonts/Body.mvec", 20);
  text.SetBox(200, 200);
  text.SetAlignment(TTextGraphic::kCentreY);
  text.SetText(whole);
  const TRect all = text.GetBounds(TTextGraphic::kBoundsText);
  const int lines = text.GetLineCount();
  ASSERT_GE(lines, 3);
  text.SetLayoutText(whole);
  // Every start of the text, cut after a word, in a word or after a tag.
  for (size_t cut : {size_t(4), size_t(12), size_t(20), size_t(27), size_t(40), whole.size()}) {
    SCOPED_TRACE(cut);
    text.SetText(whole.substr(0, cut));
    EXPECT_EQ(text.GetBounds(TTextGraphic::kBoundsText), all);
    EXPECT_EQ(text.GetLineCount(), lines);
  }
  // Painted: the first line alone while only the name is shown; nothing below it.
  text.SetText("<u>Odile</u>");
  std::shared_ptr<TTexture> texture = text.GetTexture();
  ASSERT_NE(texture, nullptr);
  const int lineSkip = text.GetFont()->GetLineSkip();
  auto inked = [&](int y0, int y1) {
    for (int y = y0; y < y1; ++y)
      for (int x = 0; x < texture->GetWidth(); ++x)
        if ((texture->GetPixel(x, y) >> 24) > 60) return true;
    return false;
  };
  EXPECT_TRUE(inked(0, lineSkip));
  EXPECT_FALSE(inked(lineSkip, texture->GetHeight()));
  // A text that is not the start of the layout text is laid out on its own.
  text.SetText("Something else");
  EXPECT_EQ(text.GetLineCount(), 1);
  text.SetLayoutText("");
  text.SetText(whole.substr(0, 4));
  EXPECT_EQ(text.GetLineCount(), 1);
}

// A shortcut's underline ("<u>B</u>ack") is its own band below the letter, clear of its foot,
// thick enough that a frame drawn smaller keeps it wherever the label stands.
TEST_F(DrawingTest, UnderlinesStandClearOfTheLettersAndSurviveADownscale) {
  auto covered = [](const TTexture& texture, int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if ((texture.GetPixel(x, y) >> 24) < 160) return false;
    return true;
  };
  auto empty = [](const TTexture& texture, int y, int x0, int x1) {
    for (int x = x0; x < x1; ++x)
      if ((texture.GetPixel(x, y) >> 24) > 60) return false;
    return true;
  };
  struct Case {
    int lineSize;
    int minThickness;
  };
  for (const Case& c : {Case{14, 1}, Case{24, 2}, Case{40, 2}}) {
    SCOPED_TRACE(c.lineSize);
    TTextGraphic text;
    text.SetFont("fonts/HOGList.mvec", c.lineSize);
    text.SetBox(400, 100);
    text.SetText("<u>B</u>ack");
    const int letter = text.GetFont()->MeasureWidth("B");
    std::shared_ptr<TTexture> texture = text.GetTexture();
    ASSERT_NE(texture, nullptr);
    // The underline: rows covered across the whole advance of "B", side bearings too.
    int first = -1, rows = 0;
    for (int y = 0; y < texture->GetHeight(); ++y) {
      if (!covered(*texture, y, 0, letter)) continue;
      if (first < 0) first = y;
      ++rows;
    }
    ASSERT_GT(first, 1) << "no underline";
    EXPECT_GE(rows, c.minThickness);
    EXPECT_TRUE(covered(*texture, first + rows - 1, 0, letter)) << "one band";
    // A clear row between the letter's foot and the line, and none under the rest.
    EXPECT_TRUE(empty(*texture, first - 1, letter / 4, letter * 3 / 4));
    EXPECT_TRUE(empty(*texture, first, letter + 2, texture->GetWidth()));
  }

  // Drawn at seven tenths of its size (the frame of a smaller window), the line is still
  // there, whatever pixel the label starts at.
  TRenderer::Destroy();
  ASSERT_TRUE(TRenderer::Create(nullptr, true, 120, 60));
  auto label = TTextSprite::Create(200, 60, TTextGraphic::kCentreX | TTextGraphic::kCentreY,
                                   "fonts/HOGList.mvec", 24, TColor(1, 1, 1, 1));
  label->SetText("<u>B</u>ack");
  const float scale = 0.7f;
  const int width = label->GetGraphic().GetBounds(TTextGraphic::kBoundsText).Width();
  const int letter = label->GetGraphic().GetFont()->MeasureWidth("B");
  for (int shift = 0; shift < 6; ++shift) {
    SCOPED_TRACE(shift);
    TMat3 place;
    place.SetTranslation(60.0f + float(shift), 30.0f + float(shift));
    place.Scale(scale, scale);
    TDrawState state;
    state.matrix = place;
    TRenderer::Get()->BeginDraw();
    label->Draw(state);
    // The scaled "B" spans these columns, a pixel in from each side.
    const int left = int(std::ceil(60.0f + float(shift) - float(width) * scale * 0.5f)) + 1;
    const int right = left + int(float(letter) * scale) - 2;
    bool line = false;
    for (int y = 0; y < 60 && !line; ++y) {
      bool all = true;
      for (int x = left; x < right && all; ++x) all = (ReadPixel(x, y) & 0xff) > 160;
      line = all;
    }
    EXPECT_TRUE(line);
  }
}

TEST_F(DrawingTest, OneClockPausesEveryAnimationAndOneShotsEnd) {
  FakeTime time;
  auto loop = TAnimatedSprite::Create();
  loop->SetTexture(TAnimatedTexture::Get("demo/anim/spinner.xml"));
  auto once = TAnimatedSprite::Create();
  once->SetTexture(TAnimatedTexture::Get("diff/miss.xml"));
  EXPECT_TRUE(loop->IsDone()) << "nothing plays before Play";
  ASSERT_TRUE(loop->Play("main"));
  ASSERT_TRUE(once->Play("main"));
  EXPECT_FALSE(once->Play("no such animation"));
  EXPECT_TRUE(loop->GetTexture()->GetAnimation("main")->IsLooping());
  EXPECT_FALSE(once->GetTexture()->GetAnimation("main")->IsLooping());

  time.now += 130;
  EXPECT_EQ(loop->GetFrame(), 1);
  TClock::GetAnimationClock()->Pause();
  TClock::GetAnimationClock()->Pause();  // twice is the same as once
  time.now += 10000;
  EXPECT_EQ(loop->GetFrame(), 1);
  EXPECT_FALSE(once->IsDone()) << "a paused one-shot does not run out";
  TClock::GetAnimationClock()->Resume();
  time.now += 120;  // 250 ms of play
  EXPECT_EQ(loop->GetFrame(), 2);
  EXPECT_FALSE(once->IsDone());
  time.now += 400;  // 650 ms: past the one-shot's 600 ms, the loop wraps at 480
  EXPECT_TRUE(once->IsDone());
  EXPECT_FALSE(loop->IsDone());
  EXPECT_EQ(loop->GetFrame(), 1);
  EXPECT_EQ(once->GetFrame(), 2);  // held on its last key frame
  loop->Stop();
  time.now += 240;
  EXPECT_TRUE(loop->IsDone());
  EXPECT_EQ(loop->GetFrame(), 1);
  loop->SetFrame(3);
  EXPECT_EQ(loop->GetFrame(), 3);
}

TEST_F(DrawingTest, AnimationFilesWithFaultsStillGiveAnAnimation) {
  TAnimatedTexture broken("test/broken.xml");
  EXPECT_FALSE(broken.LoadFromText("<animations><animation name=\"main\">"));
  TAnimatedTexture empty("test/empty.xml");
  EXPECT_FALSE(empty.LoadFromText("<animations><animation name=\"main\"/></animations>"));
  auto missing = TAnimatedTexture::Get("no/such/animation.xml");
  ASSERT_NE(missing->GetAnimation("main"), nullptr);
  EXPECT_EQ(missing->GetWidth(), 1);
  TAnimatedTexture good("test/good.xml");
  ASSERT_TRUE(
      good.LoadFromText("<animations><animation name=\"main\">"
                        "<keyframe image=\"demo/pages/page0.png\" rect=\"32,0,32,32\" time=\"0\" loop=\"1\"/>"
                        "<keyframe image=\"demo/pages/page0.png\" time=\"50\" x=\"10\" loop=\"1\"/>"
                        "</animation></animations>"));
  const TKeyFramedAnimation* main = good.GetAnimation("main");
  ASSERT_NE(main, nullptr);
  EXPECT_EQ(good.GetWidth(), 32);  // the first key frame's rectangle
  EXPECT_EQ(main->length, 100u);   // last time plus the gap before it
  EXPECT_EQ(main->keyFrames[1].loop, 0) << "only the first key frame carries the marker";
  EXPECT_NEAR(main->Evaluate(25).x, 5.0f, 1e-4f);  // positions move between key frames
}

TEST_F(DrawingTest, AnimationPlacementsAreClampedWhenReadAndRectanglesStayInsideThePicture) {
  std::vector<std::string> log;
  EngineLog::SetSink([&log](const std::string& line) { log.push_back(line); });
  TAnimatedTexture wild("test/wild.xml");
  const bool loaded = wild.LoadFromText(
      "<animations><animation name=\"main\">"
      "<keyframe image=\"demo/pages/page0.png\" x=\"1e30\" y=\"-3e38\" scale=\"1e20\" rotation=\"1e9\" "
      "alpha=\"5\" rect=\"2147483647,0,100,100\"/>"
      "<keyframe image=\"demo/pages/page0.png\" time=\"10\" x=\"nan\" scale=\"-1e9\" rect=\"60,60,8,8\"/>"
      "</animation></animations>");
  EngineLog::SetSink(nullptr);
  ASSERT_TRUE(loaded);
  const TKeyFramedAnimation* main = wild.GetAnimation("main");
  ASSERT_NE(main, nullptr);
  const T2dKeyFrame& first = main->keyFrames[0];
  EXPECT_EQ(first.x, 16384.0f);
  EXPECT_EQ(first.y, -16384.0f);
  EXPECT_EQ(first.scale, 100.0f);
  EXPECT_EQ(first.alpha, 1.0f);
  EXPECT_LE(std::abs(first.rotation), float(2 * M_PI));
  EXPECT_FALSE(first.useSource);  // not inside the 64 x 64 page: the whole picture
  EXPECT_EQ(main->keyFrames[1].x, 0.0f);
  EXPECT_EQ(main->keyFrames[1].scale, -100.0f);
  EXPECT_FALSE(main->keyFrames[1].useSource);
  ASSERT_EQ(log.size(), 2u);
  EXPECT_NE(log[0].find("is not inside 'demo/pages/page0.png'"), std::string::npos) << log[0];
  // Its box and hit test at the far placement convert without overflowing.
  auto shared = std::make_shared<TAnimatedTexture>("test/wild2.xml");
  ASSERT_TRUE(shared->LoadFromText(
      "<animations><animation name=\"main\"><keyframe image=\"demo/pages/page0.png\" x=\"16384\" "
      "scale=\"100\"/></animation></animations>"));
  auto sprite = TAnimatedSprite::Create();
  sprite->SetTexture(shared);
  sprite->Play("main");
  TMat3 far;
  far.Scale(1e6f, 1e6f);
  far.SetTranslation(3e9f, -3e9f);
  const TRect box = sprite->GetBoundingRect(far);
  EXPECT_EQ(box.right, INT32_MAX);
  EXPECT_EQ(box.top, INT32_MIN);
  EXPECT_FALSE(sprite->HitTest(TVec2(0, 0), 1, far));
}

TEST_F(DrawingTest, TheLogicalSizeIsTheDrawingAndScreenshotSize) {
  auto picture = TTexture::Load("tests/graphics/masked4.png");  // kept while the renderer changes
  auto sprite = TSprite::Create(0, picture);
  sprite->GetMatrix().SetTranslation(2, 2);
  TRenderer::Get()->SetLogicalSize(40, 20);
  EXPECT_EQ(TRenderer::Get()->GetLogicalWidth(), 40);
  TRenderer::Get()->SetViewport(0, 0, 40, 20);  // the whole screen: nothing clipped
  TRenderer::Get()->BeginDraw();
  sprite->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(0, 0), 0xff3c3cc8u);
  TRenderer::Get()->SetViewport(1, 1, 10, 10);  // clipping lasts into the next frame
  TRenderer::Get()->BeginDraw();
  sprite->Draw(TDrawState());
  EXPECT_EQ(ReadPixel(0, 0), 0xff000000u);
  EXPECT_EQ(ReadPixel(1, 1), 0xff3c3cc8u);
  TRenderer::Get()->ResetViewport();

  const std::string shot =
      (std::filesystem::temp_directory_path() / ("pelmora-logical-" + std::to_string(getpid()) + ".png"))
          .string();
  ASSERT_TRUE(TRenderer::Get()->SaveScreenshot(shot));
  SDL_Surface* saved = IMG_Load(shot.c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 40);
  EXPECT_EQ(saved->h, 20);
  SDL_FreeSurface(saved);
  std::filesystem::remove(shot);
}
