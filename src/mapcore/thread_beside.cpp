/*
 * Starts a thread that is kept off the caller's current processor at first and is later free to
 * run on any processor the process may use. The starting thread narrows the new thread's affinity
 * and then sets a shared flag. The new thread waits on that flag before it widens its own affinity
 * back and runs the work.
 */
#include "thread_beside.h"

#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <memory>
#include <utility>

namespace vendrel {

std::thread StartThreadBeside(std::function<void()> work) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int here = sched_getcpu();
  // Spreading needs the current processor to be known, the allowed set to be readable, at least
  // two allowed processors, and the current processor among them; otherwise the thread starts with
  // no affinity change and never waits.
  const bool spread = here >= 0 && sched_getaffinity(0, sizeof allowed, &allowed) == 0 &&
                      CPU_COUNT(&allowed) > 1 && CPU_ISSET(here, &allowed);
  // The thread lets itself go anywhere only after it was sent elsewhere.
  auto placed = std::make_shared<std::atomic<bool>>(false);
  std::thread thread([work = std::move(work), placed, allowed, spread] {
    if (spread) {
      placed->wait(false);
      sched_setaffinity(0, sizeof allowed, &allowed);
    }
    work();
  });
  if (spread) {
    cpu_set_t elsewhere = allowed;
    CPU_CLR(here, &elsewhere);
    pthread_setaffinity_np(thread.native_handle(), sizeof elsewhere, &elsewhere);
    placed->store(true);
    placed->notify_one();
  }
  return thread;
}

}  // namespace vendrel
