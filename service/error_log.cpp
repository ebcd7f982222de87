/*
 * Gives each logging thread its own buffer, registered with one flusher whose thread writes all
 * buffers to standard error every 100 ms or when woken. LogLine makes the thread's buffer on first
 * use, which also starts the flusher; FlushLog writes at once from the calling thread.
 */
#include "service/error_log.h"

#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace falbrin::service {

namespace {

constexpr std::chrono::milliseconds kFlushEvery{100};
constexpr std::size_t kLargeBuffer = 64 * 1024;

// Loops because write may take only part of the text; an error or a zero write drops the rest.
void WriteAll(const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(STDERR_FILENO, text.data() + written, text.size() - written);
        if (n <= 0) {
            return;  // nowhere to tell: the requests are answered all the same
        }
        written += static_cast<std::size_t>(n);
    }
}

struct ThreadBuffer {
    std::mutex mutex;
    std::string lines;
};

class Flusher {
  public:
    // thread_ is the last member, so the thread starts only after the mutexes, list and flag
    // exist.
    Flusher() : thread_([this] { Loop(); }) {}
    ~Flusher() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        thread_.join();
        // The last Flush after join writes lines added since the thread's final round.
        Flush();
    }

    std::shared_ptr<ThreadBuffer> NewBuffer() {
        auto buffer = std::make_shared<ThreadBuffer>();
        std::lock_guard lock(mutex_);
        buffers_.push_back(buffer);
        return buffer;
    }
    void Wake() { wake_.notify_all(); }

    // Takes every buffer's lines (each under its own lock) and writes them.
    void Flush() {
        // Keeps a FlushLog call and the thread's round from interleaving their writes, so one
        // thread's lines stay in order.
        std::lock_guard flushing(flushMutex_);
        std::vector<std::shared_ptr<ThreadBuffer>> buffers;
        {
            std::lock_guard lock(mutex_);
            buffers = buffers_;
        }
        std::string out;
        for (const auto& b : buffers) {
            std::string taken;
            {
                std::lock_guard lock(b->mutex);
                taken.swap(b->lines);
            }
            out += taken;
        }
        WriteAll(out);
    }

  private:
    void Loop() {
        std::unique_lock lock(mutex_);
        while (!stop_) {
            // Woken by the timeout, a large buffer or the stop; the lock is dropped during Flush
            // so NewBuffer and the destructor are not held up.
            wake_.wait_for(lock, kFlushEvery);
            lock.unlock();
            Flush();
            lock.lock();
        }
    }

    std::mutex mutex_;  // the list of buffers and the stop flag
    std::mutex flushMutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<ThreadBuffer>> buffers_;
    bool stop_ = false;
    std::thread thread_;
};

Flusher& TheFlusher() {
    static Flusher flusher;
    return flusher;
}

}  // namespace

void LogLine(std::string_view line) {
    // The thread's buffer outlives the thread: the flusher holds it too.
    thread_local std::shared_ptr<ThreadBuffer> mine = TheFlusher().NewBuffer();
    bool large = false;
    {
        std::lock_guard lock(mine->mutex);
        mine->lines.append(line);
        large = mine->lines.size() >= kLargeBuffer;
    }
    if (large) {
        TheFlusher().Wake();
    }
}

void FlushLog() {
    TheFlusher().Flush();
}

}  // namespace falbrin::service
