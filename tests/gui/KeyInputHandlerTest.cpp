// The key input handler: characters before keys, registration order, first taker wins,
// and listeners that go away during a dispatch.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/vpNGlobals.h"
#include "gui/vpCKeyInputHandler.h"
#include "gui/vpIKeyListener.h"

namespace {

// Keys and characters are queued on a handler made afresh for each test, dispatched, and the calls
// that reach the listeners are compared with a complete expected list, so a wrong order, a missing
// call and an extra call all fail. Listeners register themselves when constructed, which makes
// their order of declaration the order in which they are asked. The handler must therefore exist
// before the first listener, and listeners local to a test body are gone before TearDown deletes
// it.
struct Log {
  std::vector<std::string> lines;
};

class Listener : public vpIKeyListener {
 public:
  Listener(Log& log, std::string name, std::function<bool(bool isChar, int code)> take)
      : m_log(log), m_name(std::move(name)), m_take(std::move(take)) {
    vpNGlobals::keyInputHandler->AddListener(this);
  }
  bool OnKey(uint8_t key) override {
    // The line is written before the callback decides, so an item that was offered and refused
    // shows up too.
    m_log.lines.push_back(m_name + " key " + std::to_string(key));
    return m_take(false, key);
  }
  bool OnChar(int c) override {
    m_log.lines.push_back(m_name + " char " + std::to_string(c));
    return m_take(true, c);
  }

 private:
  Log& m_log;
  std::string m_name;
  std::function<bool(bool, int)> m_take;
};

class KeyInputHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override { CreateKeyInputHandler(); }
  void TearDown() override {
    delete vpNGlobals::keyInputHandler;
    vpNGlobals::keyInputHandler = nullptr;
  }
  vpCKeyInputHandler& handler() { return *vpNGlobals::keyInputHandler; }
  Log m_log;
};

TEST_F(KeyInputHandlerTest, CharactersComeFirstAndTheFirstTakerWins) {
  // Listener a takes key 13 and nothing else, b takes whatever reaches it. So 'x' (120) passes a
  // and ends at b, 13 stops at a, and 65 is seen by both.
  Listener a(m_log, "a", [](bool isChar, int code) { return !isChar && code == 13; });
  Listener b(m_log, "b", [](bool, int) { return true; });
  handler().QueueKey(13);
  handler().QueueKey(0);  // never delivered
  handler().QueueChar('x');
  handler().QueueChar(0);
  handler().QueueKey(65);
  handler().DispatchQueuedKeys();
  const std::vector<std::string> expected = {"a char 120", "b char 120", "a key 13", "a key 65", "b key 65"};
  EXPECT_EQ(m_log.lines, expected);
  EXPECT_EQ(handler().QueuedKeyCount(), 0u);
  EXPECT_EQ(handler().QueuedCharCount(), 0u);
}

TEST_F(KeyInputHandlerTest, CharactersArriveWholeAndItemsNobodyWantsAreDropped) {
  Listener a(m_log, "a", [](bool, int) { return false; });
  handler().QueueChar(0xe9);      // é, two bytes in UTF-8
  handler().QueueChar(0x1f600);   // beyond the first plane
  // The last Unicode code point is 0x10FFFF, so this is the first value past the range.
  handler().QueueChar(0x110000);  // no character: never delivered
  handler().QueueKey(255);
  handler().DispatchQueuedKeys();
  const std::vector<std::string> expected = {"a char 233", "a char 128512", "a key 255"};
  EXPECT_EQ(m_log.lines, expected);
  m_log.lines.clear();
  // A second dispatch without new input logs nothing, which shows that refused items were not kept
  // for another try.
  handler().DispatchQueuedKeys();
  EXPECT_TRUE(m_log.lines.empty());
}

TEST_F(KeyInputHandlerTest, AListenerDeletedDuringTheDispatchIsNotCalledAgain) {
  // It must be declared before first, whose callback holds a reference to it. On key 32 the
  // callback deletes the listener next in line, and the walk must still reach last. On key 33 the
  // pointer is null and the delete does nothing.
  Listener* later = nullptr;
  Listener first(m_log, "first", [&](bool, int) {
    delete later;  // its destructor unregisters it in the middle of the walk
    later = nullptr;
    return false;
  });
  later = new Listener(m_log, "later", [](bool, int) { return true; });
  Listener last(m_log, "last", [](bool, int) { return true; });
  handler().QueueKey(32);
  handler().QueueKey(33);
  handler().DispatchQueuedKeys();
  const std::vector<std::string> expected = {"first key 32", "last key 32", "first key 33", "last key 33"};
  EXPECT_EQ(m_log.lines, expected);
  EXPECT_EQ(handler().GetListeners().size(), 2u);
}

TEST_F(KeyInputHandlerTest, ItemsQueuedDuringADispatchWaitForTheNextOne) {
  Listener a(m_log, "a", [&](bool, int code) {
    // Only code 1 queues a further key, so the second dispatch delivers key 2 and the chain ends
    // there.
    if (code == 1) handler().QueueKey(2);
    return true;
  });
  handler().QueueKey(1);
  handler().DispatchQueuedKeys();
  EXPECT_EQ(m_log.lines.size(), 1u);
  handler().DispatchQueuedKeys();
  ASSERT_EQ(m_log.lines.size(), 2u);
  EXPECT_EQ(m_log.lines[1], "a key 2");
}

}  // namespace
