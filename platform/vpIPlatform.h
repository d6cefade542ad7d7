/*
 * A pure interface of platform queries and hooks, with no state and no default answers. Everything
 * but the destructor is pure virtual, so an adapter has to implement each member, the reserved
 * ones included, before it can be instantiated.
 */
#pragma once
// The questions that differ between the machines the game runs on. One adapter per
// platform; the game reaches it through vpNGlobals::platform.
#include "engine/EngineString.h"

class TStringTable;

class vpIPlatform {
 public:
  virtual bool AllowsZoomToggle() = 0;
  virtual bool AllowsCameraDrag() = 0;
  virtual bool CanStart() = 0;
  virtual int ReservedQueryA() = 0;
  virtual int GetPlatformKind() = 0;
  virtual unsigned GetTimeMs() = 0;
  // Works in place: the value behind the pointer is both input and result, so a caller that still
  // needs the unadjusted coordinate has to keep a copy.
  virtual void AdjustLayoutCoordinate(int* coordinate) = 0;
  virtual int ReservedQueryB() = 0;
  virtual int ReservedQueryC() = 0;
  virtual void OpenUrl(const EngineString& url) = 0;
  virtual EngineString GetDefaultPlayerName(const EngineString& a, const EngineString& b) = 0;
  virtual EngineString GetInfoText() = 0;
  virtual int ReservedQueryD() = 0;
  virtual bool IsStorageReady() = 0;
  virtual int GetMinSavingMessageMs() = 0;
  virtual EngineString GetSavingMessageText() = 0;
  virtual bool AllowsClickToTake() = 0;
  virtual bool IsTouchInput() = 0;
  virtual bool NameEntryQuery() = 0;
  virtual bool ShowSplashAtStart() = 0;
  virtual void PreSplashUpdate() = 0;
  virtual bool IsReadyForSplash() = 0;
  virtual void SaveNotice(bool done) = 0;
  virtual void SeedRandomFromDateTime() = 0;
  virtual bool AfterDraw() = 0;
  virtual int MapValue(int v) = 0;
  virtual int ReservedQueryE() = 0;
  virtual TStringTable* GetStringTable() = 0;
  virtual void ReservedHookA(void* argument) = 0;
  // Virtual so that an adapter can be destroyed through a pointer to this interface.
  virtual ~vpIPlatform() {}
};
