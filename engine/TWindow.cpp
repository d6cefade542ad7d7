/*
 * Links windows into a tree by plain pointers and passes time and drawing down it; neither parent
 * nor child deletes the other.
 */
#include "engine/TWindow.h"

#include <algorithm>

#include "engine/TWindowStyle.h"

TWindow* TWindow::ClassId() { return new TWindow(); }

TWindow::TWindow() = default;

TWindow::~TWindow() {
  DetachFromParent();
  // Children live on, and must not reach a deleted parent when they detach later.
  for (TWindow* child : m_children) child->m_parent = nullptr;
}

void TWindow::Init(const TWindowStyle& style) {
  const EngineString name = style.GetString("name");
  if (!name.IsEmpty()) m_name = name;
}

void TWindow::Advance(float seconds) {
  // A copy, since a child's Advance may add or remove children.
  const std::vector<TWindow*> children = m_children;
  for (TWindow* child : children) child->Advance(seconds);
}

void TWindow::Draw() {
  for (TWindow* child : m_children)
    if (child->IsVisible()) child->Draw();
}

void TWindow::AddChild(TWindow* child) {
  if (!child || child == this) return;
  // Leaving the old parent first keeps a window in one child list at most.
  child->DetachFromParent();
  child->m_parent = this;
  m_children.push_back(child);
}

void TWindow::RemoveChild(TWindow* child) {
  if (!child) return;
  std::erase(m_children, child);
  if (child->m_parent == this) child->m_parent = nullptr;
}

void TWindow::DetachFromParent() {
  if (m_parent) m_parent->RemoveChild(this);
}
