#pragma once
// An entity is a set of components, at most one per type id, kept in ascending unsigned
// type-id order; every visit reaches the components in that order. The entity owns them.
#include <cstdint>
#include <map>

#include "engine/EngineString.h"
#include "platform/vpSettings.h"

class vpIComponent;

class vpIEntity {
 public:
  using ComponentMap = std::map<uint32_t, vpIComponent*>;

  // Applied to one element of the component map.
  class FncForEachComponent {
   public:
    virtual ~FncForEachComponent() = default;
    virtual void operator()(uint32_t typeId, vpIComponent* component) = 0;
  };
  class FncComponentInitLua : public FncForEachComponent {
   public:
    explicit FncComponentInitLua(const vpSettingsMap& settings) : m_settings(settings) {}
    void operator()(uint32_t typeId, vpIComponent* component) override;

   private:
    const vpSettingsMap& m_settings;
  };
  class FncComponentInit : public FncForEachComponent {
   public:
    void operator()(uint32_t typeId, vpIComponent* component) override;
  };
  class FncComponentPostInit : public FncForEachComponent {
   public:
    void operator()(uint32_t typeId, vpIComponent* component) override;
  };
  // Appends the type-id line, then the component's own lines.
  class FncComponentSave : public FncForEachComponent {
   public:
    explicit FncComponentSave(EngineString& text) : m_text(text) {}
    void operator()(uint32_t typeId, vpIComponent* component) override;

   private:
    EngineString& m_text;
  };
  class FncComponentPostLoad : public FncForEachComponent {
   public:
    void operator()(uint32_t typeId, vpIComponent* component) override;
  };
  class FncComponentUpdate : public FncForEachComponent {
   public:
    explicit FncComponentUpdate(uint32_t elapsedMs) : m_elapsedMs(elapsedMs) {}
    void operator()(uint32_t typeId, vpIComponent* component) override;

   private:
    uint32_t m_elapsedMs;
  };
  // Clones each component into the new entity; a type the new entity holds is kept.
  class FncComponentClone : public FncForEachComponent {
   public:
    explicit FncComponentClone(vpIEntity* newEntity) : m_newEntity(newEntity) {}
    void operator()(uint32_t typeId, vpIComponent* component) override;

   private:
    vpIEntity* m_newEntity;
  };

  vpIEntity() = default;
  vpIEntity(const vpIEntity&) = delete;
  vpIEntity& operator=(const vpIEntity&) = delete;
  virtual ~vpIEntity();

  // Creates the component of that type through the component factory and inserts it.
  // A type the entity already holds gives the existing component and creates nothing;
  // an unknown type gives null.
  vpIComponent* AddComponent(uint32_t typeId);
  vpIComponent* GetComponent(uint32_t typeId) const;
  // Takes ownership of the component. When the type id is taken already, the existing
  // component stays and the new one is deleted. Gives the component held under the id.
  vpIComponent* InsertComponent(uint32_t typeId, vpIComponent* component);
  // Takes the component of that type out of the map and deletes it.
  void RemoveComponent(uint32_t typeId);

  const ComponentMap& GetComponents() const { return m_components; }
  // Walks the map in place, in ascending type id.
  void ForEachComponent(FncForEachComponent& fnc);

 private:
  ComponentMap m_components;
};
