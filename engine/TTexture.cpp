#include "engine/TTexture.h"

#include <SDL.h>
#include <SDL_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/EngineLog.h"
#include "engine/TFile.h"
#include "engine/TFileStatusScope.h"
#include "engine/TRenderer.h"
#include "engine/TTextureCache.h"

namespace {

bool ImageLibraryReady() {
  static bool ready = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
  return ready;
}

// The largest picture side the engine decodes; a header that claims more is refused before
// any pixel memory is taken (a renderer with a smaller limit lowers it).
constexpr int kMaxPictureSide = 8192;

uint32_t Big16(const unsigned char* p) { return (uint32_t(p[0]) << 8) | p[1]; }
uint32_t Big32(const unsigned char* p) { return (Big16(p) << 16) | Big16(p + 2); }
uint32_t Little16(const unsigned char* p) { return uint32_t(p[0]) | (uint32_t(p[1]) << 8); }
uint32_t Little32(const unsigned char* p) { return Little16(p) | (Little16(p + 2) << 16); }

// The size a picture file's header claims, for the formats whose header gives it at a
// known place; false for a file it cannot tell (which is then decoded as it is).
bool ReadClaimedSize(const std::vector<unsigned char>& file, int64_t& width, int64_t& height) {
  const unsigned char* b = file.data();
  const size_t n = file.size();
  if (n >= 24 && std::memcmp(b, "\x89PNG\r\n\x1a\n", 8) == 0 && std::memcmp(b + 12, "IHDR", 4) == 0) {
    width = Big32(b + 16);
    height = Big32(b + 20);
    return true;
  }
  if (n >= 10 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) {
    width = Little16(b + 6);
    height = Little16(b + 8);
    return true;
  }
  if (n >= 26 && b[0] == 'B' && b[1] == 'M') {
    const bool os2 = Little32(b + 14) == 12;
    width = os2 ? Little16(b + 18) : std::abs(int64_t(int32_t(Little32(b + 18))));
    height = os2 ? Little16(b + 20) : std::abs(int64_t(int32_t(Little32(b + 22))));
    return true;
  }
  if (n >= 12 && std::memcmp(b, "qoif", 4) == 0) {
    width = Big32(b + 4);
    height = Big32(b + 8);
    return true;
  }
  if (n >= 4 && b[0] == 0xFF && b[1] == 0xD8) {
    // JPEG: segment by segment up to the first start of frame.
    for (size_t at = 2; at + 9 <= n && b[at] == 0xFF; at += 2 + Big16(b + at + 2)) {
      const unsigned char marker = b[at + 1];
      if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC) {
        height = Big16(b + at + 5);
        width = Big16(b + at + 7);
        return true;
      }
    }
  }
  return false;
}

// The whole file; false when it cannot be read.
bool ReadFile(const std::filesystem::path& path, std::vector<unsigned char>& bytes) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  bytes.clear();
  unsigned char block[65536];
  for (size_t n; (n = std::fread(block, 1, sizeof block, f)) > 0;)
    bytes.insert(bytes.end(), block, block + n);
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

int MaxPictureSide() {
  const int renderer = TRenderer::Get() ? TRenderer::Get()->GetMaxTextureSide() : 0;
  return renderer > 0 ? std::min(renderer, kMaxPictureSide) : kMaxPictureSide;
}

bool FitsPictureLimit(int64_t width, int64_t height) {
  return width <= MaxPictureSide() && height <= MaxPictureSide();
}

SDL_Surface* MakeArgbSurface(int width, int height) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (s) SDL_FillRect(s, nullptr, 0);
  return s;
}

// The decoded surface as ARGB words. The usual 32-bit decodes are turned round in place
// (red and blue swapped where the decoder gave RGBA bytes), without a second picture, and
// the same pass tells whether every pixel is opaque (opaque: 1 yes, 0 no, -1 not looked at).
SDL_Surface* ToArgb(SDL_Surface* loaded, int& opaque) {
  opaque = -1;
  const Uint32 format = loaded->format->format;
  if (format == SDL_PIXELFORMAT_ARGB8888) return loaded;
  const bool ownsPixels = !(loaded->flags & SDL_PREALLOC);
  if (ownsPixels && (format == SDL_PIXELFORMAT_ABGR8888 || format == SDL_PIXELFORMAT_XBGR8888 ||
                     format == SDL_PIXELFORMAT_XRGB8888)) {
    const bool swap = format != SDL_PIXELFORMAT_XRGB8888;
    const bool fill = format != SDL_PIXELFORMAT_ABGR8888;  // no alpha bits: fully opaque
    SDL_Surface* argb = SDL_CreateRGBSurfaceWithFormatFrom(loaded->pixels, loaded->w, loaded->h, 32,
                                                           loaded->pitch, SDL_PIXELFORMAT_ARGB8888);
    if (argb) {
      uint32_t all = 0xffffffffu;
      for (int y = 0; y < loaded->h; ++y) {
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(loaded->pixels) + size_t(y) * loaded->pitch);
        for (int x = 0; x < loaded->w; ++x) {
          uint32_t p = row[x];
          if (swap) p = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
          if (fill) p |= 0xff000000u;
          all &= p;
          row[x] = p;
        }
      }
      opaque = (all >> 24) == 0xffu ? 1 : 0;
      // The new surface takes the decoded pixels over and frees them as they were allocated.
      argb->flags = (argb->flags & ~SDL_PREALLOC) | (loaded->flags & SDL_SIMD_ALIGNED);
      loaded->flags |= SDL_PREALLOC;
      SDL_FreeSurface(loaded);
      return argb;
    }
  }
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(loaded);
  return argb;
}

// A decode in three bytes a pixel, which has no alpha: kept so until ARGB words are needed,
// and turned into them on the way to the drawable copy.
bool IsPacked24(const SDL_Surface* surface) {
  const Uint32 format = surface->format->format;
  return format == SDL_PIXELFORMAT_RGB24 || format == SDL_PIXELFORMAT_BGR24;
}

// Whether every pixel of an ARGB surface has full alpha; most pictures with an alpha channel
// show a transparent pixel early, so the look ends there.
bool AllOpaque(const SDL_Surface* argb) {
  if (!argb) return false;
  for (int y = 0; y < argb->h; ++y) {
    const auto* row =
        reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
    uint32_t all = 0xff000000u;
    for (int x = 0; x < argb->w; ++x) all &= row[x];
    if ((all & 0xff000000u) != 0xff000000u) return false;
  }
  return true;
}

// ARGB rows converted for an upload, kept from one upload to the next: the pages stay
// mapped, so a load's pictures do not each take fresh memory for a copy they drop at once.
constexpr size_t kKeptUploadWords = size_t(2048) * 2048;
std::vector<uint32_t>& UploadScratch() {
  static std::vector<uint32_t> scratch;
  return scratch;
}

}  // namespace

std::filesystem::path TTexture::FindPicture(const std::string& name, struct stat* info) {
  std::filesystem::path path = TFile::ResolveAssetPath(name);
  if (path.empty()) return {};
  // One status call per candidate (remembered while a scene loads): it tells a regular file
  // apart and gives its time and size.
  struct stat status {};
  auto regular = [&](const std::filesystem::path& candidate) {
    if (!TFileStatusScope::Stat(candidate, status) || !S_ISREG(status.st_mode)) return false;
    if (info) *info = status;
    return true;
  };
  if (regular(path)) return path;
  for (const char* ext : {".png", ".jpg", ".jpeg", ".bmp", ".tga"}) {
    std::filesystem::path candidate = path;
    candidate += ext;
    if (regular(candidate)) return candidate;
  }
  return {};
}

TTexture::TTexture(std::string name) : TAsset(std::move(name)) {}

TTexture::~TTexture() {
  ReleaseDrawable();
  if (m_packed) SDL_FreeSurface(m_packed);
  if (m_surface) SDL_FreeSurface(m_surface);
}

std::shared_ptr<TTexture> TTexture::Create(int width, int height, int, int) {
  auto texture = std::make_shared<TTexture>("");
  // Sizes come from layouts and scenes; a blank never takes more than a picture may.
  width = std::clamp(width, 1, MaxPictureSide());
  height = std::clamp(height, 1, MaxPictureSide());
  texture->SetSurface(MakeArgbSurface(width, height));
  texture->m_loaded = true;
  return texture;
}

std::shared_ptr<TTexture> TTexture::CreateFromPixels(int width, int height, const uint32_t* argb) {
  auto texture = Create(width, height, 1, 0);
  uint32_t* pixels = nullptr;
  unsigned pitch = 0;
  if (argb && texture->Lock(kLockWrite, &pixels, &pitch)) {
    for (int y = 0; y < texture->m_height; ++y)
      std::memcpy(pixels + size_t(y) * pitch, argb + size_t(y) * width, size_t(texture->m_width) * 4);
    texture->Unlock();
    texture->m_opaque = AllOpaque(texture->m_surface);
  }
  return texture;
}

std::shared_ptr<TTexture> TTexture::Get(const std::string& name) { return TTextureCache::Get().Find(name); }

std::shared_ptr<TTexture> TTexture::Load(const std::string& name) {
  auto texture = Get(name);
  if (!texture->IsLoaded()) texture->Load();
  return texture;
}

bool TTexture::Load() {
  if (m_loaded) return !IsPlaceholder();
  m_loaded = true;
  const std::filesystem::path path =
      m_filePath.empty() ? FindPicture(m_name) : std::filesystem::path(m_filePath);
  // The file is read once: its header's size is checked in memory, and the bytes wait there
  // for the first need of the pixels (drawing, a hit mask, a look at a pixel), so a picture
  // that is never shown is never decoded.
  std::vector<unsigned char> file;
  int64_t claimedWidth = 0, claimedHeight = 0;
  bool claimed = false;
  if (path.empty()) {
    EngineLog::Write("texture: picture '" + m_name + "' not found; using a transparent placeholder");
  } else if (!ReadFile(path, file)) {
    EngineLog::Write("texture: cannot read picture '" + path.string() + "'; using a transparent placeholder");
  } else if ((claimed = ReadClaimedSize(file, claimedWidth, claimedHeight)) &&
             !FitsPictureLimit(claimedWidth, claimedHeight)) {
    EngineLog::Write("texture: picture '" + path.string() + "' claims " + std::to_string(claimedWidth) +
                     " x " + std::to_string(claimedHeight) + " pixels, more than " +
                     std::to_string(MaxPictureSide()) + " a side; using a transparent placeholder");
  } else if (claimed && claimedWidth >= 1 && claimedHeight >= 1) {
    m_filePath = path.string();
    m_pendingFile = std::move(file);
    m_width = int(claimedWidth);
    m_height = int(claimedHeight);
    return true;
  } else {
    m_filePath = path.string();
    Decode(file);
    return !m_placeholder;
  }
  m_placeholder = true;
  SetSurface(MakeArgbSurface(1, 1));
  return false;
}

void TTexture::DecodePending() {
  std::vector<unsigned char> file;
  file.swap(m_pendingFile);
  Decode(file);
}

void TTexture::Decode(const std::vector<unsigned char>& file) {
  const std::string& path = m_filePath;
  SDL_Surface* loaded = nullptr;
  if (!ImageLibraryReady()) {
    EngineLog::Write(std::string("texture: the image library does not start: ") + IMG_GetError());
  } else {
    // The extension tells formats without a signature (TGA) apart.
    std::string type = std::filesystem::path(path).extension().string();
    if (!type.empty()) type.erase(0, 1);
    loaded = IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), int(file.size())), 1, type.c_str());
    if (!loaded) EngineLog::Write("texture: cannot read picture '" + path + "': " + IMG_GetError());
  }
  // A picture without an alpha channel (no alpha bits, no palette that could carry alpha,
  // no transparent colour key) is opaque everywhere; one with it is looked at below.
  const bool withoutAlpha =
      loaded && loaded->format->Amask == 0 && !loaded->format->palette && !SDL_HasColorKey(loaded);
  if (loaded && withoutAlpha && IsPacked24(loaded) && loaded->w >= 1 && loaded->h >= 1 &&
      FitsPictureLimit(loaded->w, loaded->h)) {
    SetSurface(nullptr);
    m_packed = loaded;
    m_width = loaded->w;
    m_height = loaded->h;
    m_placeholder = false;
    m_opaque = true;
    TTextureCache::Get().Decoded(*this, path);
    return;
  }
  int opaque = -1;
  SDL_Surface* argb = loaded ? ToArgb(loaded, opaque) : nullptr;
  if (argb && !FitsPictureLimit(argb->w, argb->h)) {
    EngineLog::Write("texture: picture '" + path + "' is " + std::to_string(argb->w) + " x " +
                     std::to_string(argb->h) + " pixels, more than " + std::to_string(MaxPictureSide()) +
                     " a side; using a transparent placeholder");
    SDL_FreeSurface(argb);
    argb = nullptr;
  }
  if (argb && (argb->w < 1 || argb->h < 1)) {
    SDL_FreeSurface(argb);
    argb = nullptr;
  }
  m_placeholder = argb == nullptr;
  // A picture whose size the header gave keeps it when it does not decode, so whatever was
  // laid out by that size stays right.
  if (!argb)
    argb = m_width >= 1 && m_height >= 1 ? MakeArgbSurface(m_width, m_height) : MakeArgbSurface(1, 1);
  SetSurface(argb);
  m_opaque = !m_placeholder && (withoutAlpha || (opaque >= 0 ? opaque == 1 : AllOpaque(m_surface)));
  TTextureCache::Get().Decoded(*this, path);
}

void TTexture::Unpack() {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(m_packed, SDL_PIXELFORMAT_ARGB8888, 0);
  if (!argb) {
    EngineLog::Write("texture: no memory for the pixels of picture '" + m_filePath +
                     "'; using a transparent placeholder");
    m_placeholder = true;
    m_opaque = false;
    SetSurface(MakeArgbSurface(m_width, m_height));
    return;
  }
  // The same pixels in another layout: the drawable copy made from the packed ones stays.
  SDL_FreeSurface(m_packed);
  m_packed = nullptr;
  m_surface = argb;
}

bool TTexture::SetSurface(SDL_Surface* argbSurface) {
  if (m_packed) SDL_FreeSurface(m_packed);
  m_packed = nullptr;
  if (m_surface) SDL_FreeSurface(m_surface);
  m_surface = argbSurface;
  m_width = m_surface ? m_surface->w : 0;
  m_height = m_surface ? m_surface->h : 0;
  m_dirty = true;
  ReleaseDrawable();
  return m_surface != nullptr;
}

void TTexture::ReleaseDrawable() {
  if (m_drawable && m_drawableGeneration == TRenderer::GetGeneration()) SDL_DestroyTexture(m_drawable);
  m_drawable = nullptr;
  m_drawableOwner = nullptr;
  m_drawState = DrawState();
}

bool TTexture::Lock(int mode, uint32_t** pixels, unsigned* pitch) {
  EnsurePixels();
  if (!m_surface) {
    if (pixels) *pixels = nullptr;
    if (pitch) *pitch = 0;
    return false;
  }
  m_lockMode = mode;
  if (mode & kLockWrite) {
    m_opaque = false;
    if (!m_filePath.empty()) TTextureCache::Get().Changed(*this, m_filePath);
  }
  if (pixels) *pixels = static_cast<uint32_t*>(m_surface->pixels);
  if (pitch) *pitch = unsigned(m_surface->pitch / 4);
  return true;
}

void TTexture::Unlock() {
  if (m_lockMode & kLockWrite) m_dirty = true;
  m_lockMode = 0;
}

uint32_t TTexture::GetPixel(int x, int y) const {
  const_cast<TTexture*>(this)->EnsurePixels();
  if (!m_surface || x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  return static_cast<const uint32_t*>(m_surface->pixels)[size_t(y) * (m_surface->pitch / 4) + x];
}

SDL_Texture* TTexture::EnsureDrawable(SDL_Renderer* renderer, uint32_t format, int access) {
  if (m_drawable && (m_drawableOwner != renderer || m_drawableGeneration != TRenderer::GetGeneration())) {
    ReleaseDrawable();
    m_dirty = true;
  }
  if (m_drawable) return m_drawable;
  m_drawable = SDL_CreateTexture(renderer, format, access, m_width, m_height);
  if (!m_drawable) return nullptr;
  m_drawableOwner = renderer;
  m_drawableGeneration = TRenderer::GetGeneration();
  SDL_SetTextureBlendMode(m_drawable, SDL_BLENDMODE_BLEND);
  m_drawState = DrawState();
  m_drawState.blend = SDL_BLENDMODE_BLEND;
  m_dirty = true;
  return m_drawable;
}

SDL_Texture* TTexture::GetSDLTexture(SDL_Renderer* renderer) {
  if (IsDrawableReady(renderer)) return m_drawable;  // drawn before and unchanged: the common case
  EnsureDecoded();
  if ((!m_surface && !m_packed) || !renderer) return nullptr;
  if (!EnsureDrawable(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC)) return nullptr;
  if (m_dirty) {
    if (m_surface) {
      SDL_UpdateTexture(m_drawable, nullptr, m_surface->pixels, m_surface->pitch);
    } else {
      // The kept buffer is only grown (filling the words a smaller picture left would cost a
      // pass of its own), up to a screen-sized picture or so; a larger one takes its own.
      const size_t count = size_t(m_width) * size_t(m_height);
      std::vector<uint32_t> own;
      std::vector<uint32_t>& words = count <= kKeptUploadWords ? UploadScratch() : own;
      if (words.size() < count) words.resize(count);
      if (SDL_ConvertPixels(m_width, m_height, m_packed->format->format, m_packed->pixels, m_packed->pitch,
                            SDL_PIXELFORMAT_ARGB8888, words.data(), m_width * 4) != 0)
        return nullptr;
      SDL_UpdateTexture(m_drawable, nullptr, words.data(), m_width * 4);
    }
    m_dirty = false;
  }
  return m_drawable;
}
