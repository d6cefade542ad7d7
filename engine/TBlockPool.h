#pragma once
// Blocks of one size carved from large chunks, so that objects made one after another lie
// side by side in memory and a walk over them reads few pages. Released blocks are reused;
// chunks are kept until the pool goes. Safe to use from several threads.
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

class TBlockPool {
 public:
  explicit TBlockPool(size_t blockSize);
  TBlockPool(const TBlockPool&) = delete;
  TBlockPool& operator=(const TBlockPool&) = delete;

  void* Allocate();
  void Release(void* block);

 private:
  static constexpr size_t kBlocksPerChunk = 256;

  std::mutex m_mutex;
  size_t m_blockSize;
  void* m_free = nullptr;    // released blocks, each holding the next one's address
  char* m_unused = nullptr;  // the current chunk's blocks never handed out
  size_t m_unusedCount = 0;
  std::vector<std::unique_ptr<char[]>> m_chunks;
};
