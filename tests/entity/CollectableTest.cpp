// Collecting and putting back: the picture hides unless the entity remains, a list item is
// taken only while its list shows it and plays the find sound, a collect waits for its
// animation, a journal task is recorded once (a list item marked as one too), and a web
// page opens only an http or https address that the scene's settings give, never one from
// saved text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/EntitySetUp.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCWebPageComponent.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpCHOGCore.h"
#include "platform/vpCPlatformPF.h"
#include "platform/vpCSpritePF.h"
#include "platform/vpIAudioManager.h"
#include "play/EntityClicks.h"
#include "play/vpCShoppingList.h"

namespace {

class NotingPlatform : public vpCPlatformPF {
 public:
  void OpenUrl(const EngineString& url) override { opened.push_back(url.ToStd()); }
  std::vector<std::string> opened;
};

class SoundNotingAudio : public SilentAudio {
 public:
  void PlaySound(const EngineString& file, bool loop, bool streamed, int group) override {
    played.push_back(file.ToStd() + (loop || streamed || group != 0 ? " (not a plain effect)" : ""));
  }
  std::vector<std::string> played;
};

class OneEntryList : public vpCShoppingList {
 public:
  bool Contains(const EngineString& text) const override { return text == entry; }
  EngineString entry;
};

class CollectableTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    vpNGlobals::platform = &m_platform;
    vpNGlobals::audioManager = &m_audio;
  }
  void TearDown() override {
    vpNGlobals::platform = nullptr;
    vpNGlobals::audioManager = nullptr;
    for (vpCHOGEntity* entity : m_made) delete entity;
    EntityTest::TearDown();
  }
  // A set-up scene entity with a visible picture.
  vpCHOGEntity* Make(const char* name) {
    auto* entity = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEntity(name));
    m_made.push_back(entity);
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    sprite->SetSprite(MakeSprite());
    sprite->GetSprite()->CreateBlank(8, 8, 0);
    InitSceneEntity(entity, name, "");
    return entity;
  }
  static bool Shows(vpCHOGEntity* entity) {
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(entity, sprite);
    return sprite->GetSprite()->IsVisible();
  }
  static vpCCollectableComponent* Collectable(vpCHOGEntity* entity) {
    return GetFirstComponentImplementing<vpCCollectableComponent>(entity);
  }
  NotingPlatform m_platform;
  SoundNotingAudio m_audio;
  std::vector<vpCHOGEntity*> m_made;
};

TEST_F(CollectableTest, ACollectHidesThePictureOnceAndUncollectPutsItBack) {
  vpCHOGEntity* coin = Make("BNS-coin");
  vpCHOGEntity* candle = Make("+BNS-candle");  // "+" marks an entity that remains
  EXPECT_TRUE(ClickEntity(coin, nullptr, nullptr));
  EXPECT_TRUE(IsEntityCollected(coin));
  EXPECT_FALSE(Shows(coin));
  EXPECT_FALSE(Collectable(coin)->Collect());  // a second collect does nothing
  EXPECT_TRUE(ClickEntity(candle, nullptr, nullptr));
  EXPECT_TRUE(Shows(candle));

  Collectable(coin)->Uncollect();
  EXPECT_FALSE(IsEntityCollected(coin));
  // The saved line follows the flag.
  EngineString text;
  Collectable(candle)->Save(text);
  EXPECT_EQ(text, "1\n");

  // A collect that waits for its animation starts it and is refused; the collect follows
  // once the animation has played.
  vpCHOGEntity* hot = Make("HOT-clock");
  auto* animation = dynamic_cast<vpCAnimatingSpriteComponent*>(
      hot->AddComponent(vpCAnimatingSpriteComponent::StaticTypeID()));
  animation->SetHoldUntilCollect(true);
  EXPECT_FALSE(Collectable(hot)->Collect());
  EXPECT_FALSE(Shows(hot)) << "a hot entity loses its picture at the first click";
  EXPECT_EQ(animation->GetState(), vpCAnimatingSpriteComponent::kStartPending);
  EXPECT_FALSE(IsEntityCollected(hot));
  animation->SetState(vpCAnimatingSpriteComponent::kCollected);
  EXPECT_TRUE(Collectable(hot)->Collect());
  Collectable(hot)->Uncollect();
  EXPECT_EQ(animation->GetState(), vpCAnimatingSpriteComponent::kNotStarted) << "plays again next time";
}

TEST_F(CollectableTest, AListItemIsTakenOnlyFromItsListAndPlaysTheFindSound) {
  m_strings.texts["HDN-key"] = "Old key";
  vpCHOGEntity* key = Make("HDN-key");
  auto* item = dynamic_cast<vpCCollectionListComponent*>(Collectable(key));
  ASSERT_NE(item, nullptr);
  EXPECT_FALSE(ClickEntity(key, nullptr, nullptr)) << "on no list";
  OneEntryList list;
  item->shoppingList = &list;
  list.entry = "Key";
  EXPECT_FALSE(ClickEntity(key, nullptr, nullptr)) << "the list shows another text";
  list.entry = "Old key";
  EXPECT_TRUE(ClickEntity(key, nullptr, nullptr));
  EXPECT_EQ(m_audio.played, (std::vector<std::string>{"audio/sfx/find.ogg"}));

  // The application settings name another sound.
  vpCHOGCore::AllowNewInstance();
  vpCHOGCore* core = vpCHOGCore::GetInstance();
  SetSetting(core->appSettings, "sfxCollectHOGList", "audio/sfx/chime.ogg");
  Collectable(key)->Uncollect();
  EXPECT_TRUE(ClickEntity(key, nullptr, nullptr));
  EXPECT_EQ(m_audio.played.back(), "audio/sfx/chime.ogg");
  delete core;
  vpCHOGCore::AllowNewInstance();
}

TEST_F(CollectableTest, AJournalTaskIsRecordedOnceAlsoWhenItIsAListItem) {
  TempUserFolder user{"journal-task"};
  vpNGlobals::profileManager = new vpCProfileManager;
  auto* player = new vpCUserSettings("");
  player->Open("user00");
  vpNGlobals::profileManager->ReplaceUserSettings(player);

  // A thing only to be found for the journal: its task is its only collectable.
  vpCHOGEntity* seal = Make("!seal");
  ASSERT_NE(dynamic_cast<vpCJournalTaskComponent*>(Collectable(seal)), nullptr);
  EXPECT_TRUE(ClickEntity(seal, nullptr, nullptr));
  EXPECT_TRUE(player->HasJournalTask("seal"));

  // A list item marked as a journal task: the list's collectable comes first, and the
  // find is recorded all the same, once however often the item is found again.
  m_strings.texts["HDN-key"] = "Brass key";
  vpCHOGEntity* key = Make("!ACT2-HDN-key");
  auto* item = dynamic_cast<vpCCollectionListComponent*>(Collectable(key));
  ASSERT_NE(item, nullptr);
  OneEntryList list;
  list.entry = "Brass key";
  item->shoppingList = &list;
  EXPECT_FALSE(player->HasJournalTask("HDN-key"));
  EXPECT_TRUE(ClickEntity(key, nullptr, nullptr));
  EXPECT_TRUE(player->HasJournalTask("HDN-key"));
  item->Uncollect();
  EXPECT_TRUE(ClickEntity(key, nullptr, nullptr));
  EXPECT_EQ(player->GetDataMap()->GetString("jrnTasks"), "seal HDN-key ");

  delete vpNGlobals::profileManager;
  vpNGlobals::profileManager = nullptr;
}

TEST_F(CollectableTest, AWebPageOpensOnlyAnHttpAddressFromTheSceneSettings) {
  struct Row {
    const char* url;
    bool opens;
  } rows[] = {
      {"https://example.org/pelmora", true},
      {"http://example.org", true},
      {"", false},
      {"file:///etc/passwd", false},
      {"calc.exe", false},
      {"https://", false},
      {"https://-x.org", false},
      {"https://a.org/ b", false},
      {"HTTPS://example.org", false},
      {"https://a.org/\";rm", false},
      {"javascript:alert(1)", false},
  };
  std::vector<std::string> messages;
  EngineLog::SetSink([&](const std::string& m) { messages.push_back(m); });
  for (const Row& row : rows) {
    m_platform.opened.clear();
    vpCHOGEntity* coin = Make("BNS-coin");
    auto* page = dynamic_cast<vpCWebPageComponent*>(coin->AddComponent(vpCWebPageComponent::StaticTypeID()));
    ASSERT_NE(page, nullptr);
    vpSettingsMap settings;
    SetSetting(&settings, "coin", row.url);
    page->InitLua(settings);
    vpCSpriteComponent* sprite = nullptr;
    GetComponent(coin, sprite);
    sprite->SetSprite(MakeSprite());
    EXPECT_TRUE(ClickEntity(coin, nullptr, nullptr)) << row.url;
    EXPECT_EQ(m_platform.opened.size(), row.opens ? 1u : 0u) << row.url;
  }
  EngineLog::SetSink(nullptr);
  EXPECT_EQ(messages.size(), 8u) << "each refused address is named, the empty one is not";
}

TEST_F(CollectableTest, ASavedRecordGivesNoWebPageNorItsAddress) {
  std::vector<std::string> messages;
  EngineLog::SetSink([&](const std::string& m) { messages.push_back(m); });
  const std::string page = std::to_string(vpCWebPageComponent::StaticTypeID()) + "\nhttps://example.org\n";
  // A coin that someone gave a web page in its saved record: the record is read, the page
  // left out, and the collect opens nothing.
  vpCHOGEntity* coin = Make("BNS-coin");
  EngineString text;
  SaveEntityRecord(text, coin);
  const std::string record = text.ToStd();
  EngineString edited((record.substr(0, record.rfind("*ENT*")) + page + "*ENT*\n").c_str());
  auto* restored = static_cast<vpCHOGEntity*>(vpNGlobals::entityFactory->CreateEmptyEntity());
  m_made.push_back(restored);
  LoadEntityComponents(edited, restored);
  EXPECT_EQ(restored->GetComponent(vpCWebPageComponent::StaticTypeID()), nullptr);
  EXPECT_EQ(GetEntityName(restored), "BNS-coin");
  vpCSpriteComponent* sprite = nullptr;
  ASSERT_TRUE(GetComponent(restored, sprite));
  sprite->SetSprite(MakeSprite());
  EXPECT_TRUE(ClickEntity(restored, nullptr, nullptr));
  EXPECT_TRUE(m_platform.opened.empty());
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0],
            "saved object \"BNS-coin\": its name gives it no vpCWebPageComponent; that part of its record is "
            "left out");

  // An object that holds a page from its scene keeps the scene's address: the saved line is
  // read past, never taken.
  vpCHOGEntity* held = Make("BNS-coin");
  auto* own = dynamic_cast<vpCWebPageComponent*>(held->AddComponent(vpCWebPageComponent::StaticTypeID()));
  ASSERT_NE(own, nullptr);
  own->url = "https://example.org/scene";
  EngineString section("https://example.org/saved\n");
  own->Load(section);
  EXPECT_TRUE(section.IsEmpty());
  EXPECT_EQ(own->url, "https://example.org/scene");
  EngineLog::SetSink(nullptr);
}

}  // namespace
