// The service's own radio stations: each station sends our MP3 pieces one after another as one
// endless stream, the way an internet radio does. One broadcaster thread keeps the station's
// clock and cuts the pieces into whole MP3 frames at the pace they play; every listener gets the
// same bytes from the point where it joined (after a short burst of the last second, so that a
// player starts at once). Each listener has a bounded queue: a listener that does not keep up is
// dropped rather than let the service's memory grow.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace falbrin::service {

struct RadioOptions {
    /// Bytes a listener may have waiting before it is dropped.
    std::size_t listenerBufferBytes = 256 * 1024;
    /// Listeners of one station at a time (each one holds an HTTP worker).
    std::size_t maxListeners = 8;
    /// How often the broadcaster sends the frames that became due.
    std::chrono::milliseconds tick{100};
    /// Audio sent ahead of the clock, and the burst a new listener starts with.
    std::chrono::milliseconds lead{500};
    std::chrono::milliseconds burst{1000};
    /// The station's clock; a test may run it faster than real time.
    std::function<std::chrono::steady_clock::time_point()> now = [] {
        return std::chrono::steady_clock::now();
    };
};

/// One listener's end of a station: the chunks sent to it and not yet taken.
class RadioListener {
  public:
    /// Waits up to timeout for the next bytes; false when the listener was dropped or the
    /// station stopped (the connection is to be closed). chunk is empty after a quiet timeout.
    bool Next(std::string& chunk, std::chrono::milliseconds timeout);
    /// Bytes waiting for this listener.
    std::size_t Waiting() const;
    bool Dropped() const;

  private:
    friend class RadioStation;
    // Called by the broadcaster; false when the queue would overflow (the listener is dropped).
    bool Offer(const std::shared_ptr<const std::string>& chunk, std::size_t limit);
    void Close();

    mutable std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::shared_ptr<const std::string>> queue_;
    std::size_t bytes_ = 0;
    bool closed_ = false;
    bool dropped_ = false;
};

class RadioStation {
  public:
    /// A station that plays these MP3 files in this order, again and again; a file without
    /// frames, or whose frames do not match the first file's sample rate, is left out.
    RadioStation(std::vector<std::string> pieces, RadioOptions options = {});
    ~RadioStation();
    RadioStation(const RadioStation&) = delete;
    RadioStation& operator=(const RadioStation&) = delete;

    /// False when no piece has any frame (the station is off the air).
    bool OnAir() const { return !frames_.empty(); }
    /// A new listener, or nothing when the station is off the air or full.
    std::shared_ptr<RadioListener> Join();
    /// Lets a listener go (its connection ended).
    void Leave(const std::shared_ptr<RadioListener>& listener);
    std::size_t Listeners() const;
    /// Stops the broadcaster; every listener's Next returns false.
    void Stop();

  private:
    struct Frame {
        std::size_t piece;
        std::size_t offset;
        std::size_t size;
        std::int64_t micros;
    };
    void Broadcast();

    RadioOptions options_;
    std::vector<std::string> pieces_;
    std::vector<Frame> frames_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::vector<std::shared_ptr<RadioListener>> listeners_;
    // The last chunks sent, at most options_.burst of audio: what a new listener starts with.
    std::deque<std::pair<std::shared_ptr<const std::string>, std::int64_t>> recent_;
    std::thread thread_;
};

/// The stations of the service: station 1 plays the pieces in order, station 2 in another order.
class RadioStations {
  public:
    /// The pieces (MP3 files) of the music folder in name order.
    RadioStations(const std::vector<std::string>& pieces, RadioOptions options = {});
    /// Station number (1-based), or nothing when there is no such station on the air.
    RadioStation* Station(int number);
    /// Takes every station off the air (the service stops).
    void Stop();

  private:
    std::vector<std::unique_ptr<RadioStation>> stations_;
};

}  // namespace falbrin::service
