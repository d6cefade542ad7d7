#pragma once
// Base of every component. A component belongs to one entity, which owns it; all the
// behaviour of a scene object lives in its components.
#include <cstdint>

#include "engine/EngineString.h"
#include "platform/vpSettings.h"

class vpIEntity;

class vpIComponent {
 public:
  explicit vpIComponent(vpIEntity* owner) : m_owner(owner) {}
  vpIComponent(const vpIComponent&) = delete;
  vpIComponent& operator=(const vpIComponent&) = delete;
  virtual ~vpIComponent();

  // The scene's settings map, key to value.
  virtual void InitLua(const vpSettingsMap& settings);
  virtual void Init();
  virtual void PostInit();
  // Appends this component's lines to the save text.
  virtual void Save(EngineString& text);
  // Consumes this component's lines from the front of the text.
  virtual void Load(EngineString& text);
  virtual void PostLoad();
  virtual void Update(uint32_t elapsedMs);
  virtual bool OnClick();
  // A new component of the same class for another entity.
  virtual vpIComponent* Clone(vpIEntity* newOwner) const = 0;
  virtual uint32_t GetTypeID() const = 0;
  virtual EngineString GetClassName() const = 0;

  vpIEntity* GetOwner() const { return m_owner; }

 private:
  vpIEntity* const m_owner;
};
