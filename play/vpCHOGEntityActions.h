#pragma once
// The small function objects the level logic applies to every entity of a layer: tests
// whether a layer still holds work, whether a sub-scene is worth entering, and actions
// that show or hide a layer, fix the drawing order, move positions to the background's
// origin, finish collect animations and write or set up entities. Each is applied with
// the layer walks of vpCEntityLayer; results stay in the object the walk was given.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "platform/vpSettings.h"

class vpCEntityLayer;
class vpCEntityManager;
class vpCGUI;
class vpCHOGEntity;
class vpCInventoryManager;
class vpCSpriteComponent;
class vpCSubSceneComponent;
class vpISprite;

class vpCHOGEntityActions {
 public:
  class Action {
   public:
    virtual ~Action() = default;
    virtual void operator()(vpCHOGEntity* entity) = 0;
  };
  // Gives the entity when it matches, else null.
  class Predicate {
   public:
    virtual ~Predicate() = default;
    virtual vpCHOGEntity* operator()(vpCHOGEntity* entity) = 0;
  };

  // The act filters: an act trigger whose text does not name the act excludes the
  // entity; the strict filter excludes one with an empty text as well.
  static bool PassesActFilter(const vpCHOGEntity* entity, uint32_t act);
  static bool PassesStrictActFilter(const vpCHOGEntity* entity, uint32_t act);

  // Work left: an uncollected collectable, an unsolved mini-game piece, or a collect
  // animation still running (with listOnly, list items only).
  class FncEntityNotCollected : public Predicate {
   public:
    FncEntityNotCollected(bool listOnly, uint32_t act) : m_listOnly(listOnly), m_act(act) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    bool m_listOnly;
    uint32_t m_act;
  };
  // An entity of the act with a collection-list part, collected or not.
  class FncEntityInShoppingList : public Predicate {
   public:
    explicit FncEntityInShoppingList(uint32_t act) : m_act(act) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    uint32_t m_act;
  };
  // Something the player can use now in the sub-scene (hint, navigation, a deeper active
  // sub-scene, or an uncollected item of an empty act trigger).
  class FncEntityUseable : public Predicate {
   public:
    FncEntityUseable(uint32_t key, uint32_t act, vpCEntityManager* manager)
        : m_key(key), m_act(act), m_manager(manager) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    uint32_t m_key;
    uint32_t m_act;
    vpCEntityManager* m_manager;
  };
  // An entity of the act with a mini-game piece.
  class FncEntityMiniGameComponent : public Predicate {
   public:
    explicit FncEntityMiniGameComponent(uint32_t act) : m_act(act) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    uint32_t m_act;
  };
  // Adds the keys of the active sub-scene entries to the list.
  class FncEntityActiveSubScenes : public Action {
   public:
    FncEntityActiveSubScenes(std::vector<uint32_t>* keys, vpCEntityManager* manager)
        : m_keys(keys), m_manager(manager) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    std::vector<uint32_t>* m_keys;
    vpCEntityManager* m_manager;
  };
  // A restored entity without a picture yet whose name matches. Exact names only, or the
  // fallback on the names' tails from their last "-" (only when both names have one).
  class FncSpriteLessEntGet : public Predicate {
   public:
    FncSpriteLessEntGet(const EngineString& name, bool exactOnly) : m_name(name), m_exactOnly(exactOnly) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    EngineString m_name;
    bool m_exactOnly;
  };
  // Shows the drawable parts of an entity that belongs to the layer and act.
  class FncSpriteComponentShow : public Action {
   public:
    FncSpriteComponentShow(uint32_t key, uint32_t act, vpCEntityManager* manager)
        : m_key(key), m_act(act), m_manager(manager) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    uint32_t m_key;
    uint32_t m_act;
    vpCEntityManager* m_manager;
  };
  class FncSpriteComponentHide : public Action {
   public:
    void operator()(vpCHOGEntity* entity) override;
  };
  // Attaches the drawable parts under the layer's root sprite.
  class FncDrawOrderSet : public Action {
   public:
    explicit FncDrawOrderSet(vpCEntityLayer* layer) : m_layer(layer) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCEntityLayer* m_layer;
  };
  // Puts the layer's background at its own origin and the rest relative to it; the main
  // layer's background sets the scene origin the later layers are placed from.
  class FncResetOriginToScreenCentre : public Action {
   public:
    FncResetOriginToScreenCentre(vpCEntityLayer* layer, vpCEntityLayer* mainLayer, vpPoint* sceneOrigin)
        : m_layer(layer), m_mainLayer(mainLayer), m_sceneOrigin(sceneOrigin) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCEntityLayer* m_layer;
    vpCEntityLayer* m_mainLayer;
    vpPoint* m_sceneOrigin;
    vpPoint m_origin;
  };
  // Finishes collect animations that have played: hides and collects the entity.
  class FncEffectComplete : public Action {
   public:
    FncEffectComplete(bool* done, vpCGUI* gui) : m_done(done), m_gui(gui) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    bool* m_done;
    vpCGUI* m_gui;
  };
  // Stops the sound animations ("ANM-sfx") of the scene.
  class FncEntityPauseSFXAnim : public Action {
   public:
    void operator()(vpCHOGEntity* entity) override;
  };
  class FncSubSceneComponentHintsSet : public Action {
   public:
    FncSubSceneComponentHintsSet(vpCEntityManager* manager, uint32_t key) : m_manager(manager), m_key(key) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCEntityManager* m_manager;
    uint32_t m_key;
  };
  // Marks the list entries of items collected before (a restored scene).
  class FncCollectionListComponentsLink : public Action {
   public:
    explicit FncCollectionListComponentsLink(vpCGUI* gui) : m_gui(gui) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCGUI* m_gui;
  };
  // Appends the entity's save record.
  class FncEnitySave : public Action {
   public:
    explicit FncEnitySave(EngineString* text) : m_text(text) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    EngineString* m_text;
  };
  // Every part's InitLua, then the act trigger the settings give the entity.
  class FncEnityInitLua : public Action {
   public:
    FncEnityInitLua(const vpSettingsMap* settings, uint32_t key) : m_settings(settings), m_key(key) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    const vpSettingsMap* m_settings;
    uint32_t m_key;
  };
  class FncEntityPostInit : public Action {
   public:
    void operator()(vpCHOGEntity* entity) override;
  };
  class FncEntityPostLoad : public Action {
   public:
    void operator()(vpCHOGEntity* entity) override;
  };
  // Hands list and bonus items of the act to the display's lists (an item of another act
  // is not listed, where it could not be found).
  class FncShoppingListFill : public Action {
   public:
    FncShoppingListFill(vpCGUI* gui, uint32_t act) : m_gui(gui), m_act(act) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCGUI* m_gui;
    uint32_t m_act;
  };
  // Gathers the entities out of play: of another act, or collected already.
  class FncOutOfPlayEntsGather {
   public:
    FncOutOfPlayEntsGather(std::vector<vpCHOGEntity*>* out, uint32_t act) : m_out(out), m_act(act) {}
    void operator()(vpCHOGEntity* entity);

   private:
    std::vector<vpCHOGEntity*>* m_out;
    uint32_t m_act;
  };
  // Entities that show one display text count as one thing to find.
  struct TextGroup {
    EngineString text;
    std::vector<vpCHOGEntity*> entities;
  };
  // Groups entities by the string-table text of their full name (the name itself without
  // one), in the order of first appearance.
  class FncDisplayTextGroup {
   public:
    explicit FncDisplayTextGroup(std::vector<TextGroup>* groups) : m_groups(groups) {}
    void operator()(vpCHOGEntity* entity);
    static EngineString TextOf(const vpCHOGEntity* entity);

   private:
    std::vector<TextGroup>* m_groups;
  };
  // Whether a sub-scene holds something the player can use now: an item of the act not
  // covered by a lock, a lock the player has a key for, a way further in, or a deeper
  // sub-scene that does.
  class FncSubSceneHasInvOrLockWeHaveKeyFor : public Predicate {
   public:
    // Y is a usable lock whose box holds X's.
    class FncObscuredByLock : public Predicate {
     public:
      FncObscuredByLock(vpCHOGEntity* covered, uint32_t act) : m_covered(covered), m_act(act) {}
      vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

     private:
      vpCHOGEntity* m_covered;
      uint32_t m_act;
    };
    // Y is an active entity (not a way into a sub-scene) lying inside X's box.
    class FncObscured : public Predicate {
     public:
      FncObscured(vpCHOGEntity* cover, uint32_t act) : m_cover(cover), m_act(act) {}
      vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

     private:
      vpCHOGEntity* m_cover;
      uint32_t m_act;
    };

    FncSubSceneHasInvOrLockWeHaveKeyFor(uint32_t act, vpCInventoryManager* inventory,
                                        vpCEntityManager* manager, vpCEntityLayer* layer,
                                        vpCSubSceneComponent* subScene)
        : m_act(act), m_inventory(inventory), m_manager(manager), m_layer(layer), m_subScene(subScene) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    uint32_t m_act;
    vpCInventoryManager* m_inventory;
    vpCEntityManager* m_manager;
    vpCEntityLayer* m_layer;
    vpCSubSceneComponent* m_subScene;
  };
  // Appends the uncollected hot entities (applied last entity first, so top-most first).
  class FncUncollectedHotEntsGatherFnc : public Action {
   public:
    explicit FncUncollectedHotEntsGatherFnc(std::vector<vpCHOGEntity*>* out) : m_out(out) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    std::vector<vpCHOGEntity*>* m_out;
  };
  // The held item tried on the locks of the layer, top-most first: the first lock it opens
  // is the result; a lock that refuses it, a hot entity covering a lock and whether a lock
  // took a key are reported through the slots.
  class FncKeyToLockCollisionFnc : public Predicate {
   public:
    FncKeyToLockCollisionFnc(bool* used, vpCHOGEntity** refused, vpCHOGEntity** coveringHot,
                             vpCInventoryManager* inventory, vpCEntityLayer* layer,
                             std::vector<vpCEntityLayer*> layers);
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    vpCInventoryManager* m_inventory;
    std::shared_ptr<vpISprite> m_heldSprite;
    vpCEntityLayer* m_layer;
    vpCHOGEntity** m_refused;
    vpCHOGEntity** m_coveringHot;
    bool* m_used;
    bool m_heldIsInstantTool = false;
    std::vector<vpCEntityLayer*> m_layers;
    std::vector<vpCHOGEntity*> m_hotEntities;
  };
  // The first mouse-over part that reports a hit at the point decides.
  class FncComponentMouseOver : public Predicate {
   public:
    FncComponentMouseOver(const vpPoint& point, std::shared_ptr<vpISprite> hitMask, vpCHOGEntity* skip)
        : m_point(point), m_hitMask(std::move(hitMask)), m_skip(skip) {}
    vpCHOGEntity* operator()(vpCHOGEntity* entity) override;

   private:
    vpPoint m_point;
    std::shared_ptr<vpISprite> m_hitMask;
    vpCHOGEntity* m_skip;
  };

  // ---- Locks and keys ----

  // Collects the entities whose names end in the award suffix ("-" + the award).
  class FncLockCollectEntityAward : public Action {
   public:
    FncLockCollectEntityAward(vpCInventoryManager* inventory, vpCGUI* gui, const EngineString& suffix)
        : m_inventory(inventory), m_gui(gui), m_suffix(suffix) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCInventoryManager* m_inventory;
    vpCGUI* m_gui;
    EngineString m_suffix;
  };
  // Tints the list entries of the items each lock of the layer keeps.
  class FncLockedItemsRecolour : public Action {
   public:
    class FncShoppingListItemsRecolour : public Action {
     public:
      FncShoppingListItemsRecolour(vpCGUI* gui, const EngineString& name, bool open)
          : m_gui(gui), m_name(name), m_open(open) {}
      void operator()(vpCHOGEntity* entity) override;

     private:
      vpCGUI* m_gui;
      EngineString m_name;
      bool m_open;
    };

    FncLockedItemsRecolour(vpCGUI* gui, vpCEntityLayer* layer) : m_gui(gui), m_layer(layer) {}
    void operator()(vpCHOGEntity* entity) override;

   private:
    vpCGUI* m_gui;
    vpCEntityLayer* m_layer;
  };
  // What a used key unlocks: locks mark the key used; entities whose name holds
  // "-<key>-" lose the marker, and are shown or hidden (only in the current layer, where
  // applyVisibility is set) by their "hidden" and "remain" flags the first time.
  class FncRevealLockedEntity : public Action {
   public:
    FncRevealLockedEntity(bool applyVisibility, vpCHOGEntity* key);
    void operator()(vpCHOGEntity* entity) override;

   private:
    bool m_applyVisibility;
    vpCHOGEntity* m_key;
    EngineString m_marker;
  };
  // Shows or hides the drawable parts of a revealed entity, last to first.
  static void ShowRevealedParts(vpCHOGEntity* entity, bool show, bool applyVisibility);
};
