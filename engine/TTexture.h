#pragma once
// A picture the engine can draw: loaded from the asset tree (PNG, JPEG, BMP...), blank, or
// filled by the game. The pixels stay on the CPU (ARGB words) so that hit masks and movie
// frames can read and write them; the drawable copy is made from them when needed. A picture
// without alpha stays in its decoder's three bytes a pixel until its words are asked for.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/TAsset.h"
#include "engine/TRenderer.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;
struct stat;

class TTexture : public TAsset, public std::enable_shared_from_this<TTexture> {
 public:
  enum LockMode { kLockRead = 1, kLockWrite = 2 };

  // A blank (fully transparent) texture; the two flags are kept for the callers' sake
  // and change nothing here: every texture is both drawable and writable.
  static std::shared_ptr<TTexture> Create(int width, int height, int flags, int mode);
  // A texture made from ARGB words, rows top to bottom without gaps (opaque when they all are).
  static std::shared_ptr<TTexture> CreateFromPixels(int width, int height, const uint32_t* argb);
  // The engine's texture for an asset name; not loaded until Load. Shared by every user of
  // the file and kept decoded after them within the cache's budget (TTextureCache).
  static std::shared_ptr<TTexture> Get(const std::string& name);
  // The file of an asset name; names may leave out the extension. Empty when there is none.
  // With info, the file's status is given there too (its time and size).
  static std::filesystem::path FindPicture(const std::string& name, struct stat* info = nullptr);
  // Get and Load in one.
  static std::shared_ptr<TTexture> Load(const std::string& name);

  explicit TTexture(std::string name);
  ~TTexture() override;
  TTexture(const TTexture&) = delete;
  TTexture& operator=(const TTexture&) = delete;

  // Loads the named picture; a missing or broken picture becomes a 1x1 transparent
  // placeholder (with a message in the log), so the texture always has a size.
  bool Load() override;
  bool IsPlaceholder() {
    EnsureDecoded();
    return m_placeholder;
  }
  // The file Load decodes, when the cache has found it already.
  void SetFilePath(const std::string& path) { m_filePath = path; }
  // Every pixel is fully opaque: a picture whose file has no alpha channel or whose pixels
  // all have full alpha, or a video frame. Writing pixels through Lock makes no such
  // promise any more.
  bool IsOpaque() {
    EnsureDecoded();
    return m_opaque;
  }

  int GetWidth() const { return m_width; }
  int GetHeight() const { return m_height; }

  // CPU access to the pixels: ARGB words, pitch counted in pixels. A write lock marks the
  // texture for upload at Unlock. False when the texture has no pixels.
  bool Lock(int mode, uint32_t** pixels, unsigned* pitch);
  void Unlock();
  // The pixel word at (x, y); 0 outside the picture.
  uint32_t GetPixel(int x, int y) const;

  // Engine-private: the drawable texture for the current renderer, uploaded when changed.
  virtual SDL_Texture* GetSDLTexture(SDL_Renderer* renderer);
  // The same, without a call when it was made for this renderer and the picture is unchanged
  // since, as most pictures of a frame are.
  SDL_Texture* GetDrawable(SDL_Renderer* renderer) {
    return m_plainDrawable && IsDrawableReady(renderer) ? m_drawable : GetSDLTexture(renderer);
  }

  // Draw state last given to the drawable texture, so unchanged state is not set again.
  struct DrawState {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    int blend = -1;
  };
  DrawState& GetDrawState() { return m_drawState; }

 protected:
  // Decodes the file's bytes kept by Load, when they wait.
  void EnsureDecoded() {
    if (!m_pendingFile.empty()) DecodePending();
  }
  // The same, and the pixels as ARGB words in m_surface.
  void EnsurePixels() {
    EnsureDecoded();
    if (m_packed) Unpack();
  }
  void DecodePending();
  void Unpack();
  void Decode(const std::vector<unsigned char>& file);
  bool SetSurface(SDL_Surface* argbSurface);
  void ReleaseDrawable();
  // The drawable texture for this renderer in the SDL pixel format given, made when there
  // is none or an older renderer made it (and then marked for upload); null when SDL refuses.
  SDL_Texture* EnsureDrawable(SDL_Renderer* renderer, uint32_t format, int access);

  SDL_Surface* m_surface = nullptr;  // ARGB8888
  // A decode without alpha in three bytes a pixel, kept so (instead of m_surface) until
  // something asks for the ARGB words: most such pictures are only drawn.
  SDL_Surface* m_packed = nullptr;
  bool IsDrawableReady(SDL_Renderer* renderer) const {
    return m_drawable && !m_dirty && m_drawableOwner == renderer &&
           m_drawableGeneration == TRenderer::GetGeneration();
  }

  // GetSDLTexture is this class's own; a subclass that makes its drawable otherwise clears it.
  bool m_plainDrawable = true;
  SDL_Texture* m_drawable = nullptr;
  SDL_Renderer* m_drawableOwner = nullptr;
  unsigned m_drawableGeneration = 0;
  bool m_dirty = true;
  bool m_placeholder = false;
  bool m_opaque = false;
  std::string m_filePath;
  std::vector<unsigned char> m_pendingFile;  // the file, read but not decoded yet
  int m_lockMode = 0;
  int m_width = 0;
  int m_height = 0;
  DrawState m_drawState;
};
