// A machine without a sound card: the game says so in one line of the engine log, the
// sound library's own complaints stay off the terminal, and the game plays on silently.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "EngineTestSupport.h"
#include "engine/TSoundManager.h"

namespace {

// Sets an environment variable for the test's time and puts the old value back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : m_name(name) {
    if (const char* old = std::getenv(name)) m_old = old, m_had = true;
    setenv(name, value, 1);
  }
  ~ScopedEnv() {
    if (m_had)
      setenv(m_name, m_old.c_str(), 1);
    else
      unsetenv(m_name);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  const char* m_name;
  std::string m_old;
  bool m_had = false;
};

}  // namespace

TEST(SoundWithoutADevice, OneLineSaysTheGamePlaysSilentlyAndNothingElseReachesTheTerminal) {
  TSoundManager::Destroy();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  // The sound library's real driver, asked for a device no machine has: its own lines
  // ("ALSA lib pcm.c:...: Unknown PCM ...") are what a player without a card used to see.
  const ScopedEnv driver("SDL_AUDIODRIVER", "alsa");
  const ScopedEnv device("AUDIODEV", "pelmora-no-such-device");
  testing::internal::CaptureStderr();
  std::string terminal;
  {
    LogCapture log;
    ASSERT_TRUE(TSoundManager::Create(false));
    terminal = testing::internal::GetCapturedStderr();
    ASSERT_EQ(log.lines.size(), 1u) << log.All();
    EXPECT_EQ(log.lines[0].rfind("sound: ", 0), 0u) << log.lines[0];
    EXPECT_NE(log.lines[0].find("silently"), std::string::npos) << log.lines[0];
  }
  EXPECT_EQ(terminal, "");
  ASSERT_NE(TSoundManager::Get(), nullptr) << "the game goes on without sound";
  TSoundManager::Destroy();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}
