#pragma once
// What the pieces of a mini-game need of the scene's mini-game logic: its piece groups,
// its selected entity and its two distance values. The logic of the current scene
// registers itself here, so the pieces' shared click reaches it without knowing its class.
#include "entity/vpISelectableMiniGameComponent.h"

class vpIEntity;

class vpIMiniGameBoard {
 public:
  virtual ~vpIMiniGameBoard();

  virtual const vpPieceGroups& GetPieceGroups() const = 0;
  virtual vpIEntity* GetSelectedEntity() const = 0;
  virtual void SetSelectedEntity(vpIEntity* entity) = 0;
  virtual int GetDistanceX() const = 0;
  virtual int GetDistanceY() const = 0;

  // The board of the current scene, null without one.
  static vpIMiniGameBoard* Current() { return s_current; }
  static void SetCurrent(vpIMiniGameBoard* board) { s_current = board; }

 private:
  static vpIMiniGameBoard* s_current;
};
