#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

/// A baked sound. It lives as long as the engine, and is not decoded until it is heard.
struct AudioClip {
    std::string path;  ///< its resource path
    std::filesystem::path file;
    float seconds = 0;

    /// Null, and a fault, when there is none.
    static const AudioClip* Load(std::string_view path);
};

}  // namespace engine
