/*
 * Drives the block pool alone, from four threads at once, and beneath std::allocate_shared. Blocks
 * are filled with bytes or gathered in sets, so an overlap or a block handed out twice shows as a
 * changed byte or a smaller count. The last test counts living objects to see that pool memory
 * leaves shared and weak pointer lifetimes as they are.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include "engine/TBlockPool.h"
#include "engine/TPoolAllocator.h"

// Blocks are distinct, aligned, side by side when made in a row, and reused once released.
TEST(TBlockPool, BlocksAreDistinctAlignedAdjacentAndReused) {
  TBlockPool pool(40);
  std::vector<char*> blocks;
  for (int i = 0; i < 600; ++i) {  // more than one chunk
    auto* block = static_cast<char*>(pool.Allocate());
    ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
    std::memset(block, i & 0xff, 40);
    blocks.push_back(block);
  }
  EXPECT_EQ(std::set<char*>(blocks.begin(), blocks.end()).size(), blocks.size());
  // A 40-byte block takes up 48 bytes, the next multiple of 16.
  EXPECT_EQ(blocks[1] - blocks[0], 48);
  for (int i = 0; i < 600; ++i) ASSERT_EQ(blocks[size_t(i)][39], char(i & 0xff)) << i;
  // Last released, first reused: 7 and then 3 go back, so 3 comes out first.
  pool.Release(blocks[7]);
  pool.Release(blocks[3]);
  EXPECT_EQ(pool.Allocate(), blocks[3]);
  EXPECT_EQ(pool.Allocate(), blocks[7]);
}

TEST(TBlockPool, ThreadsTakeAndGiveBackWithoutSharingABlock) {
  TBlockPool pool(16);
  std::vector<std::thread> threads;
  std::vector<std::vector<void*>> kept(4);
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([&pool, &kept, t] {
      // Each round keeps one block of two, so 4 threads of 2000 rounds hold 8000 different
      // addresses.
      for (int round = 0; round < 2000; ++round) {
        void* a = pool.Allocate();
        void* b = pool.Allocate();
        pool.Release(a);
        kept[size_t(t)].push_back(b);
      }
    });
  for (auto& thread : threads) thread.join();
  std::set<void*> all;
  for (auto& list : kept) all.insert(list.begin(), list.end());
  EXPECT_EQ(all.size(), 8000u);
}

TEST(TBlockPool, SharedObjectsFromThePoolLiveAndDieAsUsual) {
  struct Counted {
    int* alive;
    explicit Counted(int* a) : alive(a) { ++*alive; }
    ~Counted() { --*alive; }
  };
  int alive = 0;
  {
    std::vector<std::shared_ptr<Counted>> held;
    for (int i = 0; i < 300; ++i)
      held.push_back(std::allocate_shared<Counted>(TPoolAllocator<Counted>(), &alive));
    std::weak_ptr<Counted> watch = held.front();
    EXPECT_EQ(alive, 300);
    // The weak pointer still holds the control block, yet the object must die here.
    held.erase(held.begin());
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(alive, 299);
  }
  EXPECT_EQ(alive, 0);
}
