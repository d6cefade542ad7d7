#pragma once
// Starts jobs under integer ids (0, 1, 2, ... for the manager's life) and destroys the
// finished ones once per game update. An id the manager no longer holds counts as finished.
#include <map>
#include <memory>
#include <set>

#include "core/vpIThread.h"

class vpCThreadManager {
 public:
  vpCThreadManager() = default;
  vpCThreadManager(const vpCThreadManager&) = delete;
  vpCThreadManager& operator=(const vpCThreadManager&) = delete;
  virtual ~vpCThreadManager();

  int Start(vpJobFunction job, void* data, float priority);
  int Start(vpCheckedJobFunction job, void* data, float priority);
  bool IsFinished(int id);
  // True when the job of that id reported a failure (kept after the job is reaped).
  bool HasFailed(int id) const;
  void ReapFinished();

 private:
  template <typename Job>
  int StartJob(Job job, void* data, float priority);

  std::map<int, std::unique_ptr<vpIThread>> m_threads;
  int m_nextId = 0;
  std::set<int> m_failedIds;
};
