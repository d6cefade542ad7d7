#pragma once
// The engine's sound for each test: headless, on the virtual clock, over the built asset
// tree; with the mixer's output at hand.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/TFile.h"
#include "engine/TPlatform.h"
#include "engine/TSoundManager.h"

class HeadlessSoundFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    TFile::SetAssetRoot(PELMORA_ASSET_DIR);
    TPlatform::SetVirtualClock(true);
    ASSERT_TRUE(TSoundManager::Create(true));
    m_sounds = TSoundManager::Get();
    ASSERT_NE(m_sounds, nullptr);
  }
  void TearDown() override {
    TSoundManager::Destroy();
    TPlatform::SetVirtualClock(false);
  }
  // Game time passes and the notices due by then arrive.
  void Pass(uint32_t ms) {
    TPlatform::AdvanceVirtualClock(ms);
    m_sounds->DeliverNotices();
  }
  // One mixed block of "frames" frames.
  std::vector<float> Block(int frames) {
    std::vector<float> block(size_t(frames) * size_t(m_sounds->GetChannels()));
    m_sounds->Mix(block.data(), frames);
    return block;
  }
  // Sum of squares of one mixed block.
  double Energy(int frames) {
    double sum = 0;
    for (float v : Block(frames)) sum += double(v) * v;
    return sum;
  }
  TSoundManager* m_sounds = nullptr;
};
