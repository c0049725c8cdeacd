#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

struct Bitmap;

/// What shows of a picture, square by square: squares of which nothing shows need not be drawn, and wholly opaque
/// ones need no blending. A square counts the pixels around it that filtering mixes in.
struct Coverage {
    enum class Kind : std::uint8_t { Clear, Opaque, Mixed };

    static constexpr int kSquare = 64;

    /// Squares of one kind side by side, from `column` and `row` up to but not including `end` and `endRow`.
    struct Block {
        Kind kind;
        int column, row, end, endRow;
    };

    explicit Coverage(const Bitmap& bitmap);
    Kind At(int column, int row) const { return squares[static_cast<std::size_t>(row) * columns + column]; }

    int columns, rows;
    std::vector<Kind> squares;
    /// The runs of squares of each row, each joined with the same run of the rows below it, so fewer and larger.
    std::vector<Block> blocks;

private:
    std::vector<Block> JoinedRuns() const;
};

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
        auto operator<=>(const Area&) const = default;
    };
    /// The pixels of `area` averaged down to `width` by `height`, or as they are along an axis that would grow.
    Bitmap Resized(const Area& area, int width, int height) const;
    /// `Load` and `Resized` at once, without holding the whole file as a bitmap, for a large picture held only at the
    /// size shown. An `area` beyond the file is cut where the file ends.
    static std::optional<Bitmap> LoadResized(const std::filesystem::path& file, const Area& area, int width,
                                             int height);
    /// Enlarged as a renderer's filtering draws it, each pixel mixing the four source pixels nearest its centre; shrunk
    /// by `Resized`.
    Bitmap Stretched(int width, int height) const;
    /// `under` at `opacity` out of 255, with this over it, its top left at `left`, `top`.
    Bitmap Over(const Bitmap& under, int opacity, int left, int top) const;
    /// A large rectangle about the middle whose pixels, and every pixel that filtering mixes into them, are wholly
    /// opaque; empty when the middle is not.
    Area FindOpaqueMiddle() const;

    int width;
    int height;
    std::vector<Pixel> pixels;
    /// Left empty until someone finds them, since they read every pixel.
    Area opaqueMiddle;
    std::optional<Coverage> coverage;
};

}  // namespace engine
