#pragma once
// An audio manager that plays nothing and keeps what it was asked: every sound started,
// every stop, and which sounds still play (a name matches a playing sound when it is part
// of it, as the real manager matches).
#include <string>
#include <vector>

#include "tests/support/ServiceFixture.h"

class RecordingAudio : public SilentAudio {
 public:
  struct Play {
    std::string name;
    bool loop;
    bool streamed;
    int group;
  };
  void PlaySound(const EngineString& name, bool loop, bool streamed, int group) override {
    plays.push_back({name.ToStd(), loop, streamed, group});
    playing.push_back(name.ToStd());
  }
  void StopSound(const EngineString& name) override {
    stops.push_back(name.ToStd());
    for (auto it = playing.begin(); it != playing.end(); ++it)
      if (it->find(name.ToStd()) != std::string::npos) {
        playing.erase(it);
        return;
      }
  }
  void StopSounds(bool keepMusic) override {
    if (!keepMusic) playing.clear();
  }
  bool IsSoundPlaying(const EngineString& name) override {
    for (const std::string& p : playing)
      if (p.find(name.ToStd()) != std::string::npos) return true;
    return false;
  }

  std::vector<Play> plays;
  std::vector<std::string> stops;
  std::vector<std::string> playing;
};
