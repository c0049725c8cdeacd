#include "engine/render/picture_decoder.h"

#include <algorithm>

#include <SDL.h>
#include <SDL_image.h>
#include <malloc.h>

#include "engine/files/files.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {

/// Enough to decode a page's pictures side by side, and few enough to leave the renderer its cores.
int WorkerCount() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u));
}

constexpr int kLargeAllocation = 256 * 1024;

/// Rounds of `DropUnclaimed`, one a frame, after which a decoded picture that nobody took is dropped.
constexpr int kUnclaimedRounds = 90;

/// `picture`, at one of its halvings, with the order's `under` around and under it at the same scale.
Bitmap WithUnder(const Bitmap& picture, const PictureDecoder::Order& order) {
    const Vec2 perUnit = Vec2(picture.width, picture.height) / order.sprite->size;
    const Vec2 size = glm::round(order.under->size * perUnit);
    const Vec2 at = glm::round((order.under->size - order.sprite->size) / 2.f * perUnit);
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // Without its file, nothing shows under the picture, as when the two are drawn apart.
    const std::optional<Bitmap> under = Bitmap::Load(AssetFolder() / order.under->file);
    return picture.Over(under ? under->Stretched(width, height) : Bitmap(width, height), order.underOpacity,
                        static_cast<int>(at.x), static_cast<int>(at.y));
}

PictureDecoder::Pictures Decode(const PictureDecoder::Order& order) {
    std::optional<Bitmap> bitmap = Bitmap::Load(AssetFolder() / order.sprite->file);
    if (!bitmap) return {};
    PictureDecoder::Pictures pictures;
    if (order.width > 0) {
        // A file of another size than baked is cut where it ends.
        const Bitmap::Area& part = order.part;
        const Bitmap::Area inside{std::min(part.left, bitmap->width - 1), std::min(part.top, bitmap->height - 1),
                                  std::min(part.right, bitmap->width), std::min(part.bottom, bitmap->height)};
        pictures.push_back(bitmap->Resized(inside, order.width, order.height));
        pictures.back().opaqueMiddle = pictures.back().FindOpaqueMiddle();
        if (!order.sprite->opaque) pictures.back().coverage.emplace(pictures.back());
        return pictures;
    }
    for (int i = 0; i < order.level; ++i) bitmap = bitmap->Halved();
    if (order.under) bitmap = WithUnder(*bitmap, order);
    for (int level = 0; level < order.levels; ++level) {
        if (level > 0) bitmap = bitmap->Halved();
        pictures.push_back(order.bordered ? bitmap->Bordered() : *bitmap);
        // What an opaque picture hides need not be drawn.
        pictures.back().opaqueMiddle = pictures.back().FindOpaqueMiddle();
    }
    return pictures;
}

}  // namespace

std::optional<PictureDecoder::Pictures> PictureDecoder::Take(const Order& order, bool wait) {
    std::unique_lock lock(mutex_);
    if (workers_.empty()) {
        // SDL_image sets its decoders up on first use, which is not safe from two threads at once.
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#ifdef __GLIBC__
        // Pictures are large and short-lived. Left to itself, glibc soon takes them from the heap, and keeps the
        // memory after they are freed.
        mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
#endif
        for (int i = WorkerCount(); i > 0; --i)
            workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    }
    const Key key{order.sprite->index, order.level,  order.part,
                  order.width,         order.height, order.under ? order.under->index : -1,
                  order.underOpacity};
    const auto emplaced = jobs_.try_emplace(key, Job{.order = order});
    const auto job = emplaced.first;
    if (emplaced.second) {
        queue_.push_back(key);
        changed_.notify_one();
    }
    job->second.unclaimedRounds = 0;
    if (wait) changed_.wait(lock, [&] { return job->second.done.has_value(); });
    if (!job->second.done) return std::nullopt;
    std::optional<Pictures> pictures = std::move(job->second.done);
    jobs_.erase(job);
    return pictures;
}

void PictureDecoder::DropUnclaimed() {
    const std::scoped_lock lock(mutex_);
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        const bool dropped = job->second.done && ++job->second.unclaimedRounds > kUnclaimedRounds;
        job = dropped ? jobs_.erase(job) : std::next(job);
    }
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (changed_.wait(lock, stop, [this] { return !queue_.empty(); })) {
        const Key key = queue_.front();
        queue_.pop_front();
        const Order order = jobs_.at(key).order;
        lock.unlock();
        Pictures pictures = Decode(order);
        lock.lock();
        jobs_.at(key).done = std::move(pictures);
        changed_.notify_all();
    }
    // SDL keeps the error text of a thread that it did not start until it is told.
    SDL_TLSCleanup();
}

}  // namespace engine
