/*
 * Fades the panel by tinting its picture; without a picture nothing happens.
 */
#include "gui/vpCFadePanel.h"

#include "platform/vpCColourPF.h"
#include "platform/vpISprite.h"

void vpCFadePanel::SetAlphaPercent(unsigned percent) {
  if (image) image->SetColour(MakeColour(1.0f, 1.0f, 1.0f, static_cast<float>(percent) / 100.0f));
}
