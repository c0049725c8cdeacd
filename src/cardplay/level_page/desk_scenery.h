#pragma once

namespace engine {
class Image;
class Node;
}  // namespace engine

/// Gives the image the selected island's desk picture.
void GameSceneBackGround(engine::Image& image);
/// Starts what moves behind the desk of the selected island, of the things that `effectArea` holds.
void ShowMapSpine(engine::Node& effectArea);
