#include "entity/vpCParticleComponent.h"

#include "core/vpStringHelpers.h"
#include "entity/ComponentLines.h"
#include "entity/ComponentLookups.h"
#include "entity/DefinitionFiles.h"
#include "entity/EntityNames.h"
#include "platform/vpIParticleSprite.h"

vpCParticleComponent::vpCParticleComponent(vpIEntity* owner) : vpISceneComponent(owner) {}
vpCParticleComponent::~vpCParticleComponent() = default;

void vpCParticleComponent::Save(EngineString& text) {
  SaveBoolLine(text, usable);
  text += definition;
  text += "\n";
}

void vpCParticleComponent::Load(EngineString& text) {
  LoadBoolLine(text, usable);
  definition = StrPopToken(text, "\n");
}

vpIComponent* vpCParticleComponent::Clone(vpIEntity* newOwner) const {
  return new vpCParticleComponent(newOwner);
}

bool vpCParticleComponent::IsUsable() { return usable; }

void DefineParticle(vpIEntity* entity, const EngineString& folder) {
  if (!entity) return;
  const vpDefinitionResult found = ResolveParticleDefinitionFile(folder, GetEntityName(entity));
  if (!found.found) return;
  vpCParticleComponent* particle = nullptr;
  if (GetComponent(entity, particle) && particle) {
    particle->usable = true;
  } else {
    particle =
        dynamic_cast<vpCParticleComponent*>(entity->AddComponent(vpCParticleComponent::StaticTypeID()));
    if (!particle) return;
  }
  particle->definition = found.path;
}
