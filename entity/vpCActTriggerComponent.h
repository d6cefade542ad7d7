#pragma once
// Limits an entity to the acts its act list names ("-"-separated act numbers).

#include <cstdint>

#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpIComponent.h"
#include "platform/vpSettings.h"

class vpCActTriggerComponent : public vpIComponent {
  VP_COMPONENT_IDENTITY(vpCActTriggerComponent)
 public:
  explicit vpCActTriggerComponent(vpIEntity* owner);
  ~vpCActTriggerComponent() override;
  // The act list and a line feed.
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  // The copy keeps the act list.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  virtual void FillFromSettings(const vpSettingsMap& settings);
  // True when one "-"-separated part of the act list is the act's number.
  bool IsActiveInAct(uint32_t act) const;

  const EngineString& GetActList() const { return m_actList; }
  void SetActList(const EngineString& actList) { m_actList = actList; }

 private:
  EngineString m_actList;
};
