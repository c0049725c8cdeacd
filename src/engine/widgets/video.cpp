/*
 * Draws the current frame of a video stream that is opened late: Play only sets a flag, and the
 * first Draw after it creates the stream. SetSource and Stop drop the stream, so a later Draw
 * opens the file anew.
 */
#include "engine/widgets/video.h"

#include "engine/core/time.h"
#include "engine/files/files.h"
#include "engine/layout/attributes.h"
#include "engine/render/cover.h"
#include "engine/render/textures.h"
#include "engine/video/video_stream.h"

namespace engine {

void Video::Load(Attributes& attributes) {
    Graphic::Load(attributes);
    if (const auto file = attributes.Take("src")) SetSource(*file);
}

void Video::SetSource(std::string file) {
    // Joining a path that starts with a slash would replace the asset folder instead of extending
    // it.
    file_ = file.starts_with('/') ? file.substr(1) : std::move(file);
    stream_.reset();
}

void Video::Play() {
    playing_ = true;
}

void Video::Stop() {
    playing_ = false;
    stream_.reset();
}

bool Video::IsOpaque() const {
    return stream_ && stream_->HasFrame() && color.a >= 1;
}

void Video::Draw(Painter& painter, const Rect& rect) {
    if (!playing_) return;
    if (!stream_) stream_ = std::make_shared<VideoStream>(AssetFolder() / file_);
    const VideoFrame* frame = stream_->FrameAt(Time::UnscaledNow());
    if (!frame) return;
    // As wide as a still background, so that the two line up.
    constexpr float kBackgroundWidth = 2520;
    // Only the width is fixed: 1280 by 720 becomes 2520 by 1417.5.
    const Vec2 size = Vec2(frame->width, frame->height) * (kBackgroundWidth / static_cast<float>(frame->width));
    painter.DrawRegion(painter.GetTextures().OfVideo(*frame), rect, color, color, CoveringPart(size, rect.Size()));
}

}  // namespace engine
