/*
 * Builds operators by name in two lookups: the name leads to a type id, and the type id to a
 * creator function. CreateParticleOperatorFactory fills both maps, giving each operator class its
 * own instance of Make. The caller of Create owns the result; the factory keeps no hold on it.
 */
#include "effects/vpCParticleOperatorFactory.h"

#include "core/vpNGlobals.h"
#include "effects/vpCOperatorAdd.h"
#include "effects/vpCOperatorAge.h"
#include "effects/vpCOperatorDivide.h"
#include "effects/vpCOperatorExpire.h"
#include "effects/vpCOperatorFade.h"
#include "effects/vpCOperatorGreater.h"
#include "effects/vpCOperatorModify.h"
#include "effects/vpCOperatorMultiply.h"
#include "effects/vpCOperatorParticleCreate.h"
#include "effects/vpCOperatorRange.h"
#include "effects/vpCOperatorRotation.h"
#include "effects/vpCOperatorSubtract.h"
#include "effects/vpCOperatorTimeScale.h"
#include "effects/vpCOperatorValue.h"

namespace {

// The unused system parameter gives each instance the Creator signature, so that they all fit one
// function pointer type.
template <typename T>
std::unique_ptr<vpCOperator> Make(const EngineString& name, vpCNativeParticleSystem*) {
  return std::make_unique<T>(name);
}

// This constructor also needs the system. The operator keeps it as a raw pointer, so a system that
// is given must outlive the operator's evaluations.
template <>
std::unique_ptr<vpCOperator> Make<vpCOperatorParticleCreate>(const EngineString& name,
                                                             vpCNativeParticleSystem* system) {
  return std::make_unique<vpCOperatorParticleCreate>(name, system);
}

}  // namespace

vpCParticleOperatorFactory::~vpCParticleOperatorFactory() = default;

// A name or type id registered again replaces its earlier entry. Two names may share a type id,
// but both then get the creator registered last for it.
void vpCParticleOperatorFactory::Register(const EngineString& name, uint32_t typeId, Creator creator) {
  creators[typeId] = creator;
  names[name] = typeId;
}

std::unique_ptr<vpCOperator> vpCParticleOperatorFactory::Create(const EngineString& name,
                                                                vpCNativeParticleSystem* system) const {
  auto id = names.find(name);
  // An unknown name and a missing or null creator both end in null, which callers must expect.
  if (id == names.end()) return nullptr;
  auto creator = creators.find(id->second);
  // The name is also passed to the constructor, which hashes it into the operator's id.
  return creator != creators.end() && creator->second ? creator->second(name, system) : nullptr;
}

// Can be called again: the old factory is deleted first, so pointers to it kept elsewhere become
// invalid. On the first call the global is null, and deleting null does nothing.
void CreateParticleOperatorFactory() {
  delete vpNGlobals::particleOperatorFactory;
  auto* factory = new vpCParticleOperatorFactory;
  vpNGlobals::particleOperatorFactory = factory;
  // Type ids are hashes of the class names, not of the names registered here. They must differ
  // between classes, or a later registration would take over an earlier one's creator.
  factory->Register("val", vpCOperatorValue::StaticTypeID(), &Make<vpCOperatorValue>);
  factory->Register("fTimeScale", vpCOperatorTimeScale::StaticTypeID(), &Make<vpCOperatorTimeScale>);
  factory->Register("-", vpCOperatorSubtract::StaticTypeID(), &Make<vpCOperatorSubtract>);
  factory->Register("f2dRotation", vpCOperatorRotation::StaticTypeID(), &Make<vpCOperatorRotation>);
  factory->Register("fRange", vpCOperatorRange::StaticTypeID(), &Make<vpCOperatorRange>);
  factory->Register("CreateParticles", vpCOperatorParticleCreate::StaticTypeID(),
                    &Make<vpCOperatorParticleCreate>);
  factory->Register("*", vpCOperatorMultiply::StaticTypeID(), &Make<vpCOperatorMultiply>);
  factory->Register("=", vpCOperatorModify::StaticTypeID(), &Make<vpCOperatorModify>);
  factory->Register("fGreater", vpCOperatorGreater::StaticTypeID(), &Make<vpCOperatorGreater>);
  factory->Register("fFade", vpCOperatorFade::StaticTypeID(), &Make<vpCOperatorFade>);
  factory->Register("fExpire", vpCOperatorExpire::StaticTypeID(), &Make<vpCOperatorExpire>);
  factory->Register("/", vpCOperatorDivide::StaticTypeID(), &Make<vpCOperatorDivide>);
  factory->Register("fAge", vpCOperatorAge::StaticTypeID(), &Make<vpCOperatorAge>);
  factory->Register("+", vpCOperatorAdd::StaticTypeID(), &Make<vpCOperatorAdd>);
}
