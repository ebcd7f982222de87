// A fixed set of database connections shared by the request threads: a caller takes one for the
// time of its work, waiting while all are out (a thread that must not wait gets WouldWait
// instead), and gives it back.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "service/no_waiting.h"

namespace falbrin::service {

template <class Connection>
class ConnectionPool {
  public:
    std::unique_ptr<Connection> Take() {
        std::unique_lock lock(mutex_);
        if (idle_.empty()) {
            MayWait();
        }
        available_.wait(lock, [&] { return !idle_.empty(); });
        auto c = std::move(idle_.back());
        idle_.pop_back();
        return c;
    }
    void Give(std::unique_ptr<Connection> c) {
        std::lock_guard lock(mutex_);
        idle_.push_back(std::move(c));
        available_.notify_one();
    }

  private:
    std::mutex mutex_;
    std::condition_variable available_;
    std::vector<std::unique_ptr<Connection>> idle_;
};

}  // namespace falbrin::service
