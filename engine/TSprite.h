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

class TTexture;

// What a parent hands down when it draws a child.
struct TDrawState {
  TMat3 matrix;  // the parent's world matrix
  TColor color;  // multiplied into the child's tint
  float alpha = 1.0f;
  float depth = -1.0f;
};

class TSprite : public std::enable_shared_from_this<TSprite> {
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
  const std::shared_ptr<TTexture>& GetTexture() const { return mTexture; }

  TMat3& GetMatrix() { return mMatrix; }
  const TMat3& GetMatrix() const { return mMatrix; }
  void SetMatrix(const TMat3& m) { mMatrix = m; }

  void SetVisible(bool visible) { mVisible = visible; }
  bool IsVisible() const { return mVisible; }

  // The second value is a sub-layer kept for callers; only the layer orders drawing.
  void SetLayer(int layer, int subLayer = 0);
  int GetLayer() const { return mLayer; }

  void SetTint(const TColor& tint) { mTint = tint; }
  const TColor& GetTint() const { return mTint; }
  void SetAlpha(float alpha) { mAlpha = alpha; }
  float GetAlpha() const { return mAlpha; }
  // Tint and alpha together (the alpha channel is the node's alpha).
  void SetColor(const TColor& color) {
    mTint = color;
    mAlpha = color.a;
  }

  // Edges in the texture's pixels; used when kUseSourceRect is set.
  void SetSourceRect(const TRect& rect) { mSourceRect = rect; }
  const TRect& GetSourceRect() const { return mSourceRect; }
  void SetFlags(int flags) { mFlags = flags; }
  int GetFlags() const { return mFlags; }
  void SetDrawMode(int mode) { mDrawMode = mode; }
  int GetDrawMode() const { return mDrawMode; }

  // Attaches a child (moving it from any old parent). The insert position is kept for
  // callers; children always go after their equals so that the newest draws on top.
  void AddChild(const std::shared_ptr<TSprite>& child, int insertPosition = 0);
  virtual void RemoveChild(const std::shared_ptr<TSprite>& child);
  void RemoveChild(TSprite* child);
  void DetachFromParent();
  TSprite* GetParent() const { return mParent; }
  const std::vector<std::shared_ptr<TSprite>>& GetChildren() const { return mChildren; }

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

  std::shared_ptr<TTexture> mTexture;
  TMat3 mMatrix;
  bool mVisible = true;
  int mLayer = 0;
  TColor mTint;
  float mAlpha = 1.0f;
  TRect mSourceRect;
  int mFlags = 0;
  int mDrawMode = kDrawDefault;
  TSprite* mParent = nullptr;
  uint64_t mAttachOrder = 0;  // orders children of one layer after any change of layers
  std::vector<std::shared_ptr<TSprite>> mChildren;
  bool mChildrenSorted = true;
};
