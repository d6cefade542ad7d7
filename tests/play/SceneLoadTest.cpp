// Loading a scene into the scene window: records placed into layers, the load's order of
// sound, the state saved into the player's data and a restored scene rebuilt from it
// (same random draws, the same text saved again), acts and the next scene, and what the
// window's end saves.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SceneTestSupport.h"
#include "core/vpRandom.h"
#include "engine/TWindowManager.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCEntityLayer.h"
#include "entity/vpCSpriteComponent.h"
#include "game/CGameSpecificGameLevel.h"
#include "gui/vpCDelayedTextButton.h"
#include "gui/vpCWindowManager.h"
#include "menus/vpNMenuRegistration.h"
#include "minigames/vpCLevelCompleteSequence.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCMovieList.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpCTextureManager.h"
#include "platform/vpCTexturePF.h"
#include "platform/vpIEmptySprite.h"
#include "platform/vpITexture.h"
#include "play/vpCHOGGUI.h"
#include "play/vpCInventoryBar.h"
#include "tests/support/LogCapture.h"

namespace {

// A room with a copy mark, a shared picture, an "&" name, a bonus coin and one sub-scene;
// positions are the pictures' top-left corners.
const std::vector<SceneTest::Record> kRoom = {
    {"Background.png", 0, 0, 1024, 768},        {"lamp-m1.png", 100, 100, 40, 60},
    {"lamp-m2.png", 300, 100, 40, 60},          {"CMN-lamp-m2.png", 500, 100, 40, 60},
    {"door&open.png", 700, 300, 80, 120},       {"BNS-coin.png", 200, 500, 30, 30},
    {"SUB1Background.png", 212, 184, 600, 400}, {"HDN-key.png", 400, 300, 50, 20},
};

class SceneLoadTest : public SceneTest {
 protected:
  vpCHOGEntity* Find(const char* name) {
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == name) return entity;
    return nullptr;
  }
  vpCSpriteComponent* SpriteOf(const char* name) {
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(Find(name), sprite);
    return sprite;
  }
  bool Collected(const char* name) {
    auto* collectable = GetFirstComponentImplementing<vpCCollectableComponent>(Find(name));
    return collectable && collectable->IsCollected();
  }
};

TEST_F(SceneLoadTest, RecordsBecomeEntitiesInLayersWithTheirPictures) {
  WriteScene("room", "music = audio/theme.ogg,\n", kRoom);
  LoadLevel("room");
  ASSERT_NE(Logic(), nullptr);
  const std::vector<vpCEntityLayer*> layers = Logic()->GetLayers();
  ASSERT_EQ(layers.size(), 2u);
  EXPECT_EQ(layers[0]->key, 0u);
  EXPECT_EQ(layers[1]->key, 1u);
  EXPECT_EQ(Names(layers[0]),
            (std::vector<std::string>{"Background", "lamp", "lamp", "lamp", "door/open", "BNS-coin"}));
  EXPECT_EQ(Names(layers[1]), (std::vector<std::string>{"SUB1Background", "HDN-key"}));

  // Each copy has its own picture; the shared one comes from "common/". Backgrounds take
  // no hit mask, the things on them do.
  auto texture = [](vpCHOGEntity* entity) {
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    auto* image = sprite ? dynamic_cast<vpCSpritePF*>(sprite->GetSprite().get()) : nullptr;
    return image ? image->GetTexture() : nullptr;
  };
  struct Picture {
    int layer, entity;
    const char* file;
    bool mask;
  } pictures[] = {{0, 0, "scenes/room/split/Background.png", false},
                  {0, 1, "scenes/room/split/lamp-m1.png", true},
                  {0, 2, "scenes/room/split/lamp-m2.png", true},
                  {0, 3, "common/lamp.png", true},
                  {0, 4, "scenes/room/split/door&open.png", true},
                  {1, 0, "scenes/room/split/SUB1Background.png", false}};
  for (const Picture& p : pictures) {
    auto found = texture(layers[p.layer]->GetEntity(p.entity));
    ASSERT_NE(found, nullptr) << p.file;
    EXPECT_EQ(found,
              std::dynamic_pointer_cast<vpCTexturePF>(vpNGlobals::textureManager->FindSceneTexture(p.file)))
        << p.file;
    EXPECT_EQ(found->GetHitMask().empty(), !p.mask) << p.file;
  }

  // The background sits at the origin and the rest keep their places relative to it; the
  // sub-scene's root carries its background's offset (here none).
  EXPECT_EQ(SpriteOf("Background")->GetPosition(), vpPoint(0, 0));
  EXPECT_EQ(SpriteOf("BNS-coin")->GetPosition(), vpPoint(215 - 512, 515 - 384));
  EXPECT_EQ(SpriteOf("HDN-key")->GetPosition(), vpPoint(425 - 512, 310 - 384));
  EXPECT_EQ(layers[1]->rootSprite->GetPosition(), vpPoint(0, 0));
  // The main layer shows; the sub-scene waits behind it.
  EXPECT_TRUE(SpriteOf("BNS-coin")->IsVisible());
  EXPECT_FALSE(SpriteOf("HDN-key")->IsVisible());
  // The scene's music and its saved state.
  EXPECT_NE(std::find(m_audio.events.begin(), m_audio.events.end(), "music audio/theme.ogg"),
            m_audio.events.end());
  EXPECT_FALSE(SavedText("scenes/room/room.txt").empty());
}

TEST_F(SceneLoadTest, EffectsAreMutedWhileTheSceneIsBuiltAndComeBackAfterTheMusic) {
  WriteScene("room", "music = audio/theme.ogg,\n", kRoom);
  m_player->sfxVol = 600;
  LoadLevel("room");
  const std::vector<std::string> wanted = {"volume 0 0", "stop all", "volume 0 600", "music audio/theme.ogg"};
  EXPECT_EQ(m_audio.events, wanted);

  // With every sound muted the effects stay silent; with the same music the music plays on.
  m_audio.events.clear();
  m_player->muteAll = true;
  vpNGlobals::core->sameMusic = true;
  LoadLevel("room");
  EXPECT_EQ(m_audio.events,
            (std::vector<std::string>{"volume 0 0", "stop keep music", "music audio/theme.ogg"}));
}

TEST_F(SceneLoadTest, ARestoredSceneComesBackFromItsTextWithTheSameDrawsAndText) {
  WriteScene("room", "ACT1NextLev = hall,\n", kRoom);
  vpNGlobals::randomState = 4242;
  LoadLevel("room");
  const uint32_t word = Logic()->randomWord;
  std::vector<uint32_t> firstDraws;
  for (int i = 0; i < 4; ++i) firstDraws.push_back(RandomWord());

  // Collect the coin by a click on it.
  Logic()->HandleClick(SpriteOf("BNS-coin")->GetScreenPosition());
  EXPECT_TRUE(Collected("BNS-coin"));
  EXPECT_FALSE(SpriteOf("BNS-coin")->IsVisible());
  DestroyLevel();
  const std::string left = SavedText("scenes/room/room.txt");

  vpNGlobals::randomState = 1;  // another run, another date seed
  LoadLevel("room");
  EXPECT_EQ(Logic()->randomWord, word);
  std::vector<uint32_t> restoredDraws;
  for (int i = 0; i < 4; ++i) restoredDraws.push_back(RandomWord());
  EXPECT_EQ(restoredDraws, firstDraws);
  // Rebuilt from the text: the coin stays collected and hidden, the layers stay apart.
  EXPECT_TRUE(Collected("BNS-coin"));
  EXPECT_FALSE(SpriteOf("BNS-coin")->IsVisible());
  ASSERT_EQ(Logic()->GetLayerCount(), 2u);
  EXPECT_EQ(Names(Logic()->GetLayerAt(1)), (std::vector<std::string>{"SUB1Background", "HDN-key"}));
  EXPECT_TRUE(SpriteOf("HDN-key")->GetSprite() != nullptr);
  EXPECT_EQ(SpriteOf("BNS-coin")->GetPosition(), vpPoint(215 - 512, 515 - 384));
  // The load saves again: the same text, and once more when the window goes.
  EXPECT_EQ(SavedText("scenes/room/room.txt"), left);
  DestroyLevel();
  EXPECT_EQ(SavedText("scenes/room/room.txt"), left);

  // The first line: sequence state and skip, act, key, cleared, random word; the
  // next-level table; then the entity records.
  const std::string firstLine = left.substr(0, left.find('\n'));
  // (The coin was all there was to find: the main layer is cleared.)
  EXPECT_EQ(firstLine, "0,0,1,0,1," + std::to_string(word));
  EXPECT_EQ(left.find("\nACT1NextLev\nhall\nnextLevEnd\n741013346\nBackground,Background\n"),
            firstLine.size());
  EXPECT_EQ(std::count(left.begin(), left.end(), '*'), 2 * 8);  // "*ENT*" per entity
}

TEST_F(SceneLoadTest, TheLastFindEndsTheActAndTheNextSceneIsRequestedOnce) {
  WriteScene("room", "ACT1NextLev = hall,\n",
             {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
  for (bool gameLevel : {false, true}) {
    DestroyLevel();
    m_player->GetDataMap()->SetString("scenes/room/room.txt", "");
    vpNGlobals::core->pendingScene.Clear();
    m_level = gameLevel ? new CGameSpecificGameLevel(m_player) : new vpCHOGGameLevel(m_player);
    vpCWindow::AttachChild(vpNGlobals::rootWindow, m_level);
    m_level->LoadScene("room", nullptr);
    vpCEntityManager* logic = Logic();
    logic->Update(16);
    EXPECT_FALSE(logic->layerCleared);  // nothing happens while something is left
    logic->HandleClick(SpriteOf("BNS-coin")->GetScreenPosition());
    EXPECT_TRUE(logic->layerCleared);
    // The level-complete sequence plays first: its 2000 ms pause, then the rest at once.
    for (int i = 0; i < 140; ++i) m_level->Update(16);
    EXPECT_EQ(vpNGlobals::core->pendingScene, "hall") << gameLevel;
    EXPECT_TRUE(logic->nextSceneRequested);
    EXPECT_EQ(logic->act, 2u) << "the act goes on by one, once";
    // The game keeps the finished sequence finished; the framework puts it back to rest.
    EXPECT_EQ(logic->levelCompleteSequence->state,
              gameLevel ? vpCLevelCompleteSequence::kDone : vpCLevelCompleteSequence::kIdle);
  }
}

TEST_F(SceneLoadTest, WithoutANextSceneTheSceneGoesOnInTheNextAct) {
  WriteScene("room", "", {{"Background.png", 0, 0, 1024, 768}, {"BNS-coin.png", 200, 500, 30, 30}});
  LoadLevel("room");
  Logic()->HandleClick(SpriteOf("BNS-coin")->GetScreenPosition());
  // The level-complete sequence's pause passes first.
  for (int i = 0; i < 140; ++i) m_level->Update(16);
  EXPECT_EQ(Logic()->act, 2u);
  EXPECT_FALSE(Logic()->nextSceneRequested);
  EXPECT_TRUE(vpNGlobals::core->pendingScene.IsEmpty());
  EXPECT_EQ(Logic()->levelCompleteSequence->state, vpCLevelCompleteSequence::kIdle);
}

TEST_F(SceneLoadTest, TheWindowsEndSavesTheProfileWhenTheGameLeavesTheScene) {
  WriteScene("room", "", kRoom);
  const std::filesystem::path file = m_user.user / "user00.dat";
  struct Row {
    bool quit, backToMenu, onDisk;
  } rows[] = {{false, false, false}, {true, false, true}, {false, true, true}};
  for (const Row& row : rows) {
    LoadLevel("room");
    std::filesystem::remove(file);
    m_player->GetDataMap()->SetString("marker",
                                      (std::to_string(row.quit) + std::to_string(row.backToMenu)).c_str());
    vpNGlobals::core->quit = row.quit;
    vpNGlobals::core->backToMenu = row.backToMenu;
    DestroyLevel();
    EXPECT_EQ(std::filesystem::exists(file), row.onDisk) << row.quit << row.backToMenu;
    if (row.onDisk) {
      vpCDataMap written("user00");
      EXPECT_FALSE(written.GetString("scenes/room/room.txt").IsEmpty());
    }
  }
  vpNGlobals::core->quit = vpNGlobals::core->backToMenu = false;
}

// What the scene's parts still write into the player's data as they go (the logic the
// visited scene, the display its hint button's charge and its inventory strip's first slot)
// is on disk once the game has left the scene for the menus or quit, with nothing left for a
// later save.
TEST_F(SceneLoadTest, WhatTheScenesPartsWriteAsTheyGoReachesTheDiskWhenTheGameLeavesTheScene) {
  RegisterHOGMenus();
  WriteAsset("gui/hud.txt", "vpCHOGGUI\n{\nname=HOGGUI\nDelayedTextButton\n{\nname=GUIHintButton\n}\n}\n");
  WriteScene("room", "GUI = gui/hud.txt,\n", kRoom);
  for (const bool quit : {false, true}) {
    m_player->GetDataMap()->SetString("map", "");
    LoadLevel("room");
    auto* hud = dynamic_cast<vpCHOGGUI*>(vpNGlobals::windowManager->FindWindowByName("HOGGUI"));
    ASSERT_NE(hud, nullptr);
    auto* hint = dynamic_cast<vpCDelayedTextButton*>(hud->FindChildByName("GUIHintButton"));
    ASSERT_NE(hint, nullptr);
    ASSERT_NE(hud->inventoryBar, nullptr);
    hint->charge = 4321;
    hud->inventoryBar->firstVisible = 2;
    vpNGlobals::core->quit = quit;
    vpNGlobals::core->backToMenu = !quit;
    DestroyLevel();

    EXPECT_FALSE(m_player->GetDataMap()->IsDirty()) << "quit " << quit;
    vpCDataMap written("user00");
    EXPECT_NE(written.GetString("map").Find("room"), -1) << "quit " << quit;
    EXPECT_EQ(written.GetInt("hintTime"), 4321) << "quit " << quit;
    EXPECT_EQ(written.GetInt("firstInventorySlot"), 2) << "quit " << quit;
  }
  vpNGlobals::core->quit = vpNGlobals::core->backToMenu = false;
}

TEST_F(SceneLoadTest, SceneNamesTheMapAndTheSceneFile) {
  // A ".txt" scene file comes before a ".lua" one; a name that is a file is taken as it is.
  WriteScene("room", "", kRoom);
  WriteAsset("scenes/room/room.lua", "music = audio/lua.ogg,\n");
  WriteAsset("scenes/den/den.lua", "music = audio/den.ogg,\n");
  EXPECT_EQ(vpCHOGGameLevel::ResolveScenePath("room"), "scenes/room/room.txt");
  EXPECT_EQ(vpCHOGGameLevel::ResolveScenePath("den"), "scenes/den/den.lua");
  EXPECT_EQ(vpCHOGGameLevel::ResolveScenePath("scenes/den/den.lua"), "scenes/den/den.lua");
  EXPECT_EQ(vpCHOGGameLevel::ResolveScenePath("nowhere"), "scenes/nowhere/nowhere.lua");
  LoadLevel("den-ACT2");
  EXPECT_EQ(m_level->scenePath, "scenes/den/den.lua");
  EXPECT_EQ(m_level->actNumber, 2);
  EXPECT_EQ(Logic()->act, 2u);

  // "map->" opens the map and keeps the destination, unless one waits already; entering
  // the destination by its whole name clears it.
  LoadLevel("map->room");
  EXPECT_EQ(m_player->GetMapNewLevel(), "room");
  EXPECT_EQ(m_level->scenePath, "scenes/map/map.lua");
  LoadLevel("map->den");
  EXPECT_EQ(m_player->GetMapNewLevel(), "room");
  // The map opened for an act of its destination keeps that act from the requested name.
  m_player->SetMapNewLevel("");
  LoadLevel("map->den-ACT2");
  EXPECT_EQ(m_level->scenePath, "scenes/map/map.lua");
  EXPECT_EQ(m_level->actNumber, 2);
  EXPECT_EQ(Logic()->act, 2u);
  EXPECT_EQ(m_player->GetMapNewLevel(), "den-ACT2");
  m_player->SetMapNewLevel("room");
  LoadLevel("room-ACT2");
  EXPECT_EQ(m_player->GetMapNewLevel(), "room") << "only the whole name clears it";
  LoadLevel("room");
  EXPECT_EQ(m_player->GetMapNewLevel(), "");
}

TEST_F(SceneLoadTest, RandomTunesAreCountedOnceARunAndNeverRepeat) {
  WriteScene("room", "", kRoom);
  for (int n = 1; n <= 3; ++n) WriteAsset("audio/music/random" + std::to_string(n) + ".ogg", "tune");
  vpCDataMap* globals = vpNGlobals::profileManager->GetGlobalValues();
  uint32_t last = 0;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    vpNGlobals::randomState = seed;
    m_audio.events.clear();
    LoadLevel("room");
    const uint32_t played = globals->GetString("randomTuneNum").ToULong();
    EXPECT_GE(played, 1u);
    EXPECT_LE(played, 3u);
    EXPECT_NE(played, last);
    EXPECT_NE(std::find(m_audio.events.begin(), m_audio.events.end(),
                        "music audio/music/random" + std::to_string(played) + ".ogg"),
              m_audio.events.end());
    last = played;
    if (seed == 1) WriteAsset("audio/music/random4.ogg", "tune");  // later tunes are not seen
  }
  EXPECT_EQ(vpCHOGGameLevel::CountRandomTunes(), 3u);
  // A number stored before tunes were taken away counts as none.
  vpCHOGGameLevel::ForgetRandomTuneCount();
  std::filesystem::remove(m_assets.path / "audio/music/random2.ogg");
  globals->SetInt("randomTuneNum", 3);
  LoadLevel("room");
  EXPECT_EQ(globals->GetString("randomTuneNum"), "1");
}

TEST_F(SceneLoadTest, ASceneStartsWithNothingUnderThePointerAndForgetsItAtItsEnd) {
  WriteScene("room", "", kRoom);
  vpCCursorManager cursors;
  vpCHOGEntity stale;
  cursors.hoveredEntity = &stale;
  LoadLevel("room", &cursors);
  EXPECT_EQ(cursors.hoveredEntity, nullptr);
  cursors.hoveredEntity = Find("BNS-coin");
  DestroyLevel();
  EXPECT_EQ(cursors.hoveredEntity, nullptr) << "the entity went with the scene";

  // A fresh start resets the hints; a restored scene keeps them.
  m_player->GetDataMap()->SetInt("hints", 5);
  m_player->GetDataMap()->SetString("scenes/room/room.txt", "");
  LoadLevel("room");
  EXPECT_EQ(m_player->GetDataMap()->GetInt("hints"), 0);
  m_player->GetDataMap()->SetInt("hints", 5);
  LoadLevel("room");
  EXPECT_EQ(m_player->GetDataMap()->GetInt("hints"), 5);
}

TEST_F(SceneLoadTest, ANewActInTheSameScenePlaysItsOwnMovieAndThenItsConversationOnce) {
  // A scene that goes on in act 2 (no "ACT1NextLev"), with a movie and a conversation for it.
  RegisterHOGMenus();
  CreateMovieList();
  for (const char* file :
       {"gui/layouts/misc/moviePanel.txt", "tests/movies/tiny.ogv", "tests/movies/tinyAudio.ogg"}) {
    std::filesystem::create_directories((m_assets.path / file).parent_path());
    std::filesystem::copy_file(std::filesystem::path(PELMORA_ASSET_DIR) / file, m_assets.path / file);
  }
  WriteAsset("gui/layouts/game/conversation.txt",
             "vpCHOGConversationPanel { name=ConversationPanel\n RevealingTextBox { name=ConvTxt }\n"
             " TextButton { name=ConversatoinPanleDoneButton } }\n");
  m_strings.texts["ACT2-hall-prec1m1"] = "Back in the hall.";
  WriteScene("hall", "movie = tests/movies/tiny.ogv-ACT1,\nmovie2 = tests/movies/tiny.ogv-ACT2,\n", kRoom);
  auto panels = [] {
    int count = 0;
    for (const vpCWindow* child : vpNGlobals::rootWindow->children)
      count += child->GetName() == "ConversationPanel" ? 1 : 0;
    return count;
  };
  auto playOut = [] {
    for (int ticks = 0; vpNGlobals::movieList->exclusiveMovie && ticks < 100; ++ticks)
      vpNGlobals::windowManager->Update(40);
    vpNGlobals::windowManager->Update(40);
  };
  LoadLevel("hall");
  ASSERT_NE(vpNGlobals::movieList->exclusiveMovie, nullptr) << "act 1's movie";
  playOut();
  ASSERT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
  EXPECT_EQ(panels(), 0) << "act 1 has no conversation";

  // The act ends: act 2's movie plays, and its conversation waits for the movie's end.
  Logic()->FinishAct();
  EXPECT_EQ(Logic()->act, 2u);
  EXPECT_FALSE(Logic()->nextSceneRequested);
  ASSERT_NE(vpNGlobals::movieList->exclusiveMovie, nullptr) << "act 2's movie";
  EXPECT_TRUE(m_level->afterMovieStartPending);
  EXPECT_EQ(panels(), 0);
  playOut();
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
  EXPECT_EQ(panels(), 1);
  Logic()->StartPreSceneConversation();
  for (int i = 0; i < 5; ++i) vpNGlobals::windowManager->Update(40);
  EXPECT_EQ(panels(), 1) << "the act's conversation opens once";
  DestroyLevel();
  for (vpCWindow* child : std::vector<vpCWindow*>(vpNGlobals::rootWindow->children))
    if (child->GetName() == "ConversationPanel") vpNGlobals::windowManager->CloseWindow(child, false);
  DeleteAndClear(vpNGlobals::movieList);
  TWindowManager::Destroy();
}

TEST_F(SceneLoadTest, AnActMovieHoldsTheSceneAndTheMusicFollowsIt) {
  RegisterHOGMenus();
  CreateMovieList();
  for (const char* file : {"gui/layouts/misc/moviePanel.txt", "tests/movies/tiny.ogv"}) {
    std::filesystem::create_directories((m_assets.path / file).parent_path());
    std::filesystem::copy_file(std::filesystem::path(PELMORA_ASSET_DIR) / file, m_assets.path / file);
  }
  WriteScene("room", "music = audio/theme.ogg,\nmovie = tests/movies/tiny.ogv,\n", kRoom);
  m_player->sfxVol = 500;
  LoadLevel("room");
  EXPECT_TRUE(m_level->afterMovieStartPending);
  ASSERT_NE(vpNGlobals::movieList->exclusiveMovie, nullptr);
  EXPECT_EQ(m_audio.events, (std::vector<std::string>{"volume 0 0", "stop all", "stop all",
                                                      "sound tests/movies/tinyAudio.ogg streamed group 1"}))
      << "the effects stay silent and only the movie's soundtrack plays while the movie runs";
  // While the movie plays the scene stands still; its end closes the screen and lets the
  // music and the effects come back.
  int ticks = 0;
  while (vpNGlobals::movieList->exclusiveMovie && ticks++ < 100) vpNGlobals::windowManager->Update(40);
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
  vpNGlobals::windowManager->Update(40);
  EXPECT_FALSE(m_level->afterMovieStartPending);
  EXPECT_FALSE(vpNGlobals::windowManager->FindWindowByName("MoviePanel"));
  EXPECT_EQ(std::vector<std::string>(m_audio.events.end() - 2, m_audio.events.end()),
            (std::vector<std::string>{"volume 0 500", "music audio/theme.ogg"}));
  // A restored scene plays no movie.
  LoadLevel("room");
  EXPECT_FALSE(m_level->afterMovieStartPending);
  EXPECT_EQ(vpNGlobals::movieList->exclusiveMovie, nullptr);
  DestroyLevel();
  DeleteAndClear(vpNGlobals::movieList);
  TWindowManager::Destroy();
}

TEST_F(SceneLoadTest, TexturePagesAreReadUpToTheFirstMissingOne) {
  WriteScene("room", "", kRoom);
  for (int page : {0, 1, 3}) {
    const std::string name = "scenes/room/split/page" + std::to_string(page) + ".png";
    WritePicture(name, 64, 32);
    WriteAsset("scenes/room/split/texturePage" + std::to_string(page) + ".txt",
               name + "\n" + "part" + std::to_string(page) + ",0,0,16,16\r\n");
  }
  LoadLevel("room");
  EXPECT_NE(vpNGlobals::textureManager->FindSceneTexture("part0"), nullptr);
  EXPECT_NE(vpNGlobals::textureManager->FindSceneTexture("part1"), nullptr);
  EXPECT_EQ(vpNGlobals::textureManager->FindSceneTexture("part3"), nullptr);
  DestroyLevel();
  EXPECT_EQ(vpNGlobals::textureManager->FindSceneTexture("part0"), nullptr) << "the pages go with the scene";
}

TEST_F(SceneLoadTest, EachRecordFindsItsOwnFilesAndTheNextLoadSeesWhatChanged) {
  const std::vector<Record> records = {
      {"Background.png", 0, 0, 1024, 768},    {"ANM-clock-m1.png", 100, 100, 20, 20},
      {"ANM-clock-m2.png", 200, 100, 20, 20}, {"ANM-bell.png", 300, 100, 20, 20},
      {"door.png", 400, 100, 40, 60},         {"lamp.png", 500, 100, 40, 60}};
  WriteScene("room", "", records);
  std::string coords;
  for (const Record& r : records)
    coords += r.name + "," + std::to_string(r.x) + "," + std::to_string(r.y) + "\n";
  WriteAsset("scenes/room/split/coords.txt", coords + "ghost.png,600,100\n");  // no picture
  WritePicture("scenes/room/split/door_hit.png", 40, 60);
  WriteAsset(
      "scenes/room/clock.xml",
      "<animations><animation name=\"main\" length=\"100\"><keyframe "
      "image=\"scenes/room/split/ANM-clock-m1.png\" time=\"0\" loop=\"1\"/></animation></animations>\n");
  auto definition = [this](const char* name) -> std::string {
    vpCAnimatingSpriteComponent* animating = nullptr;
    return GetComponent(Find(name), animating) && animating ? animating->GetDefinitionFile().ToStd() : "";
  };
  auto hasMask = [this](const char* name) {
    vpCSpriteComponent* sprite = SpriteOf(name);
    return sprite && sprite->GetSprite() && sprite->GetSprite()->hitMask != nullptr;
  };
  for (int load = 0; load < 2; ++load) {
    const std::string when = load == 0 ? "first load" : "after the files changed";
    CaptureLog();
    LoadLevel("room");
    const std::string log = TakeCapturedLog();
    ASSERT_NE(Logic(), nullptr) << when;
    // Both copies of the clock find the one definition; the bell has none.
    const std::string clock = load == 0 ? "scenes/room/clock.xml" : "";
    for (vpCEntityLayer* layer : Logic()->GetLayers())
      for (vpCHOGEntity* entity : layer->GetEntities())
        if (GetEntityName(entity) == "ANM-clock") {
          vpCAnimatingSpriteComponent* animating = nullptr;
          EXPECT_EQ(
              GetComponent(entity, animating) && animating ? animating->GetDefinitionFile().ToStd() : "none",
              clock)
              << when;
        }
    EXPECT_EQ(definition("ANM-bell"), "") << when;
    EXPECT_TRUE(hasMask("door")) << when;
    EXPECT_EQ(hasMask("lamp"), load == 1) << when;
    // The record without a picture gets a placeholder and a message naming its file.
    ASSERT_NE(SpriteOf("ghost"), nullptr) << when;
    EXPECT_EQ(SpriteOf("ghost")->GetSprite()->GetWidth(), 1u) << when;
    EXPECT_NE(log.find("'scenes/room/split/ghost.png' not found"), std::string::npos) << when << ": " << log;
    DestroyLevel();
    m_player->GetDataMap()->SetString("scenes/room/room.txt", "");  // built afresh, not restored
    // What the next load must see: the lamp's companion comes, the clock's definition goes.
    WritePicture("scenes/room/split/lamp_hit.png", 40, 60);
    std::filesystem::remove(m_assets.path / "scenes/room/clock.xml");
  }
}

TEST_F(SceneLoadTest, AnInputBlockerTakesTheClickOfWhatLiesUnderIt) {
  WriteScene("room", "",
             {{"Background.png", 0, 0, 1024, 768},
              {"BNS-coin.png", 200, 500, 30, 30},
              {"BNS-ring.png", 400, 500, 30, 30},
              {"BLK-glass.png", 390, 490, 60, 60}});
  LoadLevel("room");
  Logic()->HandleClick(SpriteOf("BNS-ring")->GetScreenPosition());
  EXPECT_FALSE(Collected("BNS-ring")) << "the glass over it takes the click";
  Logic()->HandleClick(SpriteOf("BNS-coin")->GetScreenPosition());
  EXPECT_TRUE(Collected("BNS-coin"));
  EXPECT_FALSE(Logic()->layerCleared) << "the ring is still to find; the glass counts for nothing";
}

}  // namespace
