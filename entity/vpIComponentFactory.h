#pragma once
// Makes components by type id.
#include <cstdint>
#include <map>

class vpIComponent;
class vpIEntity;

class vpIComponentFactory {
 public:
  // Makes a component of its class, in its initial state, for the owner.
  using Creator = vpIComponent* (*)(vpIEntity* owner);

  vpIComponentFactory() = default;
  vpIComponentFactory(const vpIComponentFactory&) = delete;
  vpIComponentFactory& operator=(const vpIComponentFactory&) = delete;
  virtual ~vpIComponentFactory();
  virtual void RegisterComponents();

  // Null when nothing is registered under the type id. The caller owns the result.
  vpIComponent* Create(vpIEntity* owner, uint32_t typeId) const;
  bool IsRegistered(uint32_t typeId) const { return m_registry.count(typeId) != 0; }
  const std::map<uint32_t, Creator>& GetRegistry() const { return m_registry; }

 protected:
  // A type id registered a second time keeps its first creator.
  void Register(uint32_t typeId, Creator creator);
  template <class T>
  void RegisterClass() {
    Register(T::StaticTypeID(), [](vpIEntity* owner) -> vpIComponent* { return new T(owner); });
  }

 private:
  std::map<uint32_t, Creator> m_registry;
};
