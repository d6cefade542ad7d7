#pragma once
// The ten best scores of all players on this machine: three parallel arrays (index 0 the
// best), kept in the global values under "highScore%d", "highName%d" and "highHash%d".
// Each player owns at most one entry, known by the player's id hash.
#include <cstdint>

#include "core/vpNConstants.h"
#include "engine/EngineString.h"

namespace vpNHighScores {
extern uint32_t highScoreValues[vpNConstants::highScoreCount];
extern int32_t highScoreHashes[vpNConstants::highScoreCount];
}  // namespace vpNHighScores

// The stored key: the format ("highScore%d" and its two siblings) with the index.
EngineString HighScoreKey(const EngineString& format, int index);
// Fills the table from the global values once; without a stored table, the defaults.
void LoadHighScores();
// The default table: the application settings "highScore%d"/"highName%d", ids 1 to 10.
void ResetHighScores();
// Writes the thirty keys into the global values (saved with the profile manager's next save).
void SaveHighScores();
// Enters the current player's score; false when it did not reach the table.
bool SubmitHighScore();
