#pragma once
// An animated picture loaded from a definition file next to the scene: a constant
// animation, or one that plays when the entity is clicked for collecting.
#include <cstdint>
#include <functional>
#include <memory>

#include "core/vpPoint.h"
#include "engine/EngineString.h"
#include "entity/ComponentIdentity.h"
#include "entity/vpISceneComponent.h"

class vpIAnimatingSprite;

class vpCAnimatingSpriteComponent : public vpISceneComponent {
  VP_COMPONENT_IDENTITY(vpCAnimatingSpriteComponent)
 public:
  // 0 not started; 1 start asked for before the animation exists; 2 started and
  // repeating; 3 started and ending; 4 and 5 the later stages of the collect (5 hidden
  // and collected).
  enum State : uint32_t {
    kNotStarted = 0,
    kStartPending = 1,
    kLooping = 2,
    kPlayingOnce = 3,
    kCollecting = 4,
    kCollected = 5
  };

  explicit vpCAnimatingSpriteComponent(vpIEntity* owner);
  ~vpCAnimatingSpriteComponent() override;
  void Init() override;
  void Save(EngineString& text) override;
  void Load(EngineString& text) override;
  void PostLoad() override;
  // A fresh component in its initial state.
  vpIComponent* Clone(vpIEntity* newOwner) const override;

  void SetLayer(int layer) override;
  bool IsShowable() override;
  bool IsVisible() override;
  void SetVisible(bool visible) override;
  void SetPosition(const vpPoint& position) override;
  vpPoint GetPosition() override;
  void AttachTo(std::shared_ptr<vpISpriteBase> parent) override;
  void Detach() override;

  void StartAnimation();
  vpPoint GetCentre();

  uint32_t GetState() const { return m_state; }
  void SetState(uint32_t state) { m_state = state; }
  bool GetHoldUntilCollect() const { return m_holdUntilCollect; }
  void SetHoldUntilCollect(bool hold) { m_holdUntilCollect = hold; }
  bool IsConstant() const { return m_constant; }
  void SetConstant(bool constant) { m_constant = constant; }
  const EngineString& GetDefinitionFile() const { return m_definitionFile; }
  void SetDefinitionFile(const EngineString& file) { m_definitionFile = file; }
  const std::shared_ptr<vpIAnimatingSprite>& GetAnimation() const { return m_animation; }

 private:
  bool m_holdUntilCollect = true;
  bool m_constant = false;
  uint32_t m_state = kNotStarted;
  std::shared_ptr<vpIAnimatingSprite> m_animation;
  EngineString m_definitionFile;
};

// Finds an entity's animation definition file: (full name, folder, out file, out
// holdUntilCollect, out constant) -> found.
using vpEntityDefinitionResolver =
    std::function<bool(const EngineString&, const EngineString&, EngineString&, bool&, bool&)>;

// The scene set-up step that gives an entity its animation definition.
void LoadAnimationDefinition(vpIEntity* entity, const EngineString& folder,
                             const vpEntityDefinitionResolver& resolve);
