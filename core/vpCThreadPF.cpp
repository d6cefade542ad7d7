/*
 * Calls the job directly; a null job is skipped and leaves the result as it was, initially
 * success.
 */
#include "core/vpCThreadPF.h"

void vpCThreadPF::Start(vpJobFunction job, void* data, int stackSize, float priority) {
  (void)stackSize;
  (void)priority;
  if (job != nullptr) job(data);
}

void vpCThreadPF::Start(vpCheckedJobFunction job, void* data, int stackSize, float priority) {
  (void)stackSize;
  (void)priority;
  if (job != nullptr) m_succeeded = job(data);
}
