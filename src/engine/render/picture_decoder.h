#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/render/bitmap.h"

namespace engine {

struct Sprite;

/// Decodes pictures on worker threads, so that drawing one for the first time does not stall a frame. The workers
/// start with the first picture asked for, so a game that draws nothing decodes nothing.
class PictureDecoder {
public:
    /// What a picture is asked for: its first halving, and how many halvings from there on; or, with a `width`, one
    /// part of it at that size.
    struct Order {
        const Sprite* sprite;
        int level = 0;
        int levels = 1;
        /// With the edge pixels repeated, for an atlas.
        bool bordered = false;
        /// In the file's pixels.
        Bitmap::Area part;
        int width = 0, height = 0;
        /// A picture drawn around and under it, at `underOpacity` out of 255, as a card's shadow is: the two centred
        /// on each other, each at its own size in units.
        const Sprite* under = nullptr;
        int underOpacity = 255;
    };
    /// Each halving from the first, or none when the file cannot be decoded.
    using Pictures = std::vector<Bitmap>;

    /// What is decoded but not taken is dropped after this long, since nothing draws it any more.
    static constexpr double kUnclaimedSeconds = 1.5;
    /// How often that is looked for: the jobs are hundreds while pages are foreseen, and a walk through them each
    /// frame was a tenth of the island's draw list.
    static constexpr double kUnclaimedLookSeconds = 0.25;

    /// Holds at most `mostAheadBytes` of pictures decoded ahead of need.
    explicit PictureDecoder(std::size_t mostAheadBytes = 0) : mostAheadBytes_(mostAheadBytes) {}
    PictureDecoder(const PictureDecoder&) = delete;

    /// The pictures once they are decoded; until then empty, with the work under way. With `wait`, waits for them.
    std::optional<Pictures> Take(const Order& order, bool wait);
    /// Gets the work under way as `Take` does, for pictures to be taken in a later frame.
    void Ask(const Order& order);
    /// Holds pictures decoded and not drawn, as finer halvings decoded with the ones drawn, for a frame that asks for
    /// them soon; unclaimed, they are dropped as any others are.
    void Keep(const Order& order, Pictures pictures);
    /// Frees pictures taken and done with on a thread of the decoder's own: freeing a large one takes a millisecond
    /// or two, which the frame that draws it first cannot spare. So are those that the decoder drops, at once, rather
    /// than after a worker's decoding.
    void Discard(Pictures pictures);
    /// Drops what was decoded and not taken for `kUnclaimedSeconds` by `now`, a clock in seconds of frames drawn, at
    /// most `kUnclaimedLookSeconds` late. Called from one thread.
    void DropUnclaimed(double now);

    /// Decodes it when nothing that was asked for waits, and keeps it until it is taken or forgotten; nothing that
    /// would take what is held ahead beyond its budget.
    void Foresee(const Order& order);
    /// Drops what was foreseen: `Soon` keeps what is decoded, or being decoded, until it is taken or unclaimed for a
    /// while, since a page that has just opened may still take it; `Now` drops what was so kept, too, but for what
    /// a worker is decoding.
    enum class Drop { Now, Soon };
    void ForgetForeseen(Drop drop);
    /// What the pictures foreseen, and those kept once forgotten, hold or will, roughly. Never beyond the budget.
    std::size_t AheadBytes() const;
    /// Whether its pictures are decoded and wait to be taken.
    bool IsReady(const Order& order) const;
    /// The order asked for or foreseen whose halvings hold all of those of `order`, since one decoding serves every
    /// smaller size too; else `order`. A page foreseen as it rests may draw a picture smaller as it opens, or at two
    /// sizes.
    Order Covering(const Order& order);

private:
    struct Key {
        int sprite, level;
        Bitmap::Area part;
        int width, height;
        int under, underOpacity;
        auto operator<=>(const Key&) const = default;
    };
    /// Whether a job was decoded ahead of need: foreseen, it is kept until taken or forgotten; forgotten, it is kept
    /// a while. Either counts against the budget.
    enum class Ahead { No, Foreseen, Kept };
    struct Job {
        Order order;
        std::optional<Pictures> done;
        /// When it was first found done and not taken, unless it is foreseen.
        std::optional<double> unclaimedSince;
        Ahead ahead = Ahead::No;
        bool started = false;
    };
    using Jobs = std::map<Key, Job>;

    static Key KeyOf(const Order& order);
    /// `Ask`, with the lock held: the order's job, asked for now.
    Jobs::iterator Asked(const Order& order);
    /// Its own job, else one whose halvings hold all of its.
    Jobs::iterator CoveringJob(const Order& order);
    /// The only ways to change a job's `ahead` or drop a job, so that `aheadBytes_` stays its sum.
    void SetAhead(Job& job, Ahead ahead);
    Jobs::iterator Erase(Jobs::iterator job);
    void StartWorkers();
    void Work(const std::stop_token& stop);
    void Free(const std::stop_token& stop);

    const std::size_t mostAheadBytes_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    Jobs jobs_;
    std::deque<Key> queue_;
    /// Taken by the workers once `queue_` is empty.
    std::deque<Key> foreseen_;
    /// Pictures to be freed, by the last of `workers_`.
    std::vector<Pictures> discarded_;
    std::condition_variable_any discardedChanged_;
    /// What the jobs ahead of need hold or will.
    std::size_t aheadBytes_ = 0;
    /// Whether a worker is decoding one of `foreseen_` from a large file.
    bool foreseeingLarge_ = false;
    /// When `DropUnclaimed` looks next; only its caller's thread reads it.
    double nextUnclaimedLook_ = 0;
    /// Last, so that the workers stop before what they use is gone.
    std::vector<std::jthread> workers_;
};

}  // namespace engine
