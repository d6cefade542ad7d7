#pragma once
// The input recorder and player. Recording ("input" = "record") keeps every input event
// with its play time and writes them at shut-down to "events-D-M-h-m.txt", with the seed
// and a snapshot of the player's data as it stood when the recording began. Playing (any
// other "input" value names a recording in the asset tree) loads that snapshot into a
// throw-away player, hands the recorded seed to the game and feeds the events back at
// their play times, one a frame at most; the real players' files and the global values
// are never written by a replay. The file format is in docs/formats.md.
#include <cstdint>
#include <string>
#include <vector>

#include "autotest/vpCRecordedEvent.h"
#include "core/vpITestInputManager.h"
#include "engine/EngineString.h"

class vpCTestInputManagerPF : public vpITestInputManager {
 public:
  enum Mode { kOff = 0, kRecord = 1, kPlay = 2 };

  // inputSetting: the application setting "input" ("record", a recording's name, or empty).
  explicit vpCTestInputManagerPF(const EngineString& inputSetting);
  ~vpCTestInputManagerPF() override;

  bool IsEventDue() override;
  void PopEvent(EngineEvent& event) override;
  void RecordEvent(const EngineEvent& event) override;
  uint32_t ExchangeSeed(uint32_t seed) override;

  void LoadRecording();
  void SaveRecording();
  void LoadUserSnapshot();
  void SaveUserSnapshot();
  // Reads a recording's text: false, with "file:line: reason" in the log, when a part of
  // it is not what the recorder writes; no event is kept then.
  bool ParseRecording(const std::string& text, const EngineString& fileName);
  // The recording's text: the seed, then the events newest first.
  std::string FormatRecording() const;

  // "events-D-M-h-m.txt" of the local time, without leading zeros.
  static EngineString MakeRecordingName();
  // The snapshot of a recording: its file name (folders cut off) up to the first "." and
  // "Usr.dat", always a plain file of the user folder.
  static EngineString MakeSnapshotName(const EngineString& recordingName);
  // The file of the throw-away player a replay plays on ("<snapshot base>Replay.dat").
  static EngineString MakeReplayPlayerName(const EngineString& recordingName);
  // The file a replay beside real players keeps its global values in.
  static EngineString MakeReplayGlobalsName(const EngineString& recordingName);

  Mode GetMode() const { return mode; }
  uint32_t GetSeed() const { return seed; }
  const EngineString& GetRecordingName() const { return recordingName; }

  // Recording: oldest first; playing: newest first, so the next to play is the last.
  std::vector<vpCRecordedEvent> events;
  Mode mode = kOff;
  EngineString playedFile;
  uint32_t seed = 0;
  EngineString recordingName;

 private:
  // The player's data file image when the recording began (empty without a player).
  std::vector<unsigned char> m_snapshot;
  bool m_seedTaken = false;
};
