#include "autotest/vpCTestExitGracefully.h"

#include "autotest/vpCTestManager.h"
#include "core/vpIScreenFade.h"
#include "core/vpTypeId.h"
#include "menus/vpNMenuHelpers.h"

uint32_t vpCTestExitGracefully::StaticTypeID() {
  static const uint32_t id = TypeIdHash(StaticClassName());
  return id;
}

void vpCTestExitGracefully::Update(int) {
  if (IsScreenFadeRunning() || !FindMenuWindow("MainMenuWindow")) return;
  RequestQuit();
}
