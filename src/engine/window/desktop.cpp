/*
 * Passes requests to SDL and keeps them in one global Wishes, which the main loop reads for the
 * frame rate and for quitting. The screen saver, the clipboard and addresses reach SDL only if
 * HasDesktop finds a real video driver.
 */
#include "engine/window/desktop.h"

#include "engine/core/global.h"
#include "engine/render/sdl_pointers.h"

namespace engine::Desktop {
namespace {

struct Wishes {
    int frameRate = 60;
    bool awake = false;
    bool quitting = false;
    std::string clipboard;
};

/// False in the driver too, which must leave the desktop alone.
bool HasDesktop() {
    // The driver is null until SDL's video has started.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::string_view(driver) != "offscreen";
}

}  // namespace

void SetTargetFrameRate(int framesPerSecond) {
    Global<Wishes>().frameRate = framesPerSecond;
}

int TargetFrameRate() {
    return Global<Wishes>().frameRate;
}

void KeepScreenAwake(bool awake) {
    Global<Wishes>().awake = awake;
    if (HasDesktop()) awake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

bool IsScreenKeptAwake() {
    return Global<Wishes>().awake;
}

void SetClipboard(const std::string& text) {
    Global<Wishes>().clipboard = text;
    if (HasDesktop()) SDL_SetClipboardText(text.c_str());
}

std::string Clipboard() {
    // With a desktop the system's clipboard counts, since other programs change it too. The text
    // is copied before the pointer frees it.
    return HasDesktop() ? SdlPointer<char>(SDL_GetClipboardText()).get() : Global<Wishes>().clipboard;
}

bool OpenUrl(const std::string& url) {
    const bool isPage = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("file://");
    return isPage && HasDesktop() && SDL_OpenURL(url.c_str()) == 0;
}

std::string Language() {
    const SdlPointer<SDL_Locale> locales(SDL_GetPreferredLocales());
    // Falls back to English when SDL knows no locale.
    return locales && locales->language ? locales->language : "en";
}

void Quit() {
    Global<Wishes>().quitting = true;
}

bool IsQuitting() {
    return Global<Wishes>().quitting;
}

}  // namespace engine::Desktop
