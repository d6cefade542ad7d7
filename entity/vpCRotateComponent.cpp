#include "entity/vpCRotateComponent.h"

#include "core/vpRandom.h"
#include "core/vpStringHelpers.h"
#include "entity/MiniGamePieces.h"

namespace {

constexpr double kTwoPi = 6.2831854820251465;
constexpr float kTurnSpeed = static_cast<float>(kTwoPi / 1000.0);
// Shuffle rounds before giving up on one that leaves both pieces turned.
constexpr int kMaxShuffleRounds = 256;

uint32_t StepsFromSetting(int value) {
  if (value <= 0) return 4;
  return value < 2 ? 2u : static_cast<uint32_t>(value);
}

}  // namespace

vpCRotateComponent::vpCRotateComponent(vpIEntity* owner) : vpISelectableMiniGameComponent(owner) {}
vpCRotateComponent::~vpCRotateComponent() = default;

void vpCRotateComponent::InitLua(const vpSettingsMap& settings) {
  steps = StepsFromSetting(GetSettingInt(&settings, "steps", 0));
  // A restored scene reads its steps again after the saved position (see the logic).
  if (step >= steps) {
    step %= steps;
    ApplyAngle(true);
  }
}

void vpCRotateComponent::Save(EngineString& text) {
  text += EngineString::Format("%d\n", static_cast<int>(step));
}

void vpCRotateComponent::Load(EngineString& text) {
  // Brought into range once the scene's steps are known (InitLua).
  const int value = StringToInt(StrPopToken(text, "\n"));
  step = value < 0 ? 0u : static_cast<uint32_t>(value);
}

void vpCRotateComponent::PostLoad() { ApplyAngle(true); }

vpIComponent* vpCRotateComponent::Clone(vpIEntity* newOwner) const {
  return new vpCRotateComponent(newOwner);
}

bool vpCRotateComponent::IsSolved() { return step == 0; }

void vpCRotateComponent::Solve() {
  step = 0;
  ApplyAngle(false);
}

void vpCRotateComponent::Reset() { Shuffle(); }

bool vpCRotateComponent::CanSelect() { return !locked; }

bool vpCRotateComponent::Select(const vpPieceGroups&, vpIEntity*, int, int) {
  step = (step + 1) % steps;
  ApplyAngle(false);
  if (linkedPiece) linkedPiece->StepBack(false);
  PlaySettingSound("sfxRotateTurnPiece", "audio/sfx/fit.ogg");
  // A piece that a click brings upright glints, so the player sees it is right.
  if (step == 0) StartEntitySparkle(GetOwner());
  if (linkedPiece && linkedPiece != this && linkedPiece->step == 0)
    StartEntitySparkle(linkedPiece->GetOwner());
  return false;
}

void vpCRotateComponent::Shuffle() {
  // A piece that is its own link cancels every turn it makes; it stays as it is.
  if (linkedPiece == this) return;
  // Only the positions the rounds end on matter: they are counted, and each piece is shown
  // once at the end (a round of n turns is n steps forward here and n back on the link).
  bool turned = false;
  for (int round = 0; round < kMaxShuffleRounds; ++round) {
    const uint32_t turns = RandomNumber(64);
    if (turns > 0) {
      turned = true;
      step = (step + turns % steps) % steps;
      if (linkedPiece) {
        const uint32_t back = turns % linkedPiece->steps;
        linkedPiece->step = (linkedPiece->step + linkedPiece->steps - back) % linkedPiece->steps;
      }
    }
    if (step != 0 && !(linkedPiece && linkedPiece->step == 0)) break;
  }
  if (!turned) return;
  ApplyAngle(true);
  if (linkedPiece) linkedPiece->ApplyAngle(true);
}

void vpCRotateComponent::StepBack(bool atOnce) {
  step = step == 0 ? steps - 1 : step - 1;
  ApplyAngle(atOnce);
}

void vpCRotateComponent::ApplyAngle(bool atOnce) {
  const float angle = static_cast<float>((step % steps) * (kTwoPi / steps));
  if (atOnce)
    SetEntityAngleAtOnce(GetOwner(), angle);
  else
    TurnEntityTowards(GetOwner(), angle, kTurnSpeed);
}
