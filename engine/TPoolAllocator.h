#pragma once
// An allocator of single objects from one TBlockPool per object size, for
// std::allocate_shared: nodes of a tree made together then lie together. Arrays and
// sanitizer builds (which must see every block's life) use the ordinary heap.
#include <cstddef>
#include <new>

#include "engine/TBlockPool.h"

#if defined(__SANITIZE_ADDRESS__)
#define T_POOL_ALLOCATOR_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define T_POOL_ALLOCATOR_HEAP 1
#endif
#endif

template <class T>
class TPoolAllocator {
 public:
  using value_type = T;

  TPoolAllocator() = default;
  template <class U>
  TPoolAllocator(const TPoolAllocator<U>&) {}

  T* allocate(size_t n) {
#ifndef T_POOL_ALLOCATOR_HEAP
    if (n == 1 && alignof(T) <= alignof(std::max_align_t)) return static_cast<T*>(Pool().Allocate());
#endif
    return static_cast<T*>(::operator new(n * sizeof(T)));
  }
  void deallocate(T* p, size_t n) {
#ifndef T_POOL_ALLOCATOR_HEAP
    if (n == 1 && alignof(T) <= alignof(std::max_align_t)) {
      Pool().Release(p);
      return;
    }
#endif
    ::operator delete(p);
  }

  template <class U>
  bool operator==(const TPoolAllocator<U>&) const {
    return true;
  }

 private:
  // Never destroyed: objects still held at exit give their blocks back after statics go.
  static TBlockPool& Pool() {
    static TBlockPool* pool = new TBlockPool(sizeof(T));
    return *pool;
  }
};
