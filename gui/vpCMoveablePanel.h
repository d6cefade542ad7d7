#pragma once
// A panel the player can drag about, kept inside the scene.
#include <cstdint>

#include "core/vpTypeId.h"
#include "gui/vpCPanel.h"

class vpCMoveablePanel : public vpCPanel {
 public:
  // The limits hold this until the first drag step computes them.
  static constexpr int32_t kNotComputed = 2147483647;

  vpCMoveablePanel(vpCWindow* parent, bool blocksInput);
  ~vpCMoveablePanel() override;
  bool OnPointerDown(const vpPoint& p) override;
  bool OnPointerMove(const vpPoint& p) override;
  bool OnTap(const vpPoint& p, int kind, int count) override;
  bool OnDragBegin(const vpPoint& p) override;
  bool OnDragMove(const vpPoint& p) override;
  bool OnDragEnd(const vpPoint& p) override;
  uint32_t GetTypeID() override { return StaticTypeID(); }
  std::string GetTypeName() override { return StaticTypeName(); }
  static std::string StaticTypeName() { return "MoveablePanel"; }
  static uint32_t StaticTypeID() {
    static const uint32_t id = TypeIdHash("MoveablePanel");
    return id;
  }

  // From the root window's size and the picture's: the picture may touch the scene's edges.
  void ComputeLimits();
  // Moves by the pointer's way since the last step, clamped to the limits.
  void MoveBy(const vpPoint& p);

  vpPoint lastPointer;
  int32_t minX = kNotComputed;
  int32_t maxX = kNotComputed;
  int32_t minY = kNotComputed;
  int32_t maxY = kNotComputed;

 private:
  bool ImageHit(const vpPoint& p);
  bool IsHot() const;
};
