#include "autotest/vpCTestInputManagerPF.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include "autotest/vpCTestManager.h"
#include "core/vpNConstants.h"
#include "core/vpNGlobals.h"
#include "engine/EngineLog.h"
#include "engine/TLimits.h"
#include "engine/TPlatform.h"
#include "persistence/vpCDataMap.h"
#include "persistence/vpCProfileManager.h"
#include "persistence/vpCUserSettings.h"
#include "platform/vpFileFunctions.h"
#include "platform/vpIFile.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// A whole decimal number, as "%d" (or "%u") writes it, within [low, high].
bool ParseNumber(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty() || text.size() > 12) return false;
  size_t i = text[0] == '-' ? 1 : 0;
  if (i == text.size()) return false;
  for (size_t j = i; j < text.size(); ++j)
    if (text[j] < '0' || text[j] > '9') return false;
  errno = 0;
  const long long value = std::strtoll(text.c_str(), nullptr, 10);
  if (errno != 0 || value < low || value > high) return false;
  out = value;
  return true;
}

vpCUserSettings* CurrentPlayer() {
  return vpNGlobals::profileManager ? vpNGlobals::profileManager->GetUserSettings() : nullptr;
}

}  // namespace

vpCTestInputManagerPF::vpCTestInputManagerPF(const EngineString& inputSetting)
    : recordingName(vpNConstants::eventsFileName) {
  if (inputSetting.IsEmpty()) return;
  if (inputSetting == "record") {
    mode = kRecord;
    recordingName = MakeRecordingName();
    // A replay starts from the player's data as it was when the recording began.
    if (const vpCUserSettings* player = CurrentPlayer())
      if (const vpCDataMap* data = player->GetDataMap())
        m_snapshot = vpCDataMap::BuildFileImage(data->entries);
    return;
  }
  mode = kPlay;
  playedFile = inputSetting;
  LoadRecording();
}

vpCTestInputManagerPF::~vpCTestInputManagerPF() {
  if (mode == kRecord) SaveRecording();
}

bool vpCTestInputManagerPF::IsEventDue() {
  if (mode != kPlay || events.empty()) return false;
  return static_cast<int64_t>(events.back().time) <= static_cast<int64_t>(GetTestPlayTime());
}

void vpCTestInputManagerPF::PopEvent(EngineEvent& event) {
  if (mode != kPlay || events.empty()) return;
  event = events.back().event;
  events.pop_back();
}

void vpCTestInputManagerPF::RecordEvent(const EngineEvent& event) {
  if (mode != kRecord) return;
  vpCRecordedEvent recorded;
  recorded.time = static_cast<int32_t>(static_cast<uint32_t>(GetTestPlayTime() & 0xffffffffu));
  recorded.event = event;
  events.push_back(recorded);
}

uint32_t vpCTestInputManagerPF::ExchangeSeed(uint32_t newSeed) {
  // Only the start-up seed is the recording's: a restored scene's saved random word is the
  // same in a replay as when it was recorded, since the replay starts from the same data.
  const bool first = !m_seedTaken;
  m_seedTaken = true;
  if (mode == kPlay) return first ? seed : newSeed;
  if (mode == kOff || first) seed = newSeed;
  return newSeed;
}

EngineString vpCTestInputManagerPF::MakeRecordingName() {
  const int day = TPlatform::FormatLocalTime("%d").ToInt();
  const int month = TPlatform::FormatLocalTime("%m").ToInt();
  const int hour = TPlatform::FormatLocalTime("%H").ToInt();
  const int minute = TPlatform::FormatLocalTime("%M").ToInt();
  return EngineString::Format("events-%d-%d-%d-%d.txt", day, month, hour, minute);
}

EngineString vpCTestInputManagerPF::MakeSnapshotName(const EngineString& name) {
  std::string base = name.ToStd();
  const size_t slash = base.find_last_of("/\\");
  if (slash != std::string::npos) base = base.substr(slash + 1);
  const size_t dot = base.find('.');
  if (dot != std::string::npos) base = base.substr(0, dot);
  return EngineString(base + "Usr.dat");
}

EngineString vpCTestInputManagerPF::MakeReplayPlayerName(const EngineString& name) {
  std::string snapshot = MakeSnapshotName(name).ToStd();
  return EngineString(snapshot.substr(0, snapshot.size() - 7) + "Replay.dat");
}

EngineString vpCTestInputManagerPF::MakeReplayGlobalsName(const EngineString& name) {
  std::string snapshot = MakeSnapshotName(name).ToStd();
  return EngineString(snapshot.substr(0, snapshot.size() - 7) + "ReplayGlobals.dat");
}

void vpCTestInputManagerPF::LoadRecording() {
  std::shared_ptr<vpIFile> file = OpenFile();
  std::string text;
  if (file->Open(playedFile, vpIFile::kReadAssets)) {
    text = file->ReadAllText().ToStd();
    file->Close();
  } else {
    EngineLog::Writef("recording \"%s\": not found in the asset tree; nothing is replayed",
                      playedFile.c_str());
  }
  if (!ParseRecording(text, playedFile) || text.empty()) {
    // The game keeps its own seed and live input.
    events.clear();
    m_seedTaken = true;
    return;
  }
  LoadUserSnapshot();
}

bool vpCTestInputManagerPF::ParseRecording(const std::string& text, const EngineString& fileName) {
  events.clear();
  size_t at = 0;
  int line = 1;
  bool haveSeed = false;
  auto fail = [&](const std::string& token, const char* what) {
    EngineLog::Writef("%s:%d: \"%s\" is not %s; the recording is not replayed", fileName.c_str(), line,
                      token.substr(0, 40).c_str(), what);
    events.clear();
    return false;
  };
  while (at < text.size()) {
    while (at < text.size() && IsBlank(text[at])) {
      if (text[at] == '\n') ++line;
      ++at;
    }
    if (at >= text.size()) break;
    size_t end = at;
    while (end < text.size() && !IsBlank(text[end])) ++end;
    const std::string token = text.substr(at, end - at);
    at = end;
    if (!haveSeed) {
      long long value = 0;
      if (!ParseNumber(token, -2147483648LL, 4294967295LL, value)) return fail(token, "a seed");
      seed = static_cast<uint32_t>(value);
      haveSeed = true;
      continue;
    }
    long long fields[5] = {};
    int count = 0;
    bool numbers = true;
    for (size_t start = 0; numbers;) {
      const size_t comma = token.find(',', start);
      const std::string field =
          token.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
      if (count >= 5 || !ParseNumber(field, -2147483648LL, 2147483647LL, fields[count])) numbers = false;
      ++count;
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    if (!numbers || count != 5) return fail(token, "an event (type, value, x, y, time)");
    vpCRecordedEvent recorded;
    recorded.event.type = static_cast<int>(fields[0]);
    recorded.event.value = static_cast<int>(fields[1]);
    // The recorder writes window positions; one beyond them is kept far outside.
    recorded.event.x =
        static_cast<int>(std::clamp<long long>(fields[2], -TLimits::kPointer, TLimits::kPointer));
    recorded.event.y =
        static_cast<int>(std::clamp<long long>(fields[3], -TLimits::kPointer, TLimits::kPointer));
    recorded.time = static_cast<int32_t>(fields[4]);
    events.push_back(recorded);
  }
  return true;
}

std::string vpCTestInputManagerPF::FormatRecording() const {
  std::string text = EngineString::Format("%d ", static_cast<int>(seed)).ToStd();
  for (auto it = events.rbegin(); it != events.rend(); ++it) {
    text += EngineString::Format("%d,%d,%d,%d,%d ", it->event.type, it->event.value, it->event.x, it->event.y,
                                 static_cast<int>(it->time))
                .ToStd();
  }
  return text;
}

void vpCTestInputManagerPF::SaveRecording() {
  std::shared_ptr<vpIFile> file = OpenFile();
  if (!file->Open(recordingName, vpIFile::kWriteUser)) {
    EngineLog::Writef("recording \"user:%s\": cannot be written; the input is lost", recordingName.c_str());
    return;
  }
  SaveUserSnapshot();
  file->WriteText(EngineString(FormatRecording()));
  file->Close();
}

void vpCTestInputManagerPF::SaveUserSnapshot() {
  if (m_snapshot.empty()) return;
  const EngineString name = MakeSnapshotName(recordingName);
  if (!WriteWholeFile(name, m_snapshot.data(), m_snapshot.size()))
    EngineLog::Writef("recording snapshot \"user:%s\": cannot be written", name.c_str());
}

void vpCTestInputManagerPF::LoadUserSnapshot() {
  vpCProfileManager* profiles = vpNGlobals::profileManager;
  // The tune counter, the high scores and the last player belong to the real players: a
  // replay beside them keeps its global values in a file of its own.
  if (vpCDataMap* globals = profiles ? profiles->GetGlobalValues() : nullptr;
      globals && globals->GetStatus() == vpCDataMap::kLoaded)
    globals->fileName = MakeReplayGlobalsName(playedFile);
  vpCUserSettings* player = CurrentPlayer();
  if (!player || !player->GetDataMap()) return;
  // The replay plays on a throw-away player, so the real one's file is never written; it
  // starts from the snapshot when there is one, else as a new player.
  const EngineString replayPlayer = MakeReplayPlayerName(playedFile);
  DeleteFile(replayPlayer);
  player->CloseDataMap();
  player->Open(replayPlayer.Left(replayPlayer.Length() - 4));
  vpCDataMap* data = player->GetDataMap();
  const EngineString snapshot = MakeSnapshotName(playedFile);
  if (!data || !FileExists(snapshot, true)) return;
  data->entries.clear();
  data->LoadFrom(snapshot);
  data->dirty = true;
  player->ReadAll();
}
