#pragma once

#include <memory>
#include <string>

#include "engine/widgets/graphic.h"

namespace engine {

class VideoStream;

/// Loops a silent video over its node's rectangle, like an image in cover mode. It is decoded on another thread,
/// from the first time that it is drawn. A missing or broken file draws nothing.
class Video : public Graphic {
public:
    void Load(Attributes& attributes) override;
    void Draw(Painter& painter, const Rect& rect) override;
    bool IsOpaque() const override;

    /// A file below the asset folder, with its suffix.
    void SetSource(std::string file);
    void Play();
    void Stop();
    bool IsPlaying() const { return playing_; }

private:
    std::string file_;
    bool playing_ = false;
    std::shared_ptr<VideoStream> stream_;
};

}  // namespace engine
