#pragma once

#include <string>

/// What the game can ask of the desktop around it. Without a window these only remember what they are told.
namespace engine::Desktop {

/// The most frames a second that are drawn; the display may allow fewer.
void SetTargetFrameRate(int framesPerSecond);
int TargetFrameRate();
void KeepScreenAwake(bool awake);
bool IsScreenKeptAwake();

void SetClipboard(const std::string& text);
std::string Clipboard();
/// Hands an http, https or file address to the desktop's browser, without a shell. False when that failed.
bool OpenUrl(const std::string& url);
/// The user's language, such as "en" or "zh".
std::string Language();

/// Ends the app after this frame, as closing the window does.
void Quit();
bool IsQuitting();

}  // namespace engine::Desktop
