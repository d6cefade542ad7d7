#pragma once
// The scene test's services with the menus registered (so a layout can be a heads-up
// display), a strike-line picture, entities made by name, and layouts built from text.
#include <memory>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/vpNGlobals.h"
#include "effects/vpCParticleSpritePool.h"
#include "entity/ComponentLookups.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCSpriteComponent.h"
#include "gui/vpCTextBox.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuRegistration.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIEmptySprite.h"

class HogTest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterHOGMenus();
    for (const char* folder : {"fonts", "particles"})
      std::filesystem::copy(std::filesystem::path(PELMORA_ASSET_DIR) / folder, m_assets.path / folder);
    WritePicture("gui/graphics/misc/strikethrough.png", 8, 4);
  }
  void TearDown() override {
    m_entities.clear();
    // The trails' and hints' effects leave the shared pool as they found it, for the next
    // test of the same process.
    if (vpNGlobals::particleSpritePool) {
      vpCParticleSpritePool* pool = vpCParticleSpritePool::GetInstance();
      pool->ClearList(pool->inUseList);
      pool->ClearList(pool->freeList);
    }
    SceneTest::TearDown();
  }

  // An entity set up from its scene name, with a picture of the given size.
  vpCHOGEntity* Make(const std::string& name, int width = 20, int height = 20) {
    auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name.c_str()));
    m_entities.emplace_back(entity);
    vpCSpriteComponent* picture = nullptr;
    if (GetComponent(entity, picture) && picture) {
      picture->SetSprite(MakeSprite());
      picture->GetSprite()->CreateBlank(width, height, 0);
    }
    InitSceneEntity(entity, name.c_str(), "");
    return entity;
  }

  // Builds the layout text under the root window.
  vpCWindow* Layout(const std::string& text) {
    return vpNGlobals::windowManager->LoadLayoutText(text, "test-layout.txt", false, vpNGlobals::rootWindow);
  }

  // The text a window of the tree shows ("<none>" for no text box of that name).
  static std::string TextOf(const char* name) {
    auto* box = dynamic_cast<vpCTextBox*>(vpNGlobals::windowManager->FindWindowByName(name));
    return box ? box->GetText().ToStd() : std::string("<none>");
  }
  static bool Shows(const char* name) {
    vpCWindow* window = vpNGlobals::windowManager->FindWindowByName(name);
    return window && !window->IsHiddenWithParents();
  }

  std::vector<std::unique_ptr<vpCHOGEntity>> m_entities;
};

// Text boxes "<prefix>1".."<prefix>n" (each in a panel "<prefix>Npanel" when panels is set),
// as a layout's lines.
inline std::string SlotLines(const std::string& prefix, int count, bool panels, int lineSize = 15) {
  std::string text;
  for (int i = 1; i <= count; ++i) {
    const std::string box =
        "TextBox\n{\nname=" + prefix + std::to_string(i) +
        "\nwidth=200\nheight=30\nfont=\"fonts/HOGList.ttf\"\nlineSize=" + std::to_string(lineSize) +
        "\nyPos=" + std::to_string(i * 40) + "\n}\n";
    if (panels)
      text += "Panel\n{\nname=" + prefix + std::to_string(i) + "panel\nxPos=" + std::to_string(i * 10) +
              "\n" + box + "}\n";
    else
      text += box;
  }
  return text;
}
