#pragma once
// Makes test logics by class name. Test classes register themselves here with their
// class name; an unknown name gives no test.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/EngineString.h"

class vpITestLogic;

class vpCTestLogicFactory {
 public:
  using Creator = std::function<std::shared_ptr<vpITestLogic>()>;

  virtual ~vpCTestLogicFactory() = default;

  // The first registration under a name or id stays; a later one is dropped.
  void Register(const EngineString& className, Creator creator);
  std::shared_ptr<vpITestLogic> CreateByName(const EngineString& className) const;
  std::shared_ptr<vpITestLogic> CreateById(uint32_t typeId) const;
  bool IsRegistered(const EngineString& className) const { return m_names.count(className) != 0; }

 private:
  std::map<uint32_t, Creator> m_creators;
  std::map<EngineString, uint32_t> m_names;
};
