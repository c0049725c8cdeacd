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

    PictureDecoder() = default;
    PictureDecoder(const PictureDecoder&) = delete;

    /// The pictures once they are decoded; until then empty, with the work under way. With `wait`, waits for them.
    std::optional<Pictures> Take(const Order& order, bool wait);
    /// Drops what was decoded but not taken for a while, since nothing draws it any more.
    void DropUnclaimed();

    /// Decodes it when nothing that was asked for waits, and keeps it until it is taken or forgotten. Nothing is
    /// foreseen that would take what is kept so beyond `kMostForeseenBytes`.
    void Foresee(const Order& order);
    /// Drops what was foreseen: `Soon` keeps what is decoded, or being decoded, as if it had been asked for, since a
    /// page that has just opened may still take it; `Now` drops what was so kept, too.
    enum class Drop { Now, Soon };
    void ForgetForeseen(Drop drop);
    /// What foreseen pictures hold or will, roughly.
    std::size_t ForeseenBytes() const;
    /// Whether its pictures are decoded and wait to be taken.
    bool IsReady(const Order& order) const;

    static constexpr std::size_t kMostForeseenBytes = 56 << 20;

private:
    struct Key {
        int sprite, level;
        Bitmap::Area part;
        int width, height;
        int under, underOpacity;
        auto operator<=>(const Key&) const = default;
    };
    struct Job {
        Order order;
        std::optional<Pictures> done;
        int unclaimedRounds = 0;
        /// Kept until taken or forgotten, rather than dropped when unclaimed.
        bool foreseen = false;
        /// Foreseen, and kept a while once forgotten.
        bool kept = false;
        bool started = false;
    };

    static Key KeyOf(const Order& order);
    void StartWorkers();
    void Work(const std::stop_token& stop);

    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<Key, Job> jobs_;
    std::deque<Key> queue_;
    /// Taken by the workers once `queue_` is empty.
    std::deque<Key> foreseen_;
    /// What the jobs still foreseen hold or will.
    std::size_t foreseenBytes_ = 0;
    /// Whether a worker is decoding one of `foreseen_` from a large file.
    bool foreseeingLarge_ = false;
    /// Last, so that the workers stop before what they use is gone.
    std::vector<std::jthread> workers_;
};

}  // namespace engine
