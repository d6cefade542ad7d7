#include "engine/TTexture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>
#include <map>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TRenderer.h"

namespace {

std::map<std::string, std::weak_ptr<TTexture>>& Cache() {
  static std::map<std::string, std::weak_ptr<TTexture>> cache;
  return cache;
}

bool ImageLibraryReady() {
  static bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
  return ready;
}

// The file of an asset name; names may leave out the extension.
std::filesystem::path FindPicture(const std::string& name) {
  std::filesystem::path path = TFile::ResolvePath(name);
  if (path.empty()) return {};
  std::error_code ec;
  if (std::filesystem::is_regular_file(path, ec)) return path;
  for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp", ".tga"}) {
    std::filesystem::path candidate = path;
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

SDL_Surface* MakeArgbSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

}  // namespace

TTexture::TTexture(std::string name) : TAsset(std::move(name)) {}

TTexture::~TTexture() {
  ReleaseDrawable();
  if (mSurface) SDL_FreeSurface(mSurface);
}

std::shared_ptr<TTexture> TTexture::Create(int width, int height, int, int) {
  auto texture = std::make_shared<TTexture>("");
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  texture->SetSurface(MakeArgbSurface(width, height));
  texture->mLoaded = true;
  return texture;
}

std::shared_ptr<TTexture> TTexture::CreateFromPixels(int width, int height, const uint32_t* argb) {
  auto texture = Create(width, height, 1, 0);
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  if (argb && texture->Lock(kLockWrite, &pixels, &pitch)) {
    for (int y = 0; y < texture->mHeight; ++y)
      std::memcpy(pixels + size_t(y) * pitch, argb + size_t(y) * width, size_t(width) * 4);
    texture->Unlock();
  }
  return texture;
}

std::shared_ptr<TTexture> TTexture::Get(const std::string& name) {
  auto& cache = Cache();
  auto it = cache.find(name);
  if (it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  auto texture = std::make_shared<TTexture>(name);
  cache[name] = texture;
  return texture;
}

std::shared_ptr<TTexture> TTexture::Load(const std::string& name) {
  auto texture = Get(name);
  if (!texture->IsLoaded()) texture->Load();
  return texture;
}

bool TTexture::Load() {
  if (mLoaded) return !mPlaceholder;
  mLoaded = true;
  SDL_Surface* loaded = nullptr;
  std::filesystem::path path = FindPicture(mName);
  if (path.empty()) {
    EngineLog::Write("texture: picture '" + mName + "' not found; using a transparent placeholder");
  } else if (!ImageLibraryReady()) {
    EngineLog::Write(std::string("texture: the image library does not start: ") + IMG_GetError());
  } else {
    loaded = IMG_Load(path.string().c_str());
    if (!loaded) EngineLog::Write("texture: cannot read picture '" + path.string() + "': " + IMG_GetError());
  }
  SDL_Surface* argb = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (argb && (argb->w < 1 || argb->h < 1)) {
    SDL_FreeSurface(argb);
    argb = nullptr;
  }
  mPlaceholder = argb == nullptr;
  if (!argb) argb = MakeArgbSurface(1, 1);
  SetSurface(argb);
  return !mPlaceholder;
}

bool TTexture::SetSurface(SDL_Surface* argbSurface) {
  if (mSurface) SDL_FreeSurface(mSurface);
  mSurface = argbSurface;
  mWidth = mSurface ? mSurface->w : 0;
  mHeight = mSurface ? mSurface->h : 0;
  mDirty = true;
  ReleaseDrawable();
  return mSurface != nullptr;
}

void TTexture::ReleaseDrawable() {
  if (mDrawable && mDrawableGeneration == TRenderer::GetGeneration()) SDL_DestroyTexture(mDrawable);
  mDrawable = nullptr;
  mDrawableOwner = nullptr;
  mDrawState = DrawState();
}

bool TTexture::Lock(int mode, uint32_t** pixels, unsigned* pitch) {
  if (!mSurface) {
    if (pixels) *pixels = nullptr;
    if (pitch) *pitch = 0;
    return false;
  }
  mLockMode = mode;
  if (pixels) *pixels = static_cast<uint32_t*>(mSurface->pixels);
  if (pitch) *pitch = unsigned(mSurface->pitch / 4);
  return true;
}

void TTexture::Unlock() {
  if (mLockMode & kLockWrite) mDirty = true;
  mLockMode = 0;
}

uint32_t TTexture::GetPixel(int x, int y) const {
  if (!mSurface || x < 0 || y < 0 || x >= mWidth || y >= mHeight) return 0;
  return static_cast<const uint32_t*>(mSurface->pixels)[size_t(y) * (mSurface->pitch / 4) + x];
}

SDL_Texture* TTexture::GetSDLTexture(SDL_Renderer* renderer) {
  if (!mSurface || !renderer) return nullptr;
  if (mDrawable && (mDrawableOwner != renderer || mDrawableGeneration != TRenderer::GetGeneration())) {
    ReleaseDrawable();
    mDirty = true;
  }
  if (!mDrawable) {
    mDrawable =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, mWidth, mHeight);
    if (!mDrawable) return nullptr;
    mDrawableOwner = renderer;
    mDrawableGeneration = TRenderer::GetGeneration();
    SDL_SetTextureBlendMode(mDrawable, SDL_BLENDMODE_BLEND);
    mDrawState = DrawState();
    mDrawState.blend = SDL_BLENDMODE_BLEND;
    mDirty = true;
  }
  if (mDirty) {
    SDL_UpdateTexture(mDrawable, nullptr, mSurface->pixels, mSurface->pitch);
    mDirty = false;
  }
  return mDrawable;
}
