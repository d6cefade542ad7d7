/*
 * Runs jobs and keeps their thread objects in a map under the ids handed out. Both Start overloads
 * pass through StartJob, where vpCThreadPF runs the job to its end, so the job has already
 * returned when the caller receives the id. Failures are also noted in a separate set, which lets
 * HasFailed answer after ReapFinished has destroyed the thread.
 */
#include "core/vpCThreadManager.h"

#include <memory>
#include <utility>

#include "core/vpCThreadPF.h"

vpCThreadManager::~vpCThreadManager() = default;

template <typename Job>
int vpCThreadManager::StartJob(Job job, void* data, float priority) {
  auto thread = std::make_unique<vpCThreadPF>();
  thread->started = true;
  thread->Start(job, data, 4096, priority);
  // The id is taken only now, so a job started from inside this one gets the lower id.
  const int id = m_nextId++;
  if (thread->IsFinished() && !thread->Succeeded()) m_failedIds.insert(id);
  // Filed only after the job has returned, so a ReapFinished call made by the job itself cannot
  // destroy the thread running it.
  m_threads[id] = std::move(thread);
  return id;
}

int vpCThreadManager::Start(vpJobFunction job, void* data, float priority) {
  return StartJob(job, data, priority);
}

int vpCThreadManager::Start(vpCheckedJobFunction job, void* data, float priority) {
  return StartJob(job, data, priority);
}

bool vpCThreadManager::IsFinished(int id) {
  auto it = m_threads.find(id);
  return it == m_threads.end() || it->second->IsFinished();
}

bool vpCThreadManager::HasFailed(int id) const {
  if (m_failedIds.count(id) != 0) return true;
  auto it = m_threads.find(id);
  return it != m_threads.end() && it->second->IsFinished() && !it->second->Succeeded();
}

void vpCThreadManager::ReapFinished() {
  for (auto it = m_threads.begin(); it != m_threads.end();) {
    vpIThread* thread = it->second.get();
    if (thread->started && thread->IsFinished()) {
      // Noted before the erase, which destroys the thread and invalidates the iterator.
      if (!thread->Succeeded()) m_failedIds.insert(it->first);
      it = m_threads.erase(it);
    } else {
      ++it;
    }
  }
}
