#pragma once
// The window element factory of this game: the framework's element types only; its game
// registration hook adds nothing.
#include "gui/vpCWindowElementFactory.h"

class CGameSpecificWindowElementFactory : public vpCWindowElementFactory {
 public:
  ~CGameSpecificWindowElementFactory() override = default;
  void RegisterGameElementTypes() override {}
};
