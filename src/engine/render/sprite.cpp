/*
 * Reads the baked sprite list into one shared table and answers lookups by resource path from it.
 * Nothing is added or removed after the table is built, so the pointers handed out stay valid as
 * long as it does.
 */
#include "engine/render/sprite.h"

#include <map>
#include <set>

#include "engine/core/global.h"
#include "engine/core/strings.h"
#include "engine/files/files.h"

namespace engine {
namespace {

struct SpriteList {
    SpriteList() {
        // Without the list there are simply no sprites, and each `Find` gives null.
        const std::string list = ReadAsset(Sprite::kListFile).value_or("");
        for (const std::string_view line : Split(list, '\n')) Add(Split(line, '\t'));
    }

    /// Path, file, width, height, four slices, density.
    void Add(const std::vector<std::string_view>& cells) {
        // Skips lines of any other shape, such as an empty one at the end.
        if (cells.size() != 9) return;
        // A number that cannot be read counts as 1.
        const auto number = [&](int index) { return Parse<float>(cells[index]).value_or(1); };
        // The index is the table's size before the sprite goes in: 0, 1, 2 and so on. A repeated
        // path keeps its first entry and uses up no index.
        sprites.emplace(cells[0], Sprite{.path = std::string(cells[0]),
                                         .file = std::string(cells[1]),
                                         .size = {number(2), number(3)},
                                         .slices = {number(4), number(5), number(6), number(7)},
                                         .density = number(8),
                                         .opaque = cells[1].ends_with(".jpg"),
                                         .index = static_cast<int>(sprites.size())});
    }

    std::map<std::string, Sprite, std::less<>> sprites;
    std::set<std::string, std::less<>> reportedMissing;
};

}  // namespace

const Sprite* Sprite::Find(std::string_view path) {
    const auto& sprites = Global<SpriteList>().sprites;
    const auto found = sprites.find(path);
    return found == sprites.end() ? nullptr : &found->second;
}

const Sprite* Sprite::Load(std::string_view path) {
    const Sprite* sprite = Find(path);
    // `second` is true only the first time a path goes in, so a sprite asked for each frame is
    // reported once.
    if (!sprite && Global<SpriteList>().reportedMissing.emplace(path).second) ReportMissingAsset(path);
    return sprite;
}

std::vector<const Sprite*> Sprite::InFolder(std::string_view folder) {
    // With the slash, folder `a` does not match `ab/c`.
    const std::string prefix = std::string(folder) + "/";
    std::vector<const Sprite*> found;
    for (const auto& [path, sprite] : Global<SpriteList>().sprites) {
        if (path.starts_with(prefix)) found.push_back(&sprite);
    }
    return found;
}

}  // namespace engine
