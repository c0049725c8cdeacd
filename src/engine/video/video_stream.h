#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

/// Y, U and V, the last two at half size.
struct VideoFrame {
    struct Plane {
        std::vector<std::uint8_t> bytes;
        int pitch = 0;
    };

    int width = 0;
    int height = 0;
    /// Counts on through the loops.
    std::int64_t number = 0;
    double seconds = 0;
    std::array<Plane, 3> planes;
};

/// Decodes a video round and round on a thread of its own, a few frames ahead.
class VideoStream {
public:
    explicit VideoStream(const std::filesystem::path& file);

    /// The frame to show at `now`, on any clock that runs forward. Null until the first has come, and for a broken
    /// file. It never waits: when the decoder falls behind, the picture stands and then goes on from there.
    const VideoFrame* FrameAt(double now);
    bool HasFrame() const { return shown_.has_value(); }

private:
    void Decode(const std::stop_token& stop, const std::filesystem::path& file);

    std::optional<VideoFrame> shown_;
    double nextDue_ = 0;
    std::mutex mutex_;
    std::condition_variable_any hasRoom_;
    std::deque<VideoFrame> decoded_;
    std::jthread thread_;
};

}  // namespace engine
