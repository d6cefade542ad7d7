#pragma once
// The engine's own windows (movie windows and the like): advanced and drawn by the
// engine window manager, apart from the game's window tree.
#include <vector>

#include "engine/EngineString.h"

class TWindowStyle;

class TWindow {
 public:
  // Kind identity: each class has a static creator; IsKindOf answers for it and its bases.
  using ClassIdType = TWindow* (*)();
  static TWindow* ClassId();

  TWindow();
  virtual ~TWindow();
  virtual const char* GetClassName() const { return "TWindow"; }
  virtual bool IsKindOf(ClassIdType id) const { return id == &TWindow::ClassId; }
  virtual void Init(const TWindowStyle& style);
  virtual void Advance(float seconds);
  virtual void Draw();
  // Shows the next frame of a window that plays frames (a video window); false here.
  virtual bool ShowNextFrame() { return false; }

  const EngineString& GetWindowName() const { return m_name; }
  void SetWindowName(const EngineString& name) { m_name = name; }
  bool IsVisible() const { return m_visible; }
  void SetVisible(bool visible) { m_visible = visible; }

  // Child windows (not owned: the window manager owns the windows it holds).
  TWindow* GetParent() const { return m_parent; }
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);
  void DetachFromParent();
  const std::vector<TWindow*>& GetChildren() const { return m_children; }

 private:
  EngineString m_name;
  bool m_visible = true;
  TWindow* m_parent = nullptr;
  std::vector<TWindow*> m_children;
};
