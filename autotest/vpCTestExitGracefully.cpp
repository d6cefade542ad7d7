#include "autotest/vpCTestExitGracefully.h"

#include "autotest/vpCTestManager.h"
#include "core/vpTypeId.h"
#include "menus/vpCHOGScreenFade.h"
#include "menus/vpNMenuHelpers.h"

uint32_t vpCTestExitGracefully::StaticTypeID() {
  static const uint32_t id = TypeIdHash(StaticClassName());
  return id;
}

void vpCTestExitGracefully::Update(int) {
  const vpCHOGScreenFade* fade = FindScreenFade();
  if ((fade && fade->IsRunning()) || !FindMenuWindow("MainMenuWindow")) return;
  RequestQuit();
}
