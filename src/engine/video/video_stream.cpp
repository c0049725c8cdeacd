/*
 * Passes frames from a decoding thread to the caller through a short queue under one mutex.
 */
#include "engine/video/video_stream.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/video/video_decoder.h"

namespace engine {

// The thread is the last member, so it starts after the queue and mutex exist and is stopped and
// joined before they go.
VideoStream::VideoStream(const std::filesystem::path& file)
    : thread_([this, file](const std::stop_token& stop) { Decode(stop, file); }) {}

const VideoFrame* VideoStream::FrameAt(double now) {
    const std::lock_guard lock(mutex_);
    if (!decoded_.empty() && (!shown_ || now >= nextDue_)) {
        shown_ = std::move(decoded_.front());
        decoded_.pop_front();
        hasRoom_.notify_one();
        // A frame due at 1.00 and shown at 1.01 for 0.04 seconds makes the next due at 1.04. After
        // a stall until 2, it is due at 2, without a rush to catch up.
        nextDue_ = std::max(nextDue_ + shown_->seconds, now);
    }
    return shown_ ? &*shown_ : nullptr;
}

void VideoStream::Decode(const std::stop_token& stop, const std::filesystem::path& file) {
    constexpr std::size_t kFramesAhead = 2;
    try {
        VideoDecoder decoder(file);
        while (true) {
            VideoFrame frame = decoder.NextFrame();
            std::unique_lock lock(mutex_);
            hasRoom_.wait(lock, stop, [this] { return decoded_.size() < kFramesAhead; });
            if (stop.stop_requested()) return;
            decoded_.push_back(std::move(frame));
        }
    } catch (const std::runtime_error& error) {
        LogWarning(fmt::format("cannot play {}: {}", file.string(), error.what()));
    }
}

}  // namespace engine
