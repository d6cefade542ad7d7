#pragma once
// What the image sprite and the empty sprite share: an engine node placed by a position,
// a rotation and a scale on each axis, turned into the node's matrix on every change.
#include <memory>

#include "core/vpPoint.h"
#include "engine/TSprite.h"

template <class Interface>
class vpCPlacedSpritePF : public Interface {
 public:
  ~vpCPlacedSpritePF() override {
    // A sprite that is gone must not keep drawing under its old engine parent.
    if (node) node->DetachFromParent();
    node.reset();
  }

  void SetScale(float s) override {
    scaleX = scaleY = s;
    Rebuild();
  }
  float GetScale() override { return scaleX; }
  void SetPosition(const vpPoint& p) override {
    position[0] = float(p.x);
    position[1] = float(p.y);
    if (node) node->GetMatrix().SetTranslation(TVec3(position[0], position[1], position[2]));
  }
  vpPoint GetPosition() override { return vpPoint(int32_t(position[0]), int32_t(position[1])); }
  vpPoint GetScreenPosition() override { return Interface::ScreenPositionOf(node.get()); }
  void SetVisible(bool visible) override {
    if (node) node->SetVisible(visible);
  }
  void SetLayer(int layer) override {
    if (node) node->SetLayer(layer, 0);
  }
  bool IsVisible() override { return node && node->IsVisible(); }
  void Rotate(float delta) override {
    rotation += delta;
    Rebuild();
  }
  void SetRotation(float angle) override {
    rotation = angle;
    Rebuild();
  }
  std::shared_ptr<TSprite> GetEngineNode() const override { return node; }

 protected:
  void Rebuild() {
    if (!node) return;
    TMat3 m;
    m.SetTranslation(TVec3(position[0], position[1], 1.0f));
    m.Rotate(rotation);
    m.Scale(scaleX, scaleY);
    node->SetMatrix(m);
  }

  std::shared_ptr<TSprite> node;
  float position[3] = {0.0f, 0.0f, 1.0f};
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  float rotation = 0.0f;
};
