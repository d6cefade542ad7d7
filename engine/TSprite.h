#pragma once
// A node of the sprite tree: a texture drawn centred on the node's origin, a transform,
// visibility, a layer, tint and alpha, a source rectangle and a draw mode, and children.
// Children draw in layer order: negative layers before the node's own texture, the rest
// after it; within one layer, what was attached later draws on top.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/TColor.h"
#include "engine/TMat3.h"
#include "engine/TRect.h"

class TDrawList;
class TTexture;

// What a parent hands down when it draws a child.
struct TDrawState {
  TMat3 matrix;  // the parent's world matrix
  TColor color;  // multiplied into the child's tint
  float alpha = 1.0f;
  float depth = -1.0f;
};

class TSprite {
 public:
  enum Flags { kUseSourceRect = 4 };
  enum DrawMode { kDrawDefault = -1, kDrawNormal = 0, kDrawAdditive = 2 };

  static std::shared_ptr<TSprite> Create();
  static std::shared_ptr<TSprite> Create(int layer, std::shared_ptr<TTexture> texture);

  TSprite() = default;
  virtual ~TSprite();
  TSprite(const TSprite&) = delete;
  TSprite& operator=(const TSprite&) = delete;

  virtual void SetTexture(std::shared_ptr<TTexture> texture);
  const std::shared_ptr<TTexture>& GetTexture() const { return m_texture; }

  TMat3& GetMatrix() { return m_matrix; }
  const TMat3& GetMatrix() const { return m_matrix; }
  void SetMatrix(const TMat3& m) { m_matrix = m; }

  void SetVisible(bool visible) { m_visible = visible; }
  bool IsVisible() const { return m_visible; }

  // The second value is a sub-layer kept for callers; only the layer orders drawing.
  void SetLayer(int layer, int subLayer = 0);
  int GetLayer() const { return m_layer; }

  void SetTint(const TColor& tint) { m_tint = tint; }
  const TColor& GetTint() const { return m_tint; }
  void SetAlpha(float alpha) { m_alpha = alpha; }
  float GetAlpha() const { return m_alpha; }
  // Tint and alpha together (the alpha channel is the node's alpha).
  void SetColor(const TColor& color) {
    m_tint = color;
    m_alpha = color.a;
  }

  // Edges in the texture's pixels; used when kUseSourceRect is set.
  void SetSourceRect(const TRect& rect) { m_sourceRect = rect; }
  const TRect& GetSourceRect() const { return m_sourceRect; }
  void SetFlags(int flags) { m_flags = flags; }
  int GetFlags() const { return m_flags; }
  void SetDrawMode(int mode) { m_drawMode = mode; }
  int GetDrawMode() const { return m_drawMode; }

  // Attaches a child (moving it from any old parent). The insert position is kept for
  // callers; children always go after their equals so that the newest draws on top.
  void AddChild(const std::shared_ptr<TSprite>& child, int insertPosition = 0);
  virtual void RemoveChild(const std::shared_ptr<TSprite>& child);
  void RemoveChild(TSprite* child);
  void DetachFromParent();
  TSprite* GetParent() const { return m_parent; }
  const std::vector<std::shared_ptr<TSprite>>& GetChildren() const { return m_children; }

  // Draws this node and its subtree.
  virtual void Draw(const TDrawState& outer);
  // Draws the node's own picture with its world matrix and the colour handed down.
  virtual void DrawSelf(const TMat3& world, const TColor& color, float alpha);

  // The product of this node's matrix and every engine ancestor's (the node's world matrix).
  TMat3 GetWorldMatrix() const;

  // Draws a texture (or its source rectangle) centred on the world matrix's origin.
  static void DrawTexture(TTexture* texture, const TRect* source, const TMat3& world, const TColor& color,
                          float alpha, int drawMode);

 private:
  void SortChildren();
  // A plain node's leaf drawing: this class's DrawSelf, without the virtual call.
  void DrawPlainLeaf(const TDrawState& outer);
  // The same for the common leaf, without calls, under a parent whose world matrix neither
  // turns nor mirrors and whose colour is white at full opacity; false (nothing done) when
  // the leaf is not one.
  bool DrawQuickLeaf(const TMat3& parent, TDrawList& list, struct SDL_Renderer* sdl);

  // What every frame's walk reads comes first, so that it shares as few cache lines as it can.
  bool m_visible = true;
  bool m_childrenSorted = true;
  bool m_plain = false;        // made by Create, so Draw and DrawSelf are this class's own
  bool m_hasChildren = false;  // m_children is not empty (read without the list's line)
  int m_layer = 0;
  int m_flags = 0;
  int m_drawMode = kDrawDefault;
  TMat3 m_matrix;
  float m_alpha = 1.0f;
  std::shared_ptr<TTexture> m_texture;
  TColor m_tint;
  TRect m_sourceRect;
  std::vector<std::shared_ptr<TSprite>> m_children;
  TSprite* m_parent = nullptr;
  uint64_t m_attachOrder = 0;  // orders children of one layer after any change of layers
};
