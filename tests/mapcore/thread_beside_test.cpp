// A thread started beside this one runs its work, and is then as free to move as its maker.
#include "thread_beside.h"

#include <sched.h>

#include <gtest/gtest.h>

namespace vendrel {
namespace {

cpu_set_t AffinityHere() {
  cpu_set_t set;
  CPU_ZERO(&set);
  EXPECT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  return set;
}

cpu_set_t AffinityOfWorkStartedBeside() {
  cpu_set_t seen;
  CPU_ZERO(&seen);
  std::thread thread = StartThreadBeside([&seen] { seen = AffinityHere(); });
  thread.join();
  return seen;
}

TEST(StartThreadBeside, TheWorkRunsFreeToGoWhereItsMakerMay) {
  const cpu_set_t all = AffinityHere();
  cpu_set_t seen = AffinityOfWorkStartedBeside();
  EXPECT_TRUE(CPU_EQUAL(&seen, &all));

  // Held to one processor, the maker has no other to send the thread to.
  cpu_set_t one;
  CPU_ZERO(&one);
  CPU_SET(sched_getcpu(), &one);
  ASSERT_EQ(sched_setaffinity(0, sizeof one, &one), 0);
  seen = AffinityOfWorkStartedBeside();
  EXPECT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
  EXPECT_TRUE(CPU_EQUAL(&seen, &one));
}

}  // namespace
}  // namespace vendrel
