// ProcessPool: every job runs, in parallel up to the bound, with its own output and
// status kept in job order; a program that cannot start is reported, not lost.
#include "Framework/core/ProcessPool.h"

#include <gtest/gtest.h>

using Framework::ProcessPool;

TEST(ProcessPool, RunsEveryJobAndKeepsOutputsInJobOrder) {
    std::vector<ProcessPool::Job> jobs;
    for (int i = 0; i < 6; ++i)
        jobs.push_back(
            {{"/bin/sh", "-c",
              "sleep 0.0" + std::to_string(6 - i) + "; echo job" + std::to_string(i) + "; exit " + std::to_string(i)}});
    jobs.push_back({{"/nonexistent/quarvel-no-such-program"}});
    // Output larger than a pipe's buffer is read while the child runs.
    jobs.push_back({{"/bin/sh", "-c", "head -c 200000 /dev/zero | tr '\\\\0' x"}});
    std::vector<size_t> finished;
    auto out = ProcessPool::Run(jobs, 3, [&](size_t i, const ProcessPool::Outcome&) { finished.push_back(i); });
    ASSERT_EQ(out.size(), jobs.size());
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(out[i].Status, i);
        EXPECT_EQ(out[i].Output, "job" + std::to_string(i) + "\n");
    }
    EXPECT_EQ(out[6].Status, -1);
    EXPECT_FALSE(out[6].Error.empty());
    EXPECT_EQ(out[7].Status, 0);
    EXPECT_EQ(out[7].Output.size(), 200000u);
    EXPECT_EQ(finished.size(), jobs.size());
    EXPECT_FALSE(ProcessPool::SelfPath().empty());
    EXPECT_GE(ProcessPool::CoreCount(), 1u);
}
