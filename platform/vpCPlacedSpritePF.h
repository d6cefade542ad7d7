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
    if (m_node) m_node->DetachFromParent();
    m_node.reset();
  }

  void SetScale(float s) override {
    m_scaleX = m_scaleY = s;
    Rebuild();
  }
  float GetScale() override { return m_scaleX; }
  void SetPosition(const vpPoint& p) override {
    m_position[0] = float(p.x);
    m_position[1] = float(p.y);
    if (m_node) m_node->GetMatrix().SetTranslation(TVec3(m_position[0], m_position[1], m_position[2]));
  }
  vpPoint GetPosition() override { return vpPoint(int32_t(m_position[0]), int32_t(m_position[1])); }
  vpPoint GetScreenPosition() override { return Interface::ScreenPositionOf(m_node.get()); }
  void SetVisible(bool visible) override {
    if (m_node) m_node->SetVisible(visible);
  }
  void SetLayer(int layer) override {
    if (m_node) m_node->SetLayer(layer, 0);
  }
  bool IsVisible() override { return m_node && m_node->IsVisible(); }
  void Rotate(float delta) override {
    m_rotation += delta;
    Rebuild();
  }
  void SetRotation(float angle) override {
    m_rotation = angle;
    Rebuild();
  }
  std::shared_ptr<TSprite> GetEngineNode() const override { return m_node; }

 protected:
  void Rebuild() {
    if (!m_node) return;
    TMat3 m;
    m.SetTranslation(TVec3(m_position[0], m_position[1], 1.0f));
    m.Rotate(m_rotation);
    m.Scale(m_scaleX, m_scaleY);
    m_node->SetMatrix(m);
  }

  std::shared_ptr<TSprite> m_node;
  float m_position[3] = {0.0f, 0.0f, 1.0f};
  float m_scaleX = 1.0f;
  float m_scaleY = 1.0f;
  float m_rotation = 0.0f;
};
