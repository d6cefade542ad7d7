#pragma once
// The simplest layout element: a window showing one picture (or a blank), optionally
// with a hit mask built from it.
#include <memory>

#include "core/vpTypeId.h"
#include "gui/vpIWindowElement.h"

class vpISprite;

class vpCPanel : public vpIWindowElement {
 public:
  vpCPanel(vpCWindow* parent, bool blocksInput);
  ~vpCPanel() override;
  void Configure(LayoutPropertyMap& properties) override;
  VP_WINDOW_ELEMENT_TYPE("Panel")
  virtual void PlaceImageAtPosition();

  void SetImage(const EngineString& imageName, bool hitMap);
  void ChangeImage(const EngineString& imageName);

  std::shared_ptr<vpISprite> image;
  bool topScreen = false;
  float stereoDepth = 0.0f;
};
