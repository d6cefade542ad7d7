// The component model: type ids and their order, the factory's registry and the class
// interfaces, visits, lookups, flag lines, and the entity record reader's faults.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EntityTestSupport.h"
#include "core/vpStringHelpers.h"
#include "core/vpTypeId.h"
#include "engine/EngineLog.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/EntityNames.h"
#include "entity/EntityRecord.h"
#include "entity/vpCActTriggerComponent.h"
#include "entity/vpCAnimatingSpriteComponent.h"
#include "entity/vpCAttributeComponent.h"
#include "entity/vpCCollectableComponent.h"
#include "entity/vpCCollectionListComponent.h"
#include "entity/vpCCollectionTrailComponent.h"
#include "entity/vpCHOGEntity.h"
#include "entity/vpCJournalTaskComponent.h"
#include "entity/vpCNameComponent.h"
#include "entity/vpCNavigationComponent.h"
#include "entity/vpCParticleComponent.h"
#include "entity/vpCSpriteComponent.h"
#include "entity/vpCSubSceneComponent.h"
#include "entity/vpCTextComponent.h"
#include "entity/vpCWebPageComponent.h"
#include "entity/vpIBoomerangComponent.h"
#include "entity/vpISceneComponent.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "tests/support/GrowthRatio.h"

namespace {

enum Kind { kPlain, kMouseOver, kCollectable, kBoomerang, kSelectable, kScene };

struct ClassRow {
  const char* name;
  Kind kind;
};

// Ascending type id: the order of every visit.
const ClassRow kClasses[] = {
    {"vpCSubSceneComponent", kMouseOver},
    {"vpCHiddenComponent", kPlain},
    {"vpCInventoryComponent", kCollectable},
    {"vpCLockComponent", kCollectable},
    {"vpCJigsawComponent", kBoomerang},
    {"vpCNameComponent", kPlain},
    {"vpCInputBlockingComponent", kMouseOver},
    {"vpCTaskComponent", kPlain},
    {"vpCTutorialComponent", kCollectable},
    {"vpCAnimatingSpriteComponent", kScene},
    {"vpCJoinTheDotsComponent", kSelectable},
    {"vpCNavigationComponent", kMouseOver},
    {"vpCActTriggerComponent", kPlain},
    {"vpCAttributeComponent", kPlain},
    {"vpCBonusComponent", kPlain},
    {"vpCCollectionTrailComponent", kScene},
    {"vpCSpotTheDiffComponent", kSelectable},
    {"vpCMinigameSparkleComponent", kScene},
    {"vpCCollectableComponent", kCollectable},
    {"vpCHintComponent", kMouseOver},
    {"vpCParticleComponent", kScene},
    {"vpCSpriteComponent", kScene},
    {"vpCRouletteComponent", kCollectable},
    {"vpCCollectionListComponent", kCollectable},
    {"vpCFlipsawComponent", kSelectable},
    {"vpCHotComponent", kPlain},
    {"vpCRequiredComponent", kPlain},
    {"vpCInstantToolComponent", kCollectable},
    {"vpCTextComponent", kScene},
    {"vpCJournalTaskComponent", kCollectable},
    {"vpCRotateComponent", kSelectable},
    {"vpCRandomSelectionComponent", kPlain},
    {"vpCPairsComponent", kSelectable},
    {"vpCWebPageComponent", kPlain},
};

// Counts its live instances, so that a component dropped on the floor shows.
class CountedComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(CountedComponent)
 public:
  explicit CountedComponent(vpIEntity* owner) : vpIComponent(owner) { ++live; }
  ~CountedComponent() override { --live; }
  vpIComponent* Clone(vpIEntity* newOwner) const override { return new CountedComponent(newOwner); }
  // One line of its own, so that a dropped duplicate must still consume it.
  void Save(EngineString& text) override { text += "counted\n"; }
  void Load(EngineString& text) override { StrPopToken(text, "\n"); }
  static int live;
};
int CountedComponent::live = 0;

class CountingFactory : public vpCHOGComponentFactory {
 public:
  void RegisterComponents() override {
    vpCHOGComponentFactory::RegisterComponents();
    RegisterClass<CountedComponent>();
  }
};

class EntityModelTest : public EntityTest {
 protected:
  void SetUp() override {
    EntityTest::SetUp();
    delete vpNGlobals::componentFactory;
    vpNGlobals::componentFactory = new CountingFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    CountedComponent::live = 0;
  }
};

}  // namespace

TEST_F(EntityModelTest, TypeIdsAreTheNameHashesInTheTableOrder) {
  // A few values pinned by saved scenes.
  EXPECT_EQ(vpCSubSceneComponent::StaticTypeID(), 1354233u);
  EXPECT_EQ(vpCNameComponent::StaticTypeID(), 741013346u);
  EXPECT_EQ(vpCAttributeComponent::StaticTypeID(), 1747179093u);
  EXPECT_EQ(vpCSpriteComponent::StaticTypeID(), 2645214424u);
  EXPECT_EQ(vpCWebPageComponent::StaticTypeID(), 3962113116u);

  // The registry is exactly the 34 classes, and in ascending type id they come in the
  // table's order, each made with its own name, id and interface.
  std::vector<uint32_t> registered;
  for (const auto& entry : vpNGlobals::componentFactory->GetRegistry()) {
    if (entry.first != CountedComponent::StaticTypeID()) registered.push_back(entry.first);
  }
  ASSERT_EQ(registered.size(), std::size(kClasses));
  vpCHOGEntity owner;
  for (size_t i = 0; i < registered.size(); ++i) {
    const ClassRow& row = kClasses[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(registered[i], TypeIdHash(row.name));
    vpIComponent* component = vpNGlobals::componentFactory->Create(&owner, registered[i]);
    ASSERT_NE(component, nullptr);
    EXPECT_EQ(component->GetClassName(), EngineString(row.name));
    EXPECT_EQ(component->GetTypeID(), registered[i]);
    EXPECT_EQ(component->GetOwner(), &owner);
    const bool mouseOver = dynamic_cast<vpIMouseOverComponent*>(component) != nullptr;
    const bool collectable = dynamic_cast<vpCCollectableComponent*>(component) != nullptr;
    const bool boomerang = dynamic_cast<vpIBoomerangComponent*>(component) != nullptr;
    const bool selectable = dynamic_cast<vpISelectableMiniGameComponent*>(component) != nullptr;
    const bool scene = dynamic_cast<vpISceneComponent*>(component) != nullptr;
    EXPECT_EQ(mouseOver, row.kind == kMouseOver || row.kind == kCollectable || row.kind == kBoomerang ||
                             row.kind == kSelectable);
    EXPECT_EQ(collectable, row.kind == kCollectable);
    EXPECT_EQ(boomerang, row.kind == kBoomerang || row.kind == kSelectable);
    EXPECT_EQ(selectable, row.kind == kSelectable);
    EXPECT_EQ(scene, row.kind == kScene);
    // A clone is a fresh component of the same class for the new owner.
    vpCHOGEntity other;
    vpIComponent* copy = component->Clone(&other);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTypeID(), registered[i]);
    EXPECT_EQ(copy->GetOwner(), &other);
    delete copy;
    delete component;
  }
  for (size_t i = 1; i < std::size(kClasses); ++i)
    EXPECT_LT(TypeIdHash(kClasses[i - 1].name), TypeIdHash(kClasses[i].name)) << kClasses[i].name;
  EXPECT_EQ(vpNGlobals::componentFactory->Create(&owner, 12345u), nullptr);

  // A second registration under a taken type id leaves the first creator in place.
  struct Reregistering : vpCHOGComponentFactory {
    void RegisterComponents() override {
      vpCHOGComponentFactory::RegisterComponents();
      Register(vpCNameComponent::StaticTypeID(),
               [](vpIEntity* owner) -> vpIComponent* { return new CountedComponent(owner); });
    }
  } reregistering;
  reregistering.RegisterComponents();
  vpIComponent* name = reregistering.Create(&owner, vpCNameComponent::StaticTypeID());
  EXPECT_NE(dynamic_cast<vpCNameComponent*>(name), nullptr);
  EXPECT_EQ(CountedComponent::live, 0);
  delete name;
}

TEST_F(EntityModelTest, VisitsGoInAscendingTypeIdWhateverTheAddingOrder) {
  vpCHOGEntity entity;
  for (uint32_t id : {vpCWebPageComponent::StaticTypeID(), vpCSpriteComponent::StaticTypeID(),
                      vpCAttributeComponent::StaticTypeID(), vpCNameComponent::StaticTypeID(),
                      vpCSubSceneComponent::StaticTypeID()})
    ASSERT_NE(entity.AddComponent(id), nullptr);

  struct Recorder : vpIEntity::FncForEachComponent {
    void operator()(uint32_t typeId, vpIComponent* component) override {
      ids.push_back(typeId);
      names.push_back(component->GetClassName().ToStd());
    }
    std::vector<uint32_t> ids;
    std::vector<std::string> names;
  } recorder;
  entity.ForEachComponent(recorder);
  EXPECT_EQ(recorder.names,
            (std::vector<std::string>{"vpCSubSceneComponent", "vpCNameComponent", "vpCAttributeComponent",
                                      "vpCSpriteComponent", "vpCWebPageComponent"}));

  // Typed lookups follow the same order; a missing type leaves the caller's pointer.
  vpCCollectableComponent* collectable = reinterpret_cast<vpCCollectableComponent*>(&recorder);
  EXPECT_FALSE(GetComponent(&entity, collectable));
  EXPECT_EQ(collectable, reinterpret_cast<vpCCollectableComponent*>(&recorder));
  vpCNameComponent* name = nullptr;
  EXPECT_TRUE(GetComponent(&entity, name));
  EXPECT_EQ(name, entity.GetComponent(vpCNameComponent::StaticTypeID()));
  EXPECT_EQ(GetFirstComponentImplementing<vpIMouseOverComponent>(&entity),
            entity.GetComponent(vpCSubSceneComponent::StaticTypeID()));
  EXPECT_FALSE(EntityHasComponentImplementing<vpCCollectableComponent>(&entity));
  auto scene = GetComponentsImplementingInterface<vpISceneComponent>(&entity);
  ASSERT_EQ(scene.size(), 1u);
  EXPECT_EQ(scene[0], entity.GetComponent(vpCSpriteComponent::StaticTypeID()));

  vpCHOGEntity empty;
  EngineString text;
  SaveEntityRecord(text, &empty);
  EXPECT_EQ(text, "*ENT*\n");
  EXPECT_EQ(empty.GetComponent(vpCNameComponent::StaticTypeID()), nullptr);
}

TEST(ComponentLinesTest, FlagLinesReadTrueOnlyForOne) {
  struct Row {
    const char* text;
    bool value;
    const char* rest;
  };
  const Row rows[] = {{"1\nx", true, "x"},
                      {"0\nx", false, "x"},
                      {"2\n", false, ""},
                      {"\n1\n", false, "1\n"},
                      {"1", true, ""}};
  for (const Row& row : rows) {
    EngineString text(row.text);
    bool value = !row.value;
    LoadBoolLine(text, value);
    EXPECT_EQ(value, row.value) << row.text;
    EXPECT_EQ(text, row.rest) << row.text;
  }
  EngineString text;
  SaveBoolLine(text, true);
  SaveBoolLine(text, false);
  EXPECT_EQ(text, "1\n0\n");
}

TEST_F(EntityModelTest, AnUnknownSectionIsSkippedAndTheRestOfTheRecordStillReads) {
  // 12345 names no component class; its two lines must not be read as the next section.
  EngineString text(
      "741013346\nINV-key,INV-key\n"
      "12345\n1747179093x\n99\n"
      "1747179093\nfolder\nscenes/demo/\nstrEnd\nhidden\n1\nboolEnd\n"
      "*ENT*\nnext record\n");
  vpCHOGEntity entity;
  LoadEntityComponents(text, &entity);
  EXPECT_EQ(text, "next record\n");
  EXPECT_EQ(GetEntityName(&entity), "INV-key");
  EXPECT_EQ(GetEntityShortName(&entity), "key");
  vpCAttributeComponent* attributes = nullptr;
  ASSERT_TRUE(GetComponent(&entity, attributes));
  EXPECT_TRUE(attributes->GetBool("hidden"));
  EXPECT_EQ(GetEntityFolder(&entity), "scenes/demo/");
  EXPECT_EQ(entity.GetComponents().size(), 2u);
}

TEST_F(EntityModelTest, WhatARecordSavesReadsBackToTheSameText) {
  // Numbers read off a damaged line and saved again are lines that look like type ids; read
  // again, they are the component's, not sections of their own.
  const uint32_t subScene = vpCSubSceneComponent::StaticTypeID();
  const uint32_t animation = vpCAnimatingSpriteComponent::StaticTypeID();
  const std::string records[] = {
      std::to_string(subScene) + "\n741013346x\n741013346\nSUB1-door,SUB1-door\n",
      std::to_string(animation) + "\n2645214424 \n1\n0\nbird.xml\n741013346\nANM-bird,ANM-bird\n",
  };
  for (const std::string& record : records) {
    vpCHOGEntity first;
    EngineString text(record + "*ENT*\n");
    LoadEntityComponents(text, &first);
    EngineString once;
    SaveEntityRecord(once, &first);
    vpCHOGEntity second;
    EngineString again = once;
    LoadEntityComponents(again, &second);
    EngineString twice;
    SaveEntityRecord(twice, &second);
    EXPECT_EQ(twice, once) << record;
    EXPECT_EQ(second.GetComponents().size(), first.GetComponents().size()) << record;
  }
}

TEST_F(EntityModelTest, APartOutOfOrderEndsTheRecord) {
  // After the name and the attributes, the name again: the record was not written so, and
  // nothing after that part is read.
  const uint32_t sprite = vpCSpriteComponent::StaticTypeID();
  EngineString text(
      EngineString::Format("741013346\nlamp,lamp\n1747179093\nstrEnd\nboolEnd\n741013346\n"
                           "vase,vase\n%u\n4,5\n*ENT*\nnext\n",
                           sprite));
  std::vector<std::string> messages;
  EngineLog::SetSink([&](const std::string& m) { messages.push_back(m); });
  vpCHOGEntity entity;
  LoadEntityComponents(text, &entity);
  EngineLog::SetSink(nullptr);
  EXPECT_EQ(text, "next\n");
  EXPECT_EQ(GetEntityName(&entity), "lamp");
  EXPECT_EQ(entity.GetComponents().size(), 2u);
  EXPECT_EQ(entity.GetComponent(sprite), nullptr);
  EXPECT_EQ(
      messages,
      (std::vector<std::string>{
          "saved record: a part out of order (type id 741013346); the rest of the record is left out"}));
}

TEST_F(EntityModelTest, ARecordGivesItsObjectOnlyWhatItsNameGives) {
  struct Row {
    const char* name;
    uint32_t typeId;
    bool kept;
  } rows[] = {
      {"TXT-letter", vpCTextComponent::StaticTypeID(), true},
      {"lamp", vpCTextComponent::StaticTypeID(), false},
      {"NAVN-hall", vpCNavigationComponent::StaticTypeID(), true},
      {"HDN-apple", vpCNavigationComponent::StaticTypeID(), false},
      {"SUB1-door", vpCSubSceneComponent::StaticTypeID(), true},
      {"INV-key", vpCSubSceneComponent::StaticTypeID(), false},
      {"BNS-coin", vpCWebPageComponent::StaticTypeID(), false},
      // What the scene's set-up gives any object: act limits, journal tasks, animations,
      // particle effects, the list's parts.
      {"lamp", vpCActTriggerComponent::StaticTypeID(), true},
      {"lamp", vpCJournalTaskComponent::StaticTypeID(), true},
      {"lamp", vpCAnimatingSpriteComponent::StaticTypeID(), true},
      {"lamp", vpCParticleComponent::StaticTypeID(), true},
      {"PCK-rose", vpCCollectionListComponent::StaticTypeID(), true},
      {"PCK-rose", vpCCollectionTrailComponent::StaticTypeID(), true},
  };
  std::vector<std::string> messages;
  EngineLog::SetSink([&](const std::string& m) { messages.push_back(m); });
  for (const Row& row : rows) {
    messages.clear();
    // In ascending type id, as the writer puts them: before the name's section or after it.
    const std::string name = std::string("741013346\n") + row.name + "," + row.name + "\n";
    vpCHOGEntity made;
    std::unique_ptr<vpIComponent> part(vpNGlobals::componentFactory->Create(&made, row.typeId));
    EngineString lines;
    part->Save(lines);
    const std::string section = std::to_string(row.typeId) + "\n" + lines.ToStd();
    EngineString text((row.typeId < 741013346u ? section + name : name + section) + "*ENT*\n");
    vpCHOGEntity entity;
    LoadEntityComponents(text, &entity);
    EXPECT_EQ(entity.GetComponent(row.typeId) != nullptr, row.kept) << row.name << " " << row.typeId;
    EXPECT_EQ(GetEntityName(&entity), row.name);
    EXPECT_EQ(messages.size(), row.kept ? 0u : 1u) << row.name;
  }
  // Renamed in play, an object keeps what the name the scene gave it gives.
  EngineString renamed(EngineString::Format("741013346\nnote,TXT-letter\n%u\ngui/a.txt\npanel\n*ENT*\n",
                                            vpCTextComponent::StaticTypeID()));
  vpCHOGEntity entity;
  LoadEntityComponents(renamed, &entity);
  EXPECT_NE(entity.GetComponent(vpCTextComponent::StaticTypeID()), nullptr);
  EngineLog::SetSink(nullptr);
}

TEST_F(EntityModelTest, OneRecordIsReadInLinearTime) {
  EngineLog::SetSink([](const std::string&) {});
  // A record holding n attributes of each kind, and one holding n repeated sections with a
  // character beyond ASCII in it.
  std::string text;
  vpCHOGEntity* entity = nullptr;
  const double attributes = GrowthRatio(
      [&](int n) {
        text = "741013346\nlamp,lamp\n1747179093\n";
        for (int i = 0; i < n; ++i) text += "key" + std::to_string(i) + "\nvalue\n";
        text += "strEnd\n";
        for (int i = 0; i < n; ++i) text += "flag" + std::to_string(i) + "\n1\n";
        text += "boolEnd\n*ENT*\n";
        delete entity;
        entity = new vpCHOGEntity();
      },
      [&](int) {
        EngineString record(text);
        LoadEntityComponents(record, entity);
      });
  EXPECT_LT(attributes, kLinearGrowth);
  vpCAttributeComponent* read = nullptr;
  ASSERT_TRUE(GetComponent(entity, read));
  EXPECT_EQ(read->GetString("key7999"), "value");
  EXPECT_TRUE(read->GetBool("flag7999"));
  const double repeated = GrowthRatio(
      [&](int n) {
        text = "741013346\nl\xc3\xa9mpe,lampe\n";
        for (int i = 0; i < n; ++i) text += "2645214424\n" + std::to_string(i) + ",7\n";
        text += "*ENT*\n";
        delete entity;
        entity = new vpCHOGEntity();
      },
      [&](int) {
        EngineString record(text);
        LoadEntityComponents(record, entity);
      });
  EXPECT_LT(repeated, kLinearGrowth);
  EXPECT_EQ(GetEntityName(entity), "l\xc3\xa9mpe");
  delete entity;
  EngineLog::SetSink(nullptr);
}

TEST_F(EntityModelTest, ARecordWhoseLastLineEndWasLostStillEndsAtItsMarker) {
  // Read as an attribute flag, the marker would be saved as a line of the record, and the
  // next load would cut the record there.
  EngineString text("1747179093\nfolder\nscenes/demo/\nstrEnd\nhidden\n1\n*ENT*");
  vpCHOGEntity entity;
  LoadEntityComponents(text, &entity);
  vpCAttributeComponent* attributes = nullptr;
  ASSERT_TRUE(GetComponent(&entity, attributes));
  EXPECT_TRUE(attributes->GetBool("hidden"));
  EngineString saved;
  SaveEntityRecord(saved, &entity);
  EXPECT_EQ(saved, "1747179093\nfolder\nscenes/demo/\nstrEnd\nhidden\n1\nboolEnd\n*ENT*\n");
}

TEST_F(EntityModelTest, TheMarkerEndsARecordOnlyAsAWholeLine) {
  // A line that merely ends in the marker (a name from a scene, say) is the component's:
  // cut there, the record would lose its rest and the next record would start in it.
  vpCHOGEntity entity;
  vpCAttributeComponent* attributes =
      static_cast<vpCAttributeComponent*>(entity.AddComponent(vpCAttributeComponent::StaticTypeID()));
  attributes->AddString("note", "see *ENT*");
  attributes->AddBool("odd*ENT*", true);
  EngineString saved;
  SaveEntityRecord(saved, &entity);
  SaveEntityRecord(saved, nullptr);
  std::vector<EngineString> notes;
  ForEachEntityRecord(saved, [&notes](EngineString& record) {
    vpCHOGEntity loaded;
    LoadEntityComponents(record, &loaded);
    vpCAttributeComponent* read = nullptr;
    notes.push_back(GetComponent(&loaded, read) ? read->GetString("note") : EngineString("none"));
    if (read) {
      EXPECT_TRUE(read->GetBool("odd*ENT*"));
    }
  });
  EXPECT_EQ(notes, (std::vector<EngineString>{"see *ENT*", "none"}));
  EngineString popped = saved;
  vpCHOGEntity first;
  LoadEntityComponents(popped, &first);
  EXPECT_EQ(popped, "*ENT*\n");
}

TEST_F(EntityModelTest, ManyRecordsAreFoundInOnePassAsPoppingWouldFindThem) {
  // A scene state or an inventory list of many records: popping each record off the front
  // copied the rest of the text every time.
  EngineString text;
  for (int i = 0; i < 20000; ++i) text += EngineString::Format("741013346\nitem%d,item%d\n*ENT*\n", i, i);
  std::vector<EngineString> names;
  ForEachEntityRecord(text, [&names](EngineString& record) {
    vpCHOGEntity entity;
    LoadEntityComponents(record, &entity);
    EXPECT_TRUE(record.IsEmpty());
    names.push_back(GetEntityName(&entity));
  });
  ASSERT_EQ(names.size(), 20000u);
  EXPECT_EQ(names[17], "item17");
  EXPECT_EQ(names.back(), "item19999");
}

TEST_F(EntityModelTest, ADuplicateComponentIsNeverLeaked) {
  const uint32_t counted = CountedComponent::StaticTypeID();
  {
    vpCHOGEntity entity;
    vpIComponent* first = entity.AddComponent(counted);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(entity.AddComponent(counted), first);
    EXPECT_EQ(CountedComponent::live, 1);

    EXPECT_EQ(entity.InsertComponent(counted, new CountedComponent(&entity)), first);
    EXPECT_EQ(CountedComponent::live, 1);

    // A record that repeats the section: the second copy is read and dropped, and the
    // record's later sections still land where they belong.
    EngineString text = EngineString::Format("%u\ncounted\n%u\ncounted\n*ENT*\n", counted, counted);
    LoadEntityComponents(text, &entity);
    EXPECT_EQ(CountedComponent::live, 1);
    EXPECT_TRUE(text.IsEmpty());

    // Cloning into an entity that holds the type keeps the one it has.
    vpCHOGEntity target;
    vpIComponent* kept = target.AddComponent(counted);
    vpIEntity::FncComponentClone clone(&target);
    entity.ForEachComponent(clone);
    EXPECT_EQ(target.GetComponent(counted), kept);
    EXPECT_EQ(CountedComponent::live, 2);

    // Every entity made by name gets the three standard parts exactly once.
    vpIEntity* made = vpNGlobals::entityFactory->CreateEntityWithComponents(
        {counted, vpCNameComponent::StaticTypeID(), counted});
    EXPECT_EQ(CountedComponent::live, 3);
    EXPECT_EQ(made->GetComponents().size(), 4u);
    delete made;
  }
  EXPECT_EQ(CountedComponent::live, 0);
}
