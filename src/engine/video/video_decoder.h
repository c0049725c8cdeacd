#pragma once

#include <filesystem>
#include <memory>

#include "engine/video/video_stream.h"

namespace engine {

/// Reads the frames of a local MP4 file, and starts again at its end. Throws `std::runtime_error` when it cannot.
class VideoDecoder {
public:
    explicit VideoDecoder(const std::filesystem::path& file);
    ~VideoDecoder();

    VideoFrame NextFrame();

private:
    struct State;

    void Feed();
    void Restart();

    std::unique_ptr<State> state_;
};

}  // namespace engine
