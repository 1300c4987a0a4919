#pragma once

#include <functional>
#include <thread>

namespace vendrel {

// Starts `work` on a new thread, on another processor than the calling thread's where the
// process may use one: on some machines a new thread waits for its maker's processor
// until the scheduler moves it, several milliseconds, which a run cannot spare. Once
// running it may go anywhere. Throws what std::thread throws.
std::thread StartThreadBeside(std::function<void()> work);

}  // namespace vendrel
