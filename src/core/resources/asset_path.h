#pragma once

#include <string>
#include <string_view>

/// Resource paths, from the folders that the assets lie in.
namespace AssetPath {

/// The layout of a page or a widget.
inline std::string UIPattro(std::string_view name) {
    return std::string("GUI/Pattros/UIPattros/").append(name);
}

/// The layout of an effect.
inline std::string AniPattro(std::string_view name) {
    return std::string("GUI/Pattros/AniPattros/").append(name);
}

inline std::string Sprite(std::string_view atlas, std::string_view name) {
    return std::string("GUI/Atlas/").append(atlas).append("/").append(name);
}

inline std::string Audio(std::string_view name) {
    return std::string("Audio/").append(name);
}

}  // namespace AssetPath
