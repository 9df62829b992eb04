/*
 * A second thread waits for the destructor's signal, and ends the process if the limit passes
 * first.
 */
#include "robustness/Watchdog.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

Watchdog::Watchdog(std::chrono::seconds limit, std::string what)
    : thread_([this, limit, guarded = std::move(what)] {
          std::unique_lock lock(mutex_);
          // The predicate also catches work that finished before this thread began to wait, whose
          // notification would otherwise be lost.
          if (!finished_.wait_for(lock, limit, [this] { return done_; })) {
              std::fprintf(stderr, "blocked for %lld s: %s\n", static_cast<long long>(limit.count()),
                           guarded.c_str());
              std::_Exit(EXIT_FAILURE);
          }
      })
{
}

Watchdog::~Watchdog()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    finished_.notify_one();
    thread_.join();
}
