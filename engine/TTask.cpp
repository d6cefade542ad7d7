/*
 * Supplies the default task behaviour: frame phase only, and kept after each run.
 */
#include "engine/TTask.h"

TTask::~TTask() = default;

bool TTask::IsReady(int phase) { return phase == kPhaseFrame; }

bool TTask::Run() { return true; }
