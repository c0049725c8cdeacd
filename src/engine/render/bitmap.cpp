/*
 * Decodes pictures into premultiplied RGBA, resamples and composes them, and finds which parts are
 * clear or opaque. Load and LoadResized share the same decoding and row conversion; Resized and
 * LoadResized share the same averaging and differ in where a row comes from. The resampling and
 * composing methods return new bitmaps and leave their source as it was. Premultiplied colour is
 * what lets them average and add all four channels alike. Coverage and FindOpaqueMiddle read just
 * the alpha, each with a margin of one pixel for filtering.
 */
#include "engine/render/bitmap.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL_image.h>

#include "engine/render/sdl_pointers.h"

namespace engine {

namespace {

/// The file decoded as SDL gives it, its colours looked up if it has a palette.
SdlPointer<SDL_Surface> LoadSurface(const std::filesystem::path& file) {
    // A failed decode gives a null pointer, which the callers turn into an empty optional.
    SdlPointer<SDL_Surface> surface(IMG_Load(file.c_str()));
    // ConvertRows passes SDL a bare pixel format, which carries no palette, so indexed colours
    // have to be resolved here.
    if (surface && surface->format->palette)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

/// `count` rows of the surface from `first`, premultiplied RGBA, into `pixels`.
void ConvertRows(const SDL_Surface& surface, int first, int count, Bitmap::Pixel* pixels) {
    // The pitch is the length of a row in bytes and may include padding, so it, not the width,
    // leads to the next row.
    const auto* rows =
        static_cast<const std::uint8_t*>(surface.pixels) + static_cast<std::ptrdiff_t>(first) * surface.pitch;
    SDL_ConvertPixels(surface.w, count, surface.format->format, rows, surface.pitch, SDL_PIXELFORMAT_RGBA32, pixels,
                      surface.w * 4);
    // A format without alpha converts to 255 throughout, and multiplying by that changes nothing.
    if (surface.format->Amask == 0) return;
    for (Bitmap::Pixel* pixel = pixels; pixel != pixels + static_cast<std::ptrdiff_t>(surface.w) * count; ++pixel) {
        if ((*pixel)[3] == 255) continue;
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255, which is
        // 100. A pixel with alpha 0 becomes all zero.
        for (int channel = 0; channel < 3; ++channel) (*pixel)[channel] = ((*pixel)[channel] * (*pixel)[3] + 127) / 255;
    }
}

}  // namespace

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    const SdlPointer<SDL_Surface> surface = LoadSurface(file);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface->w, surface->h);
    ConvertRows(*surface, 0, surface->h, bitmap.pixels.data());
    return bitmap;
}

Bitmap Bitmap::Halved() const {
    // Odd sides round up: a width of 5 gives 3, and the last column averages source column 4 with
    // itself.
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const Pixel* upper = &At(0, 2 * y);
        const Pixel* lower = &At(0, std::min(2 * y + 1, height - 1));
        for (int x = 0; x < half.width; ++x) {
            const int left = 2 * x;
            const int right = std::min(left + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                // Adding 2 rounds to the nearest: 10, 11, 11 and 11 sum to 43, and 45 / 4 gives
                // 11.
                half.At(x, y)[c] = (upper[left][c] + upper[right][c] + lower[left][c] + lower[right][c] + 2) / 4;
            }
        }
    }
    return half;
}

namespace {

/// The source pixels that one pixel of a shrunk row or column covers, from `first`, and how much of each.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Splits `length` pixels into `count` equal stretches and weighs each source pixel by its share of
// the stretch. For 5 pixels into 2 the step is 2.5: the first takes pixels 0, 1, 2 at 0.4, 0.4,
// 0.2 and the second takes 2, 3, 4 at 0.2, 0.4, 0.4. `count` must be at least 1.
std::vector<Taps> TapsAlong(int start, int length, int count) {
    std::vector<Taps> all(count);
    const double step = static_cast<double>(length) / count;
    for (int i = 0; i < count; ++i) {
        const double begin = start + i * step;
        // Rounding in the sum could push the last end slightly past the area, and the loop would
        // then take a pixel beyond it.
        const double end = std::min(begin + step, static_cast<double>(start + length));
        Taps& taps = all[i];
        taps.first = static_cast<int>(begin);
        for (int source = taps.first; source < end; ++source) {
            const double covered = std::min<double>(source + 1, end) - std::max<double>(source, begin);
            taps.weights.push_back(static_cast<float>(covered / step));
        }
    }
    return all;
}

using Sum = std::array<float, 4>;

/// The pixels of `area` averaged down to `width` by `height`, from `row(y)`, the pixels of row `y` from its left, each
/// row asked for once it is summed, in order.
template <typename Row>
Bitmap ResizedRows(const Bitmap::Area& area, int width, int height, Row&& row) {
    const int areaWidth = area.right - area.left;
    const int areaHeight = area.bottom - area.top;
    // Limits each side to the area's own, so an axis that would grow stays as it is. The area must
    // be at least one pixel each way, or the bounds of the clamp would cross.
    width = std::clamp(width, 1, areaWidth);
    height = std::clamp(height, 1, areaHeight);
    const std::vector<Taps> columns = TapsAlong(area.left, areaWidth, width);
    const std::vector<Taps> rows = TapsAlong(area.top, areaHeight, height);

    // Each row is summed down the area first, over its whole width, which runs over memory in order; then across.
    std::vector<float> down(static_cast<std::size_t>(areaWidth) * 4);
    Bitmap resized(width, height);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(down, 0.f);
        for (std::size_t k = 0; k < rows[y].weights.size(); ++k) {
            // The row's pointer starts at the picture's left edge, so the area's left is added
            // here. It is used up before the next row is asked for, which lets the caller reuse
            // one buffer.
            const std::uint8_t* source = row(rows[y].first + static_cast<int>(k))[area.left].data();
            const float weight = rows[y].weights[k];
            for (std::size_t i = 0; i < down.size(); ++i) down[i] += static_cast<float>(source[i]) * weight;
        }
        for (int x = 0; x < width; ++x) {
            Sum sum{};
            const Taps& taps = columns[x];
            for (std::size_t j = 0; j < taps.weights.size(); ++j) {
                // Taps count from the picture's left, while `down` begins at the area's left.
                const float* pixel = &down[(static_cast<std::size_t>(taps.first - area.left) + j) * 4];
                for (int c = 0; c < 4; ++c) sum[c] += pixel[c] * taps.weights[j];
            }
            for (int c = 0; c < 4; ++c) {
                // Weights are positive and sum to one, so rounding half up is enough.
                resized.At(x, y)[c] = static_cast<std::uint8_t>(std::min(sum[c] + 0.5f, 255.f));
            }
        }
    }
    return resized;
}

}  // namespace

Bitmap Bitmap::Resized(const Area& area, int width, int height) const {
    return ResizedRows(area, width, height, [this](int y) { return &At(0, y); });
}

std::optional<Bitmap> Bitmap::LoadResized(const std::filesystem::path& file, const Area& area, int width, int height) {
    const SdlPointer<SDL_Surface> surface = LoadSurface(file);
    if (!surface) return std::nullopt;
    // For a file 100 wide, an area from 80 to 150 becomes 80 to 100, and one from 120 to 150
    // becomes the last column, 99 to 100. Left and top must be from 0 up.
    const Area inside{std::min(area.left, surface->w - 1), std::min(area.top, surface->h - 1),
                      std::min(area.right, surface->w), std::min(area.bottom, surface->h)};
    // One row converted at a time: the file is held only as it was decoded, which for a photograph is smaller.
    std::vector<Pixel> converted(surface->w);
    // No row has this number, so the first request converts.
    int held = -1;
    return ResizedRows(inside, width, height, [&](int y) {
        // Neighbouring result rows can share a source row. Shrinking 5 rows to 2 asks for 0, 1, 2,
        // 2, 3, 4, and the second request for 2 reuses what is held.
        if (std::exchange(held, y) != y) ConvertRows(*surface, y, 1, converted.data());
        return converted.data();
    });
}

Bitmap Bitmap::Stretched(int newWidth, int newHeight) const {
    // Averaging serves when neither side grows. If even one does, both sides go through the mixing
    // below.
    if (newWidth <= width && newHeight <= height) return Resized({0, 0, width, height}, newWidth, newHeight);
    // Where each pixel's centre falls among the source pixels' centres, and what the edges repeat.
    const auto tapsAlong = [](int from, int to) {
        std::vector<std::pair<int, float>> taps(to);
        for (int i = 0; i < to; ++i) {
            // From 2 pixels to 4 the places are -0.25, 0.25, 0.75 and 1.25, clamped to 0 and 1 at
            // the ends. Each is kept as the source pixel before it and the share of the one after.
            const float at = std::clamp((static_cast<float>(i) + 0.5f) * from / to - 0.5f, 0.f, from - 1.f);
            taps[i] = {static_cast<int>(at), at - std::floor(at)};
        }
        return taps;
    };
    const auto columns = tapsAlong(width, newWidth);
    const auto rows = tapsAlong(height, newHeight);
    Bitmap stretched(newWidth, newHeight);
    for (int y = 0; y < newHeight; ++y) {
        const auto [row, down] = rows[y];
        // On the last source row the share of the next is zero, but the index must still be valid
        // to be read.
        const int nextRow = std::min(row + 1, height - 1);
        for (int x = 0; x < newWidth; ++x) {
            const auto [column, across] = columns[x];
            const int nextColumn = std::min(column + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const float upper = std::lerp<float>(At(column, row)[c], At(nextColumn, row)[c], across);
                const float lower = std::lerp<float>(At(column, nextRow)[c], At(nextColumn, nextRow)[c], across);
                stretched.At(x, y)[c] = static_cast<std::uint8_t>(std::lerp(upper, lower, down) + 0.5f);
            }
        }
    }
    return stretched;
}

Bitmap Bitmap::Over(const Bitmap& under, int opacity, int left, int top) const {
    Bitmap both = under;
    // Fading premultiplied pixels scales colour and alpha together: at opacity 128, a channel of
    // 200 becomes 100 and an alpha of 255 becomes 128.
    for (Pixel& pixel : both.pixels) {
        for (auto& channel : pixel) channel = static_cast<std::uint8_t>((channel * opacity + 127) / 255);
    }
    // Visits just the overlap, so this bitmap may hang over any side. With `left` at -10 the
    // columns start at 10, which lands on column 0 of the result.
    for (int y = std::max(0, -top); y < height && y + top < both.height; ++y) {
        for (int x = std::max(0, -left); x < width && x + left < both.width; ++x) {
            // Red 100 at alpha 128 over opaque blue 200 gives red 100, blue 100 and alpha 255. The
            // sum cannot pass 255 as long as no colour channel exceeds its alpha.
            const Pixel& over = At(x, y);
            Pixel& pixel = both.At(x + left, y + top);
            // Premultiplied, what lies under shows through as much as the pixel over it is clear.
            for (int c = 0; c < 4; ++c)
                pixel[c] = static_cast<std::uint8_t>(over[c] + (pixel[c] * (255 - over[3]) + 127) / 255);
        }
    }
    return both;
}

Bitmap Bitmap::Bordered() const {
    Bitmap bordered(width + 2, height + 2);
    for (int y = 0; y < bordered.height; ++y) {
        // The first two rows both read source row 0 and the last two the final row, so the corners
        // are repeated too. The bitmap must have at least one pixel.
        const Pixel* row = &At(0, std::clamp(y - 1, 0, height - 1));
        bordered.At(0, y) = row[0];
        std::copy_n(row, width, &bordered.At(1, y));
        bordered.At(width + 1, y) = row[width - 1];
    }
    return bordered;
}

// Sides round up to whole squares: a width of 130 gives 3 columns, the last holding 2 pixels.
// `squares` is sized from `columns` and `rows`, so those must stay declared before it.
Coverage::Coverage(const Bitmap& bitmap)
    : columns((bitmap.width + kSquare - 1) / kSquare),
      rows((bitmap.height + kSquare - 1) / kSquare),
      squares(static_cast<std::size_t>(columns) * rows) {
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            bool clear = true;
            bool opaque = true;
            // Reads one pixel past the square on each side, within the bitmap: row 1 covers 63 to
            // 128. A clear square next to a visible pixel thus counts as mixed.
            for (int y = std::max(row * kSquare - 1, 0); y < std::min((row + 1) * kSquare + 1, bitmap.height); ++y) {
                for (int x = std::max(column * kSquare - 1, 0); x < std::min((column + 1) * kSquare + 1, bitmap.width);
                     ++x) {
                    const std::uint8_t alpha = bitmap.At(x, y)[3];
                    clear = clear && alpha == 0;
                    opaque = opaque && alpha == 255;
                }
            }
            squares[static_cast<std::size_t>(row) * columns + column] =
                clear ? Kind::Clear : (opaque ? Kind::Opaque : Kind::Mixed);
        }
    }
    // Reads the squares, so it has to come after they are filled.
    blocks = JoinedRuns();
}

// Covers each square by exactly one block. Two rows of clear, opaque, opaque give two blocks, each
// two rows high; a third row that is wholly opaque starts a new block, since its run has other
// ends.
std::vector<Coverage::Block> Coverage::JoinedRuns() const {
    std::vector<Block> blocks;
    // Those that reach the row before, which a run of this row with the same ends and kind makes longer.
    std::vector<std::size_t> open;
    for (int row = 0; row < rows; ++row) {
        std::vector<std::size_t> reaching;
        // Each pass handles one run, and the next starts where it ended.
        for (int column = 0, end = 0; column < columns; column = end) {
            while (end < columns && At(end, row) == At(column, row)) ++end;
            const auto same = std::ranges::find_if(open, [&](std::size_t b) {
                return blocks[b].column == column && blocks[b].end == end && blocks[b].kind == At(column, row);
            });
            if (same != open.end()) {
                ++blocks[*same].endRow;
                reaching.push_back(*same);
            } else {
                // The size before the push is the index of the new block. Indexes stay valid while
                // the vector grows, where pointers would not.
                reaching.push_back(blocks.size());
                blocks.push_back({At(column, row), column, row, end, row + 1});
            }
        }
        // A block that this row did not lengthen drops out, so a like run further down cannot join
        // it across a gap.
        open = std::move(reaching);
    }
    return blocks;
}

Bitmap::Area Bitmap::FindOpaqueMiddle() const {
    const int middleX = width / 2;
    const int middleY = height / 2;
    // Sides under 3 leave nothing once a pixel is taken off all round.
    if (width < 3 || height < 3 || At(middleX, middleY)[3] != 255) return {};
    // The opaque run of each row through the middle column, then the widest rectangle of rows about the middle row.
    std::vector<int> lefts(height, middleX);
    std::vector<int> rights(height, middleX);
    for (int y = 0; y < height; ++y) {
        const Pixel* row = &At(0, y);
        // Such a row keeps its starting values, and its clear middle pixel is what stops `inward`
        // there.
        if (row[middleX][3] != 255) continue;
        while (lefts[y] > 0 && row[lefts[y] - 1][3] == 255) --lefts[y];
        while (rights[y] < width - 1 && row[rights[y] + 1][3] == 255) ++rights[y];
    }
    // Walks from the middle row in one direction. Entry k is the run, both ends included, that the
    // middle row and the next k rows have in common, so entries can narrow but not widen.
    const auto inward = [&](int from, int step) {
        std::vector<std::pair<int, int>> spans;
        int left = 0, right = width;
        for (int y = from; y >= 0 && y < height && lefts[y] <= rights[y] && At(middleX, y)[3] == 255; y += step) {
            left = std::max(left, lefts[y]);
            right = std::min(right, rights[y]);
            spans.emplace_back(left, right);
        }
        return spans;
    };
    const auto up = inward(middleY, -1);
    const auto down = inward(middleY, 1);
    Area best;
    long bestSize = 0;
    for (std::size_t a = 0; a < up.size(); ++a) {
        for (std::size_t b = 0; b < down.size(); ++b) {
            const int left = std::max(up[a].first, down[b].first);
            const int right = std::min(up[a].second, down[b].second);
            // Both lists begin with the middle row, which counts once: 2 rows up and 3 down make
            // 6.
            const long size = static_cast<long>(right - left + 1) * static_cast<long>(a + b + 1);
            if (size > bestSize) {
                bestSize = size;
                // Turns the inclusive right and bottom into ends that lie one past the last pixel.
                best = {left, middleY - static_cast<int>(a), right + 1, middleY + static_cast<int>(b) + 1};
            }
        }
    }
    // Filtering mixes in the neighbours of a pixel.
    best = {best.left + 1, best.top + 1, best.right - 1, best.bottom - 1};
    // A run two pixels wide has nothing left after the inset, and the plain empty area is returned
    // for it.
    return best.left < best.right && best.top < best.bottom ? best : Area{};
}

}  // namespace engine
