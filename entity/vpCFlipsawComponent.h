#pragma once
// A tile of the flipsaw puzzle: the picture's tiles are shuffled by swapping places; the
// player selects a tile and then another, and the two exchange places (only neighbours,
// when the scene asks for it). A tile away from home is tinted; one that arrives home
// shows untinted (or hides), plays a sound and sparkles.
#include <vector>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISelectableMiniGameComponent.h"
#include "platform/vpSettings.h"

class vpCFlipsawComponent : public vpISelectableMiniGameComponent {
  VP_COMPONENT_IDENTITY(vpCFlipsawComponent)
 public:
  // One shuffle pass: the tiles paired so far, and those still free to pair.
  struct ShuffleState {
    std::vector<vpIEntity*> done;
    std::vector<vpIEntity*> free;
  };

  // The chosen tile's tint: the gold of the menus.
  static constexpr float kChosenRed = 1.0f, kChosenGreen = 0.78f, kChosenBlue = 0.32f;

  explicit vpCFlipsawComponent(vpIEntity* owner);
  ~vpCFlipsawComponent() override;
  void InitLua(const vpSettingsMap& settings) override;
  // "true|false,true|false,tint," then the home lines on the same line.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  vpIComponent* Clone(vpIEntity* newOwner) const override;
  bool IsSolved() override;
  void Solve() override;
  // Nothing: the mini-game logic shuffles the tiles instead.
  void Reset() override;
  bool CanSelect() override;
  void Activate() override;
  bool Select(const vpPieceGroups& groups, vpIEntity* selected, int distanceX, int distanceY) override;
  void OnSelectRefused(const vpPieceGroups& groups, vpIEntity* selected, int distanceX,
                       int distanceY) override;

  bool IsNeighbour(const vpIEntity* other) const;
  static void ShuffleTile(ShuffleState& state, vpIEntity* tile);
  // The two tiles exchange their stored positions; with the check, each is refreshed with
  // sound.
  static void ExchangeTiles(vpIEntity* a, vpIEntity* b, bool check);
  void Refresh(bool sound);
  void SetTint(float red, float green, float blue, float alpha);

  bool hideWhenHome = false;
  bool adjacentFlip = false;
  EngineString wrongColTint;
};
