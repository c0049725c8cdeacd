/*
 * Finds a sound by its resource path and works out its length from the file's bytes without
 * decoding it; AudioSource uses that length to tell when a clip ends.
 */
#include "engine/audio/audio_clip.h"

#include <cstdint>

#include "engine/files/asset_cache.h"

namespace engine {
namespace {

std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t value = 0;
    for (auto byte = bytes.rbegin(); byte != bytes.rend(); ++byte)
        value = value << 8 | static_cast<unsigned char>(*byte);
    return value;
}

/// The last page of an Ogg Vorbis file counts the samples, and the first packet has their rate.
float OggSeconds(std::string_view ogg) {
    const auto header = ogg.find("\x01vorbis");
    // The explicit length keeps the zero byte in the search.
    const auto lastPage = ogg.rfind(std::string_view("OggS\0", 5));
    if (header == ogg.npos || lastPage == ogg.npos || std::max(header, lastPage) + 16 > ogg.size()) return 0;
    // The rate follows the 7-byte marker, a 4-byte version and a 1-byte channel count. With 96000
    // samples at 48000, the clip lasts 2 seconds.
    const auto rate = LittleEndian(ogg.substr(header + 12, 4));
    return rate == 0 ? 0 : static_cast<float>(LittleEndian(ogg.substr(lastPage + 6, 8))) / static_cast<float>(rate);
}

}  // namespace

const AudioClip* AudioClip::Load(std::string_view path) {
    return AssetCache<AudioClip>::Load(path, [](const std::string& name) -> std::unique_ptr<AudioClip> {
        const auto file = AssetFolder() / (name + ".ogg");
        const auto bytes = ReadFile(file);
        if (!bytes) return nullptr;
        return std::make_unique<AudioClip>(AudioClip{name, file, OggSeconds(*bytes)});
    });
}

}  // namespace engine
