#include "minigames/vpCLevelCompleteSequence.h"

#include "core/vpStringHelpers.h"

vpCLevelCompleteSequence::vpCLevelCompleteSequence(vpCEntityManager* manager)
    : vpCWindow(false), owner(manager) {
  SetName("vpCLevelCompleteSequence");
}

vpCLevelCompleteSequence::~vpCLevelCompleteSequence() = default;

void vpCLevelCompleteSequence::Start(bool withCongratulations, vpCEntityLayer*) {
  if (withCongratulations ? state < 2 : state < 11) state = kDone;
}

void vpCLevelCompleteSequence::StartSkipped(vpCEntityLayer*) {
  if (state != 0) return;
  skipped = true;
  state = kDone;
}

void vpCLevelCompleteSequence::Save(EngineString& text) {
  text += EngineString::Format("%u,%u,", state, skipped ? 1u : 0u);
}

void vpCLevelCompleteSequence::Load(EngineString& text) {
  state = StrPopToken(text, ",").ToULong();
  if (state > kDone) state = 0;  // an edited save names no state
  skipped = StrPopToken(text, ",").ToULong() == 1;
}
