#include "engine/render/picture_decoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <utility>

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
    const std::filesystem::path file = AssetFolder() / order.sprite->file;
    PictureDecoder::Pictures pictures;
    if (order.width > 0) {
        // A file of another size than baked is cut where it ends.
        std::optional<Bitmap> shrunk = Bitmap::LoadResized(file, order.part, order.width, order.height);
        if (!shrunk) return {};
        pictures.push_back(std::move(*shrunk));
        pictures.back().opaqueMiddle = pictures.back().FindOpaqueMiddle();
        if (!order.sprite->opaque) pictures.back().coverage.emplace(pictures.back());
        return pictures;
    }
    std::optional<Bitmap> bitmap = Bitmap::Load(file);
    if (!bitmap) return {};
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

/// What the pictures of an order take, from the file's size as baked.
std::size_t BytesOf(const PictureDecoder::Order& order) {
    if (order.width > 0) return std::size_t{4} * order.width * order.height;
    const Vec2 pixels = order.sprite->size * order.sprite->density;
    const int border = order.bordered ? 2 : 0;
    std::size_t bytes = 0;
    for (int level = order.level; level < order.level + order.levels; ++level) {
        const auto side = [&](float full) { return static_cast<std::size_t>(std::ldexp(full, -level)) + border; };
        bytes += 4 * side(pixels.x) * side(pixels.y);
    }
    return bytes;
}

/// Files larger than this, decoded, are decoded ahead one at a time.
constexpr std::size_t kLargeFileBytes = 4 << 20;

/// Whether decoding it holds a large file whole for a while.
bool HoldsLargeFile(const PictureDecoder::Order& order) {
    const Vec2 pixels = order.sprite->size * order.sprite->density;
    return 4 * static_cast<double>(pixels.x) * pixels.y > kLargeFileBytes;
}

/// Whether the halvings of `held` include all of those of `wanted`.
bool Holds(const PictureDecoder::Order& held, const PictureDecoder::Order& wanted) {
    return held.sprite == wanted.sprite && held.width == 0 && wanted.width == 0 && held.bordered == wanted.bordered &&
           held.under == wanted.under && held.underOpacity == wanted.underOpacity && held.level <= wanted.level &&
           held.level + held.levels >= wanted.level + wanted.levels;
}

}  // namespace

PictureDecoder::Key PictureDecoder::KeyOf(const Order& order) {
    return {order.sprite->index, order.level,  order.part,
            order.width,         order.height, order.under ? order.under->index : -1,
            order.underOpacity};
}

PictureDecoder::Jobs::iterator PictureDecoder::CoveringJob(const Order& order) {
    const auto own = jobs_.find(KeyOf(order));
    if (own != jobs_.end()) return own;
    const int sprite = order.sprite->index;
    for (auto job = jobs_.lower_bound({.sprite = sprite, .level = INT_MIN});
         job != jobs_.end() && job->first.sprite == sprite; ++job) {
        if (Holds(job->second.order, order)) return job;
    }
    return jobs_.end();
}

PictureDecoder::Order PictureDecoder::Covering(const Order& order) {
    const std::scoped_lock lock(mutex_);
    const auto job = CoveringJob(order);
    return job == jobs_.end() ? order : job->second.order;
}

void PictureDecoder::StartWorkers() {
    if (!workers_.empty()) return;
    // SDL_image sets its decoders up on first use, which is not safe from two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
#ifdef __GLIBC__
    // Pictures are large and short-lived. Left to itself, glibc soon takes them from the heap, and keeps the
    // memory after they are freed.
    mallopt(M_MMAP_THRESHOLD, kLargeAllocation);
#endif
    for (int i = WorkerCount(); i > 0; --i) workers_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
    workers_.emplace_back([this](const std::stop_token& stop) { Free(stop); });
}

void PictureDecoder::SetAhead(Job& job, Ahead ahead) {
    if ((job.ahead == Ahead::No) != (ahead == Ahead::No)) {
        const std::size_t bytes = BytesOf(job.order);
        aheadBytes_ = ahead == Ahead::No ? aheadBytes_ - bytes : aheadBytes_ + bytes;
    }
    job.ahead = ahead;
    if (ahead == Ahead::Foreseen) job.unclaimedSince.reset();
}

PictureDecoder::Jobs::iterator PictureDecoder::Erase(Jobs::iterator job) {
    SetAhead(job->second, Ahead::No);
    if (job->second.done && !job->second.done->empty()) {
        discarded_.push_back(std::move(*job->second.done));
        discardedChanged_.notify_one();
    }
    return jobs_.erase(job);
}

PictureDecoder::Jobs::iterator PictureDecoder::Asked(const Order& order) {
    StartWorkers();
    const Key key = KeyOf(order);
    const auto [job, added] = jobs_.try_emplace(key, Job{.order = order});
    // Asked for now, so ahead of what is only foreseen; idle workers may be waiting while a large file is foreseen.
    const bool waitsAhead = job->second.ahead == Ahead::Foreseen && !job->second.started;
    if (waitsAhead) std::erase(foreseen_, key);
    if (added || waitsAhead) {
        queue_.push_back(key);
        changed_.notify_one();
    }
    SetAhead(job->second, Ahead::No);
    job->second.unclaimedSince.reset();
    return job;
}

void PictureDecoder::Ask(const Order& order) {
    const std::scoped_lock lock(mutex_);
    Asked(order);
}

void PictureDecoder::Keep(const Order& order, Pictures pictures) {
    const std::scoped_lock lock(mutex_);
    jobs_.try_emplace(KeyOf(order), Job{.order = order, .done = std::move(pictures), .started = true});
}

std::optional<PictureDecoder::Pictures> PictureDecoder::Take(const Order& order, bool wait) {
    std::unique_lock lock(mutex_);
    const auto job = Asked(order);
    if (wait) changed_.wait(lock, [&] { return job->second.done.has_value(); });
    if (!job->second.done) return std::nullopt;
    std::optional<Pictures> pictures = std::move(job->second.done);
    jobs_.erase(job);
    return pictures;
}

void PictureDecoder::Discard(Pictures pictures) {
    const std::scoped_lock lock(mutex_);
    discarded_.push_back(std::move(pictures));
    discardedChanged_.notify_one();
}

void PictureDecoder::DropUnclaimed(double now) {
    if (now < nextUnclaimedLook_) return;
    nextUnclaimedLook_ = now + kUnclaimedLookSeconds;
    const std::scoped_lock lock(mutex_);
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        Job& each = job->second;
        if (!each.done || each.ahead == Ahead::Foreseen) {
            ++job;
            continue;
        }
        if (!each.unclaimedSince) each.unclaimedSince = now;
        job = now - *each.unclaimedSince > kUnclaimedSeconds ? Erase(job) : std::next(job);
    }
}

void PictureDecoder::Foresee(const Order& order) {
    const std::scoped_lock lock(mutex_);
    const auto job = CoveringJob(order);
    if (job != jobs_.end()) {
        // Kept a while for a page that has just opened, and foreseen again: kept as foreseen, rather than dropped as
        // unclaimed. One asked for is left as it is.
        if (job->second.ahead == Ahead::Kept) SetAhead(job->second, Ahead::Foreseen);
        return;
    }
    if (aheadBytes_ + BytesOf(order) > mostAheadBytes_) return;
    StartWorkers();
    const Key key = KeyOf(order);
    SetAhead(jobs_.emplace(key, Job{.order = order}).first->second, Ahead::Foreseen);
    foreseen_.push_back(key);
    changed_.notify_one();
}

void PictureDecoder::ForgetForeseen(Drop drop) {
    const std::scoped_lock lock(mutex_);
    foreseen_.clear();
    for (auto job = jobs_.begin(); job != jobs_.end();) {
        Job& each = job->second;
        if (each.ahead == Ahead::No) {
            ++job;
            continue;
        }
        // What a worker decodes it still holds, whatever becomes of it.
        const bool kept = each.started && (drop == Drop::Soon || !each.done);
        if (kept) SetAhead(each, Ahead::Kept);
        job = kept ? std::next(job) : Erase(job);
    }
}

std::size_t PictureDecoder::AheadBytes() const {
    const std::scoped_lock lock(mutex_);
    return aheadBytes_;
}

bool PictureDecoder::IsReady(const Order& order) const {
    const std::scoped_lock lock(mutex_);
    const auto job = jobs_.find(KeyOf(order));
    return job != jobs_.end() && job->second.done;
}

void PictureDecoder::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // One large file foreseen at a time, since each is held whole, decoded, for a while; small ones beside it.
    const auto nextForeseen = [this] {
        return std::ranges::find_if(
            foreseen_, [this](const Key& key) { return !foreseeingLarge_ || !HoldsLargeFile(jobs_.at(key).order); });
    };
    while (changed_.wait(lock, stop, [&] { return !queue_.empty() || nextForeseen() != foreseen_.end(); })) {
        const bool ahead = queue_.empty();
        const auto next = ahead ? nextForeseen() : queue_.begin();
        const Key key = *next;
        (ahead ? foreseen_ : queue_).erase(next);
        Job& job = jobs_.at(key);
        job.started = true;
        const Order order = job.order;
        const bool large = ahead && HoldsLargeFile(order);
        foreseeingLarge_ = foreseeingLarge_ || large;
        lock.unlock();
        Pictures pictures = Decode(order);
        lock.lock();
        // A job is only dropped once done, so it is still there.
        jobs_.at(key).done = std::move(pictures);
        foreseeingLarge_ = foreseeingLarge_ && !large;
        changed_.notify_all();
    }
    // SDL keeps the error text of a thread that it did not start until it is told.
    SDL_TLSCleanup();
}

void PictureDecoder::Free(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    while (discardedChanged_.wait(lock, stop, [this] { return !discarded_.empty(); })) {
        std::vector<Pictures> freed = std::exchange(discarded_, {});
        lock.unlock();
        freed.clear();
        lock.lock();
    }
}

}  // namespace engine
