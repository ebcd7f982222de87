/*
 * Runs the radio stations. The constructor indexes the MP3 frames of the pieces it accepts; a
 * broadcaster thread then wakes each tick, joins the frames that fell due into one shared chunk,
 * keeps the latest chunks for newcomers and offers the chunk to every listener. Connection threads
 * read their listener's bounded queue through Next. The station's mutex guards the listener list
 * and recent chunks, while each listener's own mutex guards its queue.
 */
#include "service/radio_station.h"

#include <algorithm>

#include "common/mp3_frames.h"

namespace falbrin::service {

bool RadioListener::Next(std::string& chunk, std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The wait also ends on timeout; an empty queue then yields true with an empty chunk, meaning
    // keep the connection and wait again.
    ready_.wait_for(lock, timeout, [this] { return !queue_.empty() || closed_ || dropped_; });
    if (dropped_ || closed_) {
        return false;
    }
    chunk.clear();
    if (!queue_.empty()) {
        chunk = *queue_.front();
        bytes_ -= chunk.size();
        queue_.pop_front();
    }
    return true;
}

std::size_t RadioListener::Waiting() const {
    std::lock_guard lock(mutex_);
    return bytes_;
}

bool RadioListener::Dropped() const {
    std::lock_guard lock(mutex_);
    return dropped_;
}

bool RadioListener::Offer(const std::shared_ptr<const std::string>& chunk, std::size_t limit) {
    std::lock_guard lock(mutex_);
    if (dropped_ || closed_) {
        return false;
    }
    // With the default 256 KiB limit, 250 KiB waiting plus a 10 KiB chunk exceeds it, so the
    // listener is dropped instead of queued.
    if (bytes_ + chunk->size() > limit) {
        // Too slow to keep up: let go of everything it holds and end its connection.
        dropped_ = true;
        queue_.clear();
        bytes_ = 0;
        ready_.notify_all();
        return false;
    }
    queue_.push_back(chunk);
    bytes_ += chunk->size();
    ready_.notify_all();
    return true;
}

void RadioListener::Close() {
    std::lock_guard lock(mutex_);
    closed_ = true;
    queue_.clear();
    bytes_ = 0;
    ready_.notify_all();
}

RadioStation::RadioStation(std::vector<std::string> pieces, RadioOptions options)
    : options_(std::move(options)), pieces_(std::move(pieces)) {
    int sampleRate = 0;
    for (std::size_t p = 0; p < pieces_.size(); ++p) {
        const auto found = FindMp3Frames(pieces_[p]);
        if (found.empty()) {
            continue;
        }
        // The first piece with frames fixes the station's rate; each later piece must match it in
        // every frame.
        if (sampleRate == 0) {
            sampleRate = found.front().header.sampleRate;
        }
        // A decoder is not told of a change of rate in the middle of a stream.
        if (!std::all_of(found.begin(), found.end(),
                         [&](const Mp3Frame& f) { return f.header.sampleRate == sampleRate; })) {
            continue;
        }
        for (const auto& f : found) {
            frames_.push_back({p, f.offset, f.header.size, f.DurationMicros()});
        }
    }
    // Broadcast indexes frames_ modulo its size, so it needs at least one frame; an off-air
    // station starts no thread.
    if (OnAir()) {
        thread_ = std::thread([this] { Broadcast(); });
    }
}

RadioStation::~RadioStation() {
    Stop();
}

void RadioStation::Stop() {
    {
        std::lock_guard lock(mutex_);
        // Set under the lock so Join refuses new listeners and the broadcaster's wait sees it.
        stopping_ = true;
        for (const auto& l : listeners_) {
            l->Close();
        }
        listeners_.clear();
        wake_.notify_all();
    }
    // Joined outside the lock, because the broadcaster needs mutex_ to notice stopping_ and leave
    // its loop.
    if (thread_.joinable()) {
        thread_.join();
    }
}

std::shared_ptr<RadioListener> RadioStation::Join() {
    std::lock_guard lock(mutex_);
    if (!OnAir() || stopping_ || listeners_.size() >= options_.maxListeners) {
        return nullptr;
    }
    auto listener = std::make_shared<RadioListener>();
    for (const auto& [chunk, micros] : recent_) {
        listener->Offer(chunk, options_.listenerBufferBytes);
    }
    listeners_.push_back(listener);
    return listener;
}

void RadioStation::Leave(const std::shared_ptr<RadioListener>& listener) {
    std::lock_guard lock(mutex_);
    std::erase(listeners_, listener);
    // Closed even when the broadcaster already removed it, so its Next returns false either way.
    listener->Close();
}

std::size_t RadioStation::Listeners() const {
    std::lock_guard lock(mutex_);
    return listeners_.size();
}

void RadioStation::Broadcast() {
    using std::chrono::microseconds;
    const auto start = options_.now();
    const std::int64_t lead = microseconds(options_.lead).count();
    const std::int64_t burst = microseconds(options_.burst).count();
    std::int64_t sent = 0;  // microseconds of audio sent since the start
    std::int64_t recentMicros = 0;
    std::size_t next = 0;
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        const std::int64_t elapsed =
            std::chrono::duration_cast<microseconds>(options_.now() - start).count();
        std::string bytes;
        std::int64_t micros = 0;
        // The first pass sends lead (500 ms) of audio at once; later passes top up about one
        // tick's worth, keeping the stream that far ahead of the clock.
        while (sent < elapsed + lead) {
            const Frame& f = frames_[next];
            bytes.append(pieces_[f.piece], f.offset, f.size);
            sent += f.micros;
            micros += f.micros;
            next = (next + 1) % frames_.size();
        }
        if (!bytes.empty()) {
            auto chunk = std::make_shared<const std::string>(std::move(bytes));
            recent_.emplace_back(chunk, micros);
            recentMicros += micros;
            // The oldest chunk goes only while the rest still hold burst of audio, so recent_
            // keeps at least burst, within one chunk.
            while (recentMicros - recent_.front().second >= burst) {
                recentMicros -= recent_.front().second;
                recent_.pop_front();
            }
            // A refused Offer has already marked the listener dropped; it only leaves the list
            // here.
            std::erase_if(listeners_, [&](const std::shared_ptr<RadioListener>& l) {
                return !l->Offer(chunk, options_.listenerBufferBytes);
            });
        }
        // Waiting releases mutex_, letting Join and Leave run between ticks; Stop ends the wait
        // early.
        wake_.wait_for(lock, options_.tick, [this] { return stopping_; });
    }
}

RadioStations::RadioStations(const std::vector<std::string>& pieces, RadioOptions options) {
    stations_.push_back(std::make_unique<RadioStation>(pieces, options));
    // The second station starts from the last piece, so that piece's rate is the one it keeps.
    std::vector<std::string> reversed(pieces.rbegin(), pieces.rend());
    stations_.push_back(std::make_unique<RadioStation>(std::move(reversed), options));
}

void RadioStations::Stop() {
    for (const auto& s : stations_) {
        s->Stop();
    }
}

RadioStation* RadioStations::Station(int number) {
    if (number < 1 || number > static_cast<int>(stations_.size())) {
        return nullptr;
    }
    RadioStation* station = stations_[static_cast<std::size_t>(number - 1)].get();
    return station->OnAir() ? station : nullptr;
}

}  // namespace falbrin::service
