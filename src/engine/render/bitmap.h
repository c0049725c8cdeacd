#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// Premultiplied RGBA pixels, top row first.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

    /// Empty when the file cannot be decoded.
    static std::optional<Bitmap> Load(const std::filesystem::path& file);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Bitmap Halved() const;
    /// With its edge pixels repeated once all round, so that filtering never reads a neighbour in an atlas.
    Bitmap Bordered() const;

    /// Pixels, from the top left, that end before `right` and `bottom`.
    struct Area {
        int left = 0, top = 0, right = 0, bottom = 0;
    };
    /// A large rectangle about the middle whose pixels, and every pixel that filtering mixes into them, are wholly
    /// opaque; empty when the middle is not.
    Area FindOpaqueMiddle() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
    /// Left empty until someone finds it, since it reads every pixel.
    Area opaqueMiddle;
};

}  // namespace engine
