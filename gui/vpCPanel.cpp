/*
 * Shows one picture under a window's own sprite. Configure reads the top-screen settings before it
 * calls SetImage, because SetImage applies them only while it builds the sprite. SetImage replaces
 * the whole sprite, while ChangeImage keeps the sprite and loads another picture into it.
 */
#include "gui/vpCPanel.h"

#include "platform/vpCSpritePF.h"
#include "platform/vpIEmptySprite.h"

vpCPanel::vpCPanel(vpCWindow* parentWindow, bool blocks) : vpIWindowElement(blocks) {
  SetParent(this, parentWindow);
}

vpCPanel::~vpCPanel() { image.reset(); }

void vpCPanel::Configure(LayoutPropertyMap& properties) {
  if (LayoutGetInt(properties, "topScreen") != 0) {
    topScreen = true;
    stereoDepth = static_cast<float>(LayoutGetInt(properties, "stereoDepthPercent") / 100.0);
  }
  SetImage(LayoutGetText(properties, "image"), LayoutGetInt(properties, "hitMap") == 1);
  vpCWindow::Configure(properties);
}

void vpCPanel::PlaceImageAtPosition() {
  if (image) image->SetPosition(position);
}

void vpCPanel::SetImage(const EngineString& imageName, bool hitMap) {
  if (image) vpISpriteBase::RemoveChild(sprite.get(), image);
  image = MakeSprite();
  if (imageName.IsEmpty()) {
    image->CreateBlank(2, 2, 0);
  } else {
    image->LoadHitMask(imageName);
    image->LoadImage(imageName, hitMap);
    // Only a real picture gives the panel its size; the blank leaves width and height as they
    // were.
    width = static_cast<int32_t>(image->GetWidth());
    height = static_cast<int32_t>(image->GetHeight());
  }
  if (topScreen) {
    image->MoveToTopScreen();
    image->SetStereoDepth(stereoDepth);
  }
  sprite->AddChild(image);
}

void vpCPanel::ChangeImage(const EngineString& imageName) {
  if (!image) return;
  image->LoadHitMask(imageName);
  image->ChangeImage(imageName);
}
