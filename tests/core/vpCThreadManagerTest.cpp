// The job manager: ids, finishing, reaping, nested jobs and failure reports.
#include <gtest/gtest.h>

#include <vector>

#include "core/vpCThreadManager.h"

namespace {
// Jobs get a bare void pointer, and this is what it points to. Each job function that records
// itself adds its own number to ran: 1 for CountJob, 2 for OuterJob, 3 for FailingJob. The manager
// is needed only by OuterJob, so the other tests leave it null.
struct JobLog {
  vpCThreadManager* manager = nullptr;
  std::vector<int> ran;
  int innerId = -1;
};

void CountJob(void* data) { static_cast<JobLog*>(data)->ran.push_back(1); }

void OuterJob(void* data) {
  auto* log = static_cast<JobLog*>(data);
  // The inner job is started before the 2 is recorded, so ran shows whether it finished inside
  // this call.
  log->innerId = log->manager->Start(CountJob, data, 0.0f);
  log->ran.push_back(2);
}

// A job that returns bool reports its own success, and false marks it as failed.
bool FailingJob(void* data) {
  static_cast<JobLog*>(data)->ran.push_back(3);
  return false;
}

bool SucceedingJob(void*) { return true; }
}  // namespace

TEST(JobManager, IdsCountUpAndJobsRunInsideStart) {
  vpCThreadManager manager;
  JobLog log;
  EXPECT_EQ(manager.Start(CountJob, &log, 0.0f), 0);
  EXPECT_EQ(log.ran.size(), 1u);  // the job has run when Start returns
  EXPECT_TRUE(manager.IsFinished(0));
  EXPECT_EQ(manager.Start(CountJob, &log, 0.0f), 1);
  EXPECT_TRUE(manager.IsFinished(1));
  // An id without a job counts as finished, so code that waits for one does not hang.
  EXPECT_TRUE(manager.IsFinished(57));  // never issued
  EXPECT_TRUE(manager.IsFinished(-1));
}

TEST(JobManager, ReapedJobsStayFinishedAndIdsAreNotReused) {
  vpCThreadManager manager;
  JobLog log;
  manager.Start(CountJob, &log, 0.0f);
  manager.Start(CountJob, &log, 0.0f);
  manager.ReapFinished();
  EXPECT_TRUE(manager.IsFinished(0));
  EXPECT_TRUE(manager.IsFinished(1));
  // Ids go on from a counter and not from the number of jobs held: after 0 and 1 are reaped the
  // next is 2.
  EXPECT_EQ(manager.Start(CountJob, &log, 0.0f), 2);
  manager.ReapFinished();
  manager.ReapFinished();  // reaping an empty manager is harmless
}

TEST(JobManager, NestedJobTakesTheLowerId) {
  vpCThreadManager manager;
  JobLog log;
  log.manager = &manager;
  const int outer = manager.Start(OuterJob, &log, 0.0f);
  // An id is given out once the job has run, so the inner job takes 0 before the outer one gets 1.
  EXPECT_EQ(log.innerId, 0);
  EXPECT_EQ(outer, 1);
  EXPECT_EQ(log.ran, (std::vector<int>{1, 2}));
}

TEST(JobManager, FailedCheckedJobIsReportedEvenAfterReaping) {
  vpCThreadManager manager;
  JobLog log;
  const int ok = manager.Start(SucceedingJob, &log, 0.0f);
  const int bad = manager.Start(FailingJob, &log, 0.0f);
  const int plain = manager.Start(CountJob, &log, 0.0f);
  EXPECT_TRUE(manager.IsFinished(bad));
  EXPECT_FALSE(manager.HasFailed(ok));
  EXPECT_TRUE(manager.HasFailed(bad));
  // A job without a result cannot fail.
  EXPECT_FALSE(manager.HasFailed(plain));
  manager.ReapFinished();
  // The failure has to outlive the job's own record, because a caller may ask after the reaping.
  EXPECT_TRUE(manager.HasFailed(bad));
  EXPECT_FALSE(manager.HasFailed(ok));
  EXPECT_FALSE(manager.HasFailed(99));
}
