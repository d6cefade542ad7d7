#pragma once
// Mini-game pieces on their own: entities made by the real factories, with blank pictures of
// a given size at given places, the demo tree's application settings with a sound of its
// own for every key (so a test can tell which was played), and a noting audio service.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "effects/vpCParticleSpritePool.h"
#include "engine/TFile.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCHOGEntityFactory.h"
#include "entity/vpCMinigameSparkleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpISprite.h"
#include "tests/support/ServiceFixture.h"

// Notes the sounds it was asked to play, by the key whose file it was.
class PieceAudio : public SilentAudio {
 public:
  void PlaySound(const EngineString& name, bool, bool, int) override {
    std::string file = name.ToStd();
    const std::string prefix = "test/";
    if (file.rfind(prefix, 0) == 0) file = file.substr(prefix.size());
    played.push_back(file);
  }
  std::vector<std::string> played;
};

class PieceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    vpCHOGCore::AllowNewInstance();
    m_savedCore = vpNGlobals::core;
    vpNGlobals::core = nullptr;
    vpCHOGCore* core = vpCHOGCore::GetInstance();
    for (const char* key :
         {"sfxDiffMissedClick", "sfxDiffFindDiff", "sfxJigsawDropInPlace", "sfxJigsawDropMiss",
          "sfxRotateTurnPiece", "sfxPairsTurnCard", "sfxPairsMatchCards", "sfxPairsNoMatch",
          "sfxFlipsawPlacePiece", "sfxJtdFindNextDot", "sfxJtdIncorrectDot"})
      SetSetting(core->appSettings, key, EngineString("test/") + key);
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    vpNGlobals::entityFactory = new vpCHOGEntityFactory();
    vpNGlobals::stringTable = &m_strings;
    vpNGlobals::audioManager = &m_audio;
    vpNGlobals::randomState = 12345;
  }
  void TearDown() override {
    m_entities.clear();
    delete vpNGlobals::particleSpritePool;
    vpNGlobals::particleSpritePool = nullptr;
    delete vpNGlobals::entityFactory;
    delete vpNGlobals::componentFactory;
    vpNGlobals::entityFactory = nullptr;
    vpNGlobals::componentFactory = nullptr;
    vpNGlobals::stringTable = nullptr;
    vpNGlobals::audioManager = nullptr;
    delete vpNGlobals::core;
    vpNGlobals::core = m_savedCore;
    vpCHOGCore::AllowNewInstance();
  }

  // A scene entity named as in a scene file, with a w x h picture centred at the position.
  vpIEntity* Piece(const std::string& sceneName, vpPoint position = vpPoint(0, 0), int w = 100, int h = 100) {
    vpIEntity* entity = vpNGlobals::entityFactory->CreateEntity(sceneName.c_str());
    ApplyEntityNameMarkers(entity, sceneName.c_str());
    vpCAttributeComponent* attributes = nullptr;
    if (GetComponent(entity, attributes) && attributes) {
      attributes->AddBool("picked", false);
      attributes->AddString("folder", "scenes/test/");
    }
    vpCSpriteComponent* sprite = nullptr;
    if (GetComponent(entity, sprite) && sprite) {
      auto picture = MakeSprite();
      picture->CreateBlank(w, h, 0);
      sprite->SetSprite(picture);
      sprite->SetScenePosition(position);
      sprite->SetPosition(position);
    }
    m_entities.emplace_back(entity);
    return entity;
  }

  template <class T>
  static T* Of(const vpIEntity* entity) {
    T* component = nullptr;
    return GetComponent(entity, component) ? component : nullptr;
  }
  static vpPoint At(const vpIEntity* entity) { return Of<vpCSpriteComponent>(entity)->GetPosition(); }
  static void Place(const vpIEntity* entity, vpPoint position) {
    Of<vpCSpriteComponent>(entity)->SetPosition(position);
  }
  static bool Shown(const vpIEntity* entity) {
    return Of<vpCSpriteComponent>(entity)->GetSprite()->IsVisible();
  }
  static int32_t SparkleState(const vpIEntity* entity) {
    return Of<vpCMinigameSparkleComponent>(entity)->state;
  }
  // The sounds since the last call.
  std::vector<std::string> Played() {
    std::vector<std::string> played;
    played.swap(m_audio.played);
    return played;
  }

  MapStringTable m_strings;
  PieceAudio m_audio;

 private:
  std::vector<std::unique_ptr<vpIEntity>> m_entities;
  vpCHOGCore* m_savedCore = nullptr;
};
