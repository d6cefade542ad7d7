/*
 * Serves released blocks first, the latest one first, then unused ones of the current chunk, and
 * allocates a chunk only when both have run out.
 */
#include "engine/TBlockPool.h"

#include <algorithm>
#include <cstddef>

// A block must hold the free-list pointer and keep its neighbour aligned: with an alignment of 16,
// 40 bytes become 48.
TBlockPool::TBlockPool(size_t blockSize)
    : m_blockSize((std::max(blockSize, sizeof(void*)) + alignof(std::max_align_t) - 1) /
                  alignof(std::max_align_t) * alignof(std::max_align_t)) {}

void* TBlockPool::Allocate() {
  std::lock_guard<std::mutex> lock(m_mutex);
  if (m_free) {
    void* block = m_free;
    m_free = *static_cast<void**>(block);
    return block;
  }
  if (m_unusedCount == 0) {
    m_chunks.push_back(std::make_unique<char[]>(m_blockSize * kBlocksPerChunk));
    m_unused = m_chunks.back().get();
    m_unusedCount = kBlocksPerChunk;
  }
  void* block = m_unused;
  m_unused += m_blockSize;
  --m_unusedCount;
  return block;
}

void TBlockPool::Release(void* block) {
  if (!block) return;
  std::lock_guard<std::mutex> lock(m_mutex);
  *static_cast<void**>(block) = m_free;
  m_free = block;
}
