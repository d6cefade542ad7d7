#pragma once
// A scene of the test's own: an asset tree in a temporary folder with the scene file, its
// split records and small pictures, over the services a scene window needs (factories,
// textures, the window system on a 1024 x 768 screen, a quiet display and sound, a player
// in a temporary user folder, the job manager and the core).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/vpCThreadManager.h"
#include "core/vpNGlobals.h"
#include "engine/TFile.h"
#include "entity/EntityNames.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "gui/vpCWindow.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCTextureManager.h"
#include "play/vpCCursorManager.h"
#include "play/vpCEntityManager.h"
#include "play/vpCHOGGameLevel.h"
#include "tests/support/ServiceFixture.h"

inline void PrintTo(const vpPoint& p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }

// Notes what the scene asked of the sound, in order.
class NotingAudio : public SilentAudio {
 public:
  void PlayMusic(const EngineString& file) override { events.push_back("music " + file.ToStd()); }
  void PlaySound(const EngineString& file, bool loop, bool streamed, int group) override {
    events.push_back("sound " + file.ToStd() + (loop ? " loop" : "") + (streamed ? " streamed" : "") +
                     " group " + std::to_string(group));
  }
  void SetGroupVolume(float volume, int group) override {
    events.push_back("volume " + std::to_string(group) + " " +
                     std::to_string(static_cast<int>(volume * 1000)));
  }
  void StopSounds(bool keepMusic) override { events.push_back(keepMusic ? "stop keep music" : "stop all"); }
  std::vector<std::string> events;
};

class SceneTest : public ::testing::Test {
 public:
  // A split record and the size of its picture.
  struct Record {
    std::string name;
    int x, y, width, height;
  };

 protected:
  void SetUp() override {
    TFile::SetAssetRoot(m_assets.path);
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    vpNGlobals::entityFactory = new vpCHOGEntityFactory();
    vpNGlobals::textureManager = new vpCTextureManager();
    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::displayController = &m_display;
    vpNGlobals::threadManager = new vpCThreadManager();
    StartWindowSystem(&m_strings);
    vpNGlobals::profileManager = new vpCProfileManager();
    m_player = new vpCUserSettings("");
    m_player->Open("user00");
    vpNGlobals::profileManager->ReplaceUserSettings(m_player);
    vpCHOGCore::AllowNewInstance();
    vpCHOGCore::GetInstance();
    vpCHOGGameLevel::ForgetRandomTuneCount();
  }

  void TearDown() override {
    DestroyLevel();
    DeleteAndClear(vpNGlobals::core);
    vpCHOGCore::AllowNewInstance();
    DeleteAndClear(vpNGlobals::profileManager);
    StopWindowSystem();
    DeleteAndClear(vpNGlobals::threadManager);
    vpNGlobals::displayController = nullptr;
    vpNGlobals::audioManager = nullptr;
    DeleteAndClear(vpNGlobals::textureManager);
    DeleteAndClear(vpNGlobals::entityFactory);
    DeleteAndClear(vpNGlobals::componentFactory);
    vpCHOGGameLevel::ForgetRandomTuneCount();
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
  }

  // A file of the test's asset tree.
  void WriteAsset(const std::string& name, const std::string& text) {
    const std::filesystem::path path = m_assets.path / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  // An opaque picture of the given size.
  void WritePicture(const std::string& name, int width, int height) {
    const std::filesystem::path path = m_assets.path / name;
    std::filesystem::create_directories(path.parent_path());
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 200, 120, 40, 255));
    IMG_SavePNG(surface, path.string().c_str());
    SDL_FreeSurface(surface);
  }

  // The scene "scenes/<name>/<name>.txt" with its settings and split records; each record
  // gets a picture in the split folder (or under "common/") of the size given.
  void WriteScene(const std::string& name, const std::string& settings, const std::vector<Record>& records) {
    WriteAsset("scenes/" + name + "/" + name + ".txt", settings);
    std::string coords;
    for (const Record& record : records) {
      coords += record.name + "," + std::to_string(record.x) + "," + std::to_string(record.y) + "\n";
      std::string picture = "scenes/" + name + "/split/" + record.name;
      const size_t common = record.name.find("CMN-");
      if (common != std::string::npos) {
        std::string rest = record.name;
        rest.erase(common, 4);
        const size_t copy = rest.rfind("-m");
        if (copy != std::string::npos && copy + 2 < rest.size() && isdigit(rest[copy + 2]))
          rest = rest.substr(0, copy) + rest.substr(rest.rfind('.'));
        picture = "common/" + rest;
      }
      WritePicture(picture, record.width, record.height);
    }
    WriteAsset("scenes/" + name + "/split/coords.txt", coords);
  }

  // Loads the scene into a new scene window under the root, as the game starts a scene.
  vpCHOGGameLevel* LoadLevel(const std::string& requested, vpCCursorManager* cursors = nullptr) {
    DestroyLevel();
    m_level = new vpCHOGGameLevel(m_player);
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
    m_level->LoadScene(requested.c_str(), cursors);
    return m_level;
  }

  void DestroyLevel() {
    if (!m_level) return;
    vpCWindow::RemoveChild(m_level->parent, m_level);
    delete m_level;
    m_level = nullptr;
  }

  vpCEntityManager* Logic() const { return m_level ? m_level->GetLevelLogic() : nullptr; }

  // The saved scene text under the scene's path in the player's data.
  std::string SavedText(const std::string& scenePath) const {
    return m_player->GetDataMap()->GetString(scenePath.c_str()).ToStd();
  }

  // Full names of a layer's entities, in list order.
  static std::vector<std::string> Names(const vpCEntityLayer* layer) {
    std::vector<std::string> names;
    if (layer)
      for (vpCHOGEntity* entity : layer->GetEntities()) names.push_back(GetEntityName(entity).ToStd());
    return names;
  }

  TestFolder m_assets{"scene-assets"};
  TempUserFolder m_user{"scene-user"};
  MapStringTable m_strings;
  NotingAudio m_audio;
  FixedDisplay m_display;
  vpCUserSettings* m_player = nullptr;
  vpCHOGGameLevel* m_level = nullptr;
};
