// The level logic over its layers without a scene window: the saved text and its reading
// (sub-scenes kept apart, untrusted keys, counts and type ids), the look-up of restored
// entities, the act's conversations and the next level, and the list shuffle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "core/vpRandom.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCLockComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "game/CGameSpecificEntityManager.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "platform/vpCSpritePF.h"
#include "play/vpCEntityManager.h"
#include "tests/entity/EntityTestSupport.h"

namespace {

class EntityManagerTest : public EntityTest {
 protected:
  // A manager with the named entities made and set up as a fresh scene makes them: a
  // name holding "Background" after the first opens the next layer.
  std::unique_ptr<vpCEntityManager> Build(const std::vector<std::string>& names, bool withSprites = true,
                                          bool game = false) {
    std::unique_ptr<vpCEntityManager> manager;
    if (game)
      manager =
          std::make_unique<CGameSpecificEntityManager>("scenes/t/t.txt", nullptr, &m_settings, nullptr, 1);
    else
      manager = std::make_unique<vpCEntityManager>("scenes/t/t.txt", nullptr, &m_settings, nullptr, 1);
    uint32_t key = 0;
    for (const std::string& name : names) {
      if (manager->GetLayerCount() > 0 && name.find("Background") != std::string::npos) ++key;
      vpCHOGEntity* entity = manager->CreateSceneEntity(name.c_str(), key, "scenes/t/split/");
      vpCSpriteComponent* sprite = nullptr;
      if (withSprites && GetComponent(entity, sprite)) sprite->SetSprite(MakeSprite());
      manager->InitLastSceneEntity(name.c_str(), "scenes/t/split/");
    }
    manager->InitEntitiesFromSettings();
    manager->PostInitEntities();
    return manager;
  }
  std::unique_ptr<vpCEntityManager> Restore(const std::string& text, bool game = false) {
    std::unique_ptr<vpCEntityManager> manager;
    if (game)
      manager =
          std::make_unique<CGameSpecificEntityManager>("scenes/t/t.txt", nullptr, &m_settings, nullptr, 1);
    else
      manager = std::make_unique<vpCEntityManager>("scenes/t/t.txt", nullptr, &m_settings, nullptr, 1);
    EngineString saved(text);
    manager->Load(saved);
    return manager;
  }
  static std::string SaveOf(vpCEntityManager& manager) {
    EngineString text;
    manager.Save(text);
    return text.ToStd();
  }
  static std::vector<std::string> Names(const vpCEntityLayer* layer) {
    std::vector<std::string> names;
    if (layer)
      for (vpCHOGEntity* entity : layer->GetEntities()) names.push_back(GetEntityName(entity).ToStd());
    return names;
  }
  vpSettingsMap m_settings;
};

TEST_F(EntityManagerTest, ASavedSceneIsReadBackIntoTheSameLayersAndTheSameText) {
  SetSetting(&m_settings, "ACT1NextLev", "hall");
  SetSetting(&m_settings, "ACT3NextLev", "attic");
  auto made = Build({"Background", "lamp", "BNS-coin", "SUB1Background", "HDN-key", "SUB2Background",
                     "Background", "ring"});
  ASSERT_EQ(made->GetLayerCount(), 4u);
  const std::string text = SaveOf(*made);
  // The first line: act, key, cleared and random word after the sequence's two words.
  EXPECT_EQ(text.substr(0, text.find('\n')), "0,0,1,0,0,0");
  EXPECT_EQ(text.find("\nACT1NextLev\nhall\nACT3NextLev\nattic\nnextLevEnd\n741013346\n"), text.find('\n'));

  auto restored = Restore(text);
  ASSERT_EQ(restored->GetLayerCount(), 4u);
  // Every name holding "Background" opens a layer, as when the scene was made.
  EXPECT_EQ(Names(restored->GetLayerAt(0)), (std::vector<std::string>{"Background", "lamp", "BNS-coin"}));
  EXPECT_EQ(Names(restored->GetLayerAt(1)), (std::vector<std::string>{"SUB1Background", "HDN-key"}));
  EXPECT_EQ(Names(restored->GetLayerAt(2)), (std::vector<std::string>{"SUB2Background"}));
  EXPECT_EQ(Names(restored->GetLayerAt(3)), (std::vector<std::string>{"Background", "ring"}));
  for (uint32_t k = 0; k < 4; ++k) EXPECT_EQ(restored->GetLayerAt(k)->key, k);
  EXPECT_EQ(restored->nextLevels.size(), 2u);
  EXPECT_EQ(SaveOf(*restored), text);
}

TEST_F(EntityManagerTest, TheGamesSaveWritesAct1AndLeavesTheLiveActAlone) {
  auto made = Build({"Background", "lamp"}, true, true);
  made->act = 2;
  auto* game = static_cast<CGameSpecificEntityManager*>(made.get());
  game->levelCompleted = true;
  const std::string text = SaveOf(*made);
  EXPECT_EQ(text.substr(0, text.find('\n')), "1,0,0,0,1,0,0,0");
  EXPECT_EQ(made->act, 2u);

  // Read back into the same scene entered as act 2: the act stays, the lists are drawn again.
  auto restored = Restore(text, true);
  EXPECT_TRUE(static_cast<CGameSpecificEntityManager*>(restored.get())->levelCompleted);
  EXPECT_FALSE(static_cast<CGameSpecificEntityManager*>(restored.get())->completeOnExit);
  EXPECT_EQ(restored->act, 1u);
  auto later =
      std::make_unique<CGameSpecificEntityManager>("scenes/t/t.txt", nullptr, &m_settings, nullptr, 2);
  EngineString saved(text);
  later->Load(saved);
  EXPECT_EQ(later->act, 2u);
  EXPECT_TRUE(later->reRandomisePending);
  EXPECT_TRUE(later->newActStarted);
}

TEST_F(EntityManagerTest, ALongSavedSceneIsReadInOnePass) {
  // Popping each record off the front copied the rest of the text: a save like this one
  // took a long while to start.
  std::string text = SaveOf(*Build({"Background"}));
  text.erase(text.find("*ENT*\n") + 6);
  for (int i = 0; i < 30000; ++i) text += "741013346\nitem" + std::to_string(i) + ",item\n*ENT*\n";
  auto restored = Restore(text);
  ASSERT_EQ(restored->GetLayerCount(), 1u);
  const std::vector<std::string> names = Names(restored->GetLayerAt(0));
  ASSERT_EQ(names.size(), 30001u);
  EXPECT_EQ(names.back(), "item29999");
}

TEST_F(EntityManagerTest, UntrustedSavedTextIsCheckedWhereItIndexes) {
  auto made = Build({"Background", "SUB7-door", "SUBH-x", "PRE-rope-coin+chest", "lamp"});
  std::string text = SaveOf(*Build({"Background", "SUB7-door", "SUBH-x", "PRE-rope-coin+chest", "lamp"}));
  // A current key that names no layer, an unknown section inside the lamp's record and a
  // lock whose saved count disagrees with its name.
  text.replace(0, text.find('\n'), "0,0,1,9,1,77");
  const std::string lampRecord = "741013346\nlamp,lamp\n";
  text.insert(text.find(lampRecord) + lampRecord.size(), "1000000000\nstray line\n");
  const std::string lockCount = "1,0,0\n";
  ASSERT_NE(text.find(lockCount), std::string::npos);
  text.replace(text.find(lockCount), lockCount.size(), "5,1,1,1,1,1,0\n");
  auto restored = Restore(text);
  EXPECT_EQ(restored->currentKey, 0u);
  EXPECT_FALSE(restored->layerCleared);
  EXPECT_NE(restored->GetCurrentLayer(), nullptr);
  ASSERT_EQ(restored->GetLayerCount(), 1u);
  EXPECT_EQ(Names(restored->GetLayerAt(0)),
            (std::vector<std::string>{"Background", "SUB7-door", "SUBH-x", "PRE-rope-coin+chest", "lamp"}));
  // The lamp's record went on after the stray section: its sprite line was read.
  vpCSpriteComponent* sprite = nullptr;
  EXPECT_TRUE(GetComponent(restored->GetLayerAt(0)->GetEntity(4), sprite));
  // The lock keeps as many entries as both its name and the text know.
  restored->PostLoadEntities();
  vpCLockComponent* lock = nullptr;
  ASSERT_TRUE(GetComponent(restored->GetLayerAt(0)->GetEntity(3), lock));
  ASSERT_EQ(lock->prerequisites.size(), 1u);
  EXPECT_EQ(lock->prerequisites[0].keyName, "rope");
  EXPECT_TRUE(lock->prerequisites[0].satisfied);
  EXPECT_EQ(lock->GetAward(), "coin");
  EXPECT_EQ(lock->GetRemainingName(), "chest");
  EXPECT_EQ(lock->BuildRemainingName(), "coin+chest");

  // Sub-scene keys that name no layer open nothing and count for nothing.
  vpCSubSceneComponent* far = nullptr;
  vpCSubSceneComponent* none = nullptr;
  ASSERT_TRUE(GetComponent(made->GetLayerAt(0)->GetEntity(1), far));
  ASSERT_TRUE(GetComponent(made->GetLayerAt(0)->GetEntity(2), none));
  EXPECT_EQ(far->GetKey(), 7);
  EXPECT_EQ(none->GetKey(), -1);
  EXPECT_FALSE(made->IsSubSceneActive(far, -1));
  EXPECT_FALSE(made->IsSubSceneActive(none, -1));
  made = Build({"Background", "SUB7-door", "SUBH-x", "lamp"});
  made->GetLayerAt(0)->flags |= vpCEntityLayer::kHoldsRandomSelection;
  EXPECT_FALSE(made->LayerHasWorkLeft(made->GetLayerAt(0), false));
  EXPECT_EQ(made->GatherListCandidates(made->GetLayerAt(0)).size(), 4u);
  bool workLeft = true;
  made->HasWorkLeft(workLeft);
  EXPECT_FALSE(workLeft);
}

TEST_F(EntityManagerTest, RestoredEntitiesAreFoundByExactNameFirstOverAllLayers) {
  auto restored =
      Restore(SaveOf(*Build({"Background", "box-gold", "lamp", "SUB1Background", "ring-gold", "cup"})));
  auto find = [&](const char* name) {
    vpCHOGEntity* entity = restored->FindSpritelessEntity(name, "scenes/t/split/");
    if (!entity) return std::string("none");
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    sprite->SetSprite(MakeSprite());  // taken: a second look finds another
    return GetEntityName(entity).ToStd() + "@" +
           std::to_string(restored->GetLayerAt(0)->Contains(entity) ? 0 : 1);
  };
  EXPECT_EQ(find("ring-gold"), "ring-gold@1");  // not the tail match in the layer before
  EXPECT_EQ(find("vase-gold"), "box-gold@0");   // the tail fallback, both names with "-"
  EXPECT_EQ(find("vase-gold"), "none");
  EXPECT_EQ(find("Background"), "Background@0");
  EXPECT_EQ(find("plate"), "none");   // names without "-" match only themselves
  EXPECT_EQ(find("-+cup"), "cup@1");  // markers are stripped first
  EXPECT_EQ(find("lamp"), "lamp@0");
}

TEST_F(EntityManagerTest, ConversationNamesAndTheNextLevelPerAct) {
  auto manager = Build({"Background"});
  manager->sceneName = "scenes/forest/forest.txt";
  EXPECT_EQ(manager->ConversationBaseName(), "forest");
  manager->sceneName = "forest";
  EXPECT_EQ(manager->ConversationBaseName(), "forest");
  manager->act = 1;
  EXPECT_EQ(manager->PreSceneConversationName(), "forest-pre");
  EXPECT_EQ(manager->PostSceneConversationNames(), (std::vector<EngineString>{"forest", "forest-post"}));
  manager->act = 3;
  EXPECT_EQ(manager->PreSceneConversationName(), "ACT3-forest-pre");
  EXPECT_EQ(manager->PostSceneConversationNames(),
            (std::vector<EngineString>{"ACT3-forest", "ACT3-forest-post"}));

  SetSetting(&m_settings, "ACT2NextLev", "hall");
  manager->nextLevels.clear();
  manager->ReadNextLevelSettings();
  manager->act = 1;
  manager->GoToNextLevel();  // no "ACT1NextLev": the scene goes on in act 2
  EXPECT_EQ(manager->act, 2u);
  EXPECT_FALSE(manager->nextSceneRequested);
  manager->GoToNextLevel();
  EXPECT_EQ(manager->act, 3u);
  EXPECT_TRUE(manager->nextSceneRequested);
}

TEST_F(EntityManagerTest, ShuffledListCandidatesKeepTheFirstPlainOneInPlace) {
  // Special items (required, hidden, task) first, then a plain one that stays, then the rest
  // in an order the random generator decides, the same for the same state.
  auto manager = Build({"Background", "PCK-a", "REQ-b", "PCK-c", "HDN-d", "PCK-e", "PCK-f", "PCK-g"});
  vpCEntityLayer* layer = manager->GetMainLayer();
  ASSERT_TRUE(layer->flags & vpCEntityLayer::kHoldsRandomSelection);
  const std::vector<vpCHOGEntity*> gathered = manager->GatherListCandidates(layer);
  EXPECT_EQ(gathered.size(), 8u);
  auto order = [&](std::vector<vpCHOGEntity*> candidates, bool shuffle, uint32_t seed) {
    vpNGlobals::randomState = seed;
    vpCEntityManager::OrderListCandidates(candidates, shuffle);
    std::string names;
    for (vpCHOGEntity* entity : candidates) names += GetEntityName(entity).ToStd() + " ";
    return names;
  };
  // Unshuffled: the special two first (in the sort's order), the rest as they came.
  const std::string sorted = order(gathered, false, 7);
  EXPECT_EQ(sorted.substr(sorted.find("Background")), "Background PCK-a PCK-c PCK-e PCK-f PCK-g ");
  for (uint32_t seed : {1u, 7u, 99u, 12345u}) {
    const std::string shuffled = order(gathered, true, seed);
    EXPECT_EQ(shuffled, order(gathered, true, seed)) << "the same state gives the same order";
    EXPECT_EQ(shuffled.find("Background"), sorted.find("Background")) << "the first plain one stays";
    // One draw for each position of the shuffled range but the first.
    uint32_t state = seed;
    for (int i = 0; i < 4; ++i) state = state * 214013u + 2531011u;
    EXPECT_EQ(vpNGlobals::randomState, state);
  }
  EXPECT_NE(order(gathered, true, 1), order(gathered, true, 12345));
  // A range of one consumes nothing.
  std::vector<vpCHOGEntity*> two(gathered.begin(), gathered.begin() + 2);
  order(two, true, 5);
  EXPECT_EQ(vpNGlobals::randomState, 5u);
}

}  // namespace
