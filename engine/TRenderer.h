#pragma once
// The engine's screen: one SDL renderer, drawing at the logical size the game asked for.
// Frames go into a picture of that size; in a window it is scaled onto the window when the
// frame is shown, headless it is the off-screen surface (SDL's software renderer).
#include <cstddef>
#include <memory>
#include <string>

class TDrawList;
struct TDrawItem;
struct SDL_Vertex;
struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

class TRenderer {
 public:
  // Makes the one renderer; false (with a message in the log) when SDL refuses.
  static bool Create(SDL_Window* window, bool headless, int width, int height);
  static TRenderer* Get() { return s_renderer; }
  static void Destroy();

  // Starts a frame: clears the whole screen to black.
  void BeginDraw();
  // Brackets the frame's 2D drawing. In between, what is drawn is recorded in the frame's
  // draw list and put on the screen at End2d (or before anything that needs the pixels),
  // starting from the last picture that covers the whole drawing area with opaque pixels:
  // what lies beneath it is walked as always but never drawn. Outside the bracket every
  // picture is drawn at once.
  void Begin2d();
  void End2d();
  // Ends the frame: shows it in the window (nothing to show headless).
  void FinishFrame(int flags = 0);

  // The drawing size; the window is scaled to it when its real size differs.
  void SetLogicalSize(int width, int height);
  // Scales the logical size onto the window's present size (after a mode switch or a
  // resize; every shown frame does it too).
  void FollowWindowSize();
  int GetLogicalWidth() const { return m_width; }
  int GetLogicalHeight() const { return m_height; }
  // Restricts drawing to a rectangle given in the window's pixels (converted to the logical
  // drawing size; a rectangle covering the whole window clips nothing). ResetViewport draws
  // everywhere again.
  void SetViewport(int x, int y, int width, int height);
  void ResetViewport();
  // Clears the current viewport to a colour (0..1 channels).
  void Clear(float r, float g, float b, float a = 1.0f);

  // Saves the last drawn frame as PNG at the logical size.
  [[nodiscard]] bool SaveScreenshot(const std::string& path);

  bool IsHeadless() const { return m_headless; }
  // The largest texture side the renderer takes; 0 when it names no limit.
  int GetMaxTextureSide() const;
  // While discarding, sprites and effects walk their drawing as always (so whatever follows
  // from being drawn, such as an effect learning where it stands, still happens) but put
  // nothing on the screen: headless frames nobody looks at cost little and play the same.
  void SetDiscarding(bool discarding) { m_discarding = discarding; }
  bool IsDiscarding() const { return m_discarding; }
  // Counts the pictures drawn since BeginDraw, and those left out because an opaque picture
  // covered them (for tests and benchmarks).
  int GetDrawCount() const { return m_drawCount; }
  int GetHiddenCount() const { return m_hiddenCount; }

  // Engine-private: the drawing of sprites and effects hands its pictures over here; they
  // are recorded inside the bracket and drawn at once outside it.
  void Submit(const TDrawItem& item);
  void SubmitGeometry(const TDrawItem& item, const SDL_Vertex* vertices, int vertexCount, const int* indices,
                      int indexCount);
  // The list a picture goes into while the frame is recorded; null while pictures are drawn
  // at once or discarded.
  TDrawList* GetRecordingList() const { return m_recording && !m_discarding ? m_pending.get() : nullptr; }
  // Puts what was recorded on the screen.
  void Flush();
  // While kept, the recorded pictures each flush puts on the screen are also appended to a
  // list the caller reads (tests and benchmarks replay it); BeginDraw empties it.
  void SetKeepingDrawn(bool keep) { m_keepingDrawn = keep; }
  const TDrawList& GetDrawn() const { return *m_drawn; }
  // The triangle path for quarter turns too (tests compare both paths).
  void SetQuarterTurnsAsTriangles(bool triangles) { m_quarterTurnsAsTriangles = triangles; }
  bool GetQuarterTurnsAsTriangles() const { return m_quarterTurnsAsTriangles; }

  // Engine-private: for the engine's own .cpp files only.
  SDL_Renderer* GetSDLRenderer() const { return m_renderer; }
  // Counts the renderers made so far; textures drawn by an older one are made again.
  static unsigned GetGeneration() { return s_generation; }

 private:
  TRenderer() = default;
  ~TRenderer();
  bool MakeTarget();
  void ApplyClip();
  // The area pictures can reach: the clip rectangle, or the whole drawing.
  void GetDrawArea(int area[4]) const;

  SDL_Window* m_window = nullptr;
  SDL_Renderer* m_renderer = nullptr;
  struct SDL_Surface* m_baseSurface = nullptr;
  SDL_Texture* m_target = nullptr;  // the frame picture, logical size
  bool m_headless = false;
  int m_width = 0;
  int m_height = 0;
  int m_drawCount = 0;
  int m_hiddenCount = 0;
  bool m_clipped = false;
  bool m_discarding = false;
  bool m_recording = false;
  bool m_keepingDrawn = false;
  bool m_quarterTurnsAsTriangles = false;
  int m_clip[4] = {0, 0, 0, 0};
  static inline unsigned s_generation = 0;
  static inline TRenderer* s_renderer = nullptr;
  std::unique_ptr<TDrawList> m_pending;  // the frame's pictures not yet drawn
  std::unique_ptr<TDrawList> m_drawn;    // kept pictures drawn since BeginDraw
};
