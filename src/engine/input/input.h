#pragma once

#include <string>
#include <string_view>

#include "engine/input/pointer.h"
#include "engine/scene/node.h"

/// The one pointer, a finger or the mouse, and the keyboard. Points are in world space.
namespace engine::Input {

enum class Key { Backspace, Enter };

/// Whether it is down in this frame, the frame of its release included.
bool IsTouching();
bool WasPressedThisFrame();
bool WasReleasedThisFrame();
Vec2 PointerPosition();

/// The node of the graphic that takes a tap at `point`, as the raycasters choose it (raycaster.h); or null.
Node* HitTest(Vec2 point);
/// The node that a press at `point` would go to: the one that handles it, else the one that it hits.
Node* PressTarget(Vec2 point);

// The window and the driver feed these; they take effect at the start of the next frame.
void Press(Vec2 point);
void Move(Vec2 point);
void Release();
void Scroll(float notches);
void Type(std::string text);
void PressKey(Key key);

/// For the engine.
void Dispatch();

}  // namespace engine::Input
