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
    };

    void Work(const std::stop_token& stop);

    std::mutex mutex_;
    std::condition_variable_any changed_;
    std::map<Key, Job> jobs_;
    std::deque<Key> queue_;
    /// Last, so that the workers stop before what they use is gone.
    std::vector<std::jthread> workers_;
};

}  // namespace engine
