#pragma once
// The video window of one movie adapter: ends its movie when the stream ends. The engine's
// window manager holds it and destroys it after it has closed.
#include "platform/TVideoWindowPF.h"

class vpCMoviePF;

class TTheoraMovieWindow : public TVideoWindowPF {
 public:
  // The static creator, which is also the class's kind identity.
  static TWindow* ClassId();

  explicit TTheoraMovieWindow(vpCMoviePF* movieOwner = nullptr);
  ~TTheoraMovieWindow() override;

  const char* GetClassName() const override { return "TTheoraMovieWindow"; }
  bool IsKindOf(ClassIdType id) const override;
  void Init(const TWindowStyle& style) override;
  // Leaves its parent, lets the engine's window manager go of it, queues it for
  // destruction and marks its movie finished. Once only.
  void Close() override;
  bool IsClosed() const { return m_closed; }

  // Not owned; the owner clears it when it goes first.
  vpCMoviePF* owner = nullptr;

 private:
  bool m_closed = false;
};
