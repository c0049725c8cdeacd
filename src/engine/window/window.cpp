/*
 * Opens an SDL window with an OpenGL renderer and draws the scene into it. Parts owns the SDL
 * objects and creates them in the order of its fields, since each needs the one before; a missing
 * display or OpenGL throws StartError. A frame passes through BuildDrawList, Submit and Present.
 * Submit notes in presents_ whether the scene has a new frame, and Present shows it only in that
 * case.
 */
#include "engine/window/window.h"

#include <algorithm>
#include <cstdlib>

#include <SDL_image.h>
#include <fmt/format.h>

#include "engine/core/system_libraries.h"
#include "engine/engine.h"
#include "engine/files/files.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/screen.h"
#include "engine/window/no_display.h"

namespace engine {
namespace {

// An unset variable reads as empty. The view points into the environment itself, so it must be
// used before that changes.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// SDL's video subsystem, for as long as this lives.
class VideoSystem {
public:
    explicit VideoSystem(bool offscreen) {
        // The override priority beats a driver named in the environment.
        if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // On screen SDL turns SIGINT and SIGTERM into a quit event; offscreen the signals are left
        // to the process.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // Naming a renderer would turn batching off.
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
        if (!offscreen) QuietSystemLibraries();

        const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        // With no display SDL falls back to a window that nobody can see. An empty driver name asks for nothing.
        const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        // The offscreen driver is accepted only when the option or the environment asked for it.
        if (started && ((asked && *asked) || SDL_GetCurrentVideoDriver() != std::string_view("offscreen"))) return;
        // The destructor does not run for a constructor that throws, so the subsystem is shut down
        // here.
        if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw StartError(NoDisplayMessage(Variable("DISPLAY"), Variable("WAYLAND_DISPLAY")));
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

Vec2 SizeForDesktop() {
    constexpr float kShareOfDesktop = 0.85f;
    // These values stand if SDL cannot tell the desktop's bounds.
    SDL_Rect desktop{0, 0, 1280, 720};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const Vec2 scales = Vec2(desktop.w, desktop.h) / Screen::kDesignSize;
    // The smaller scale fits the design into both sides and keeps its proportions.
    return glm::round(Screen::kDesignSize * std::min(scales.x, scales.y) * kShareOfDesktop);
}

SdlPointer<SDL_Window> OpenWindow(const Window::Options& options) {
    // A size of zero asks for one that suits the desktop.
    const glm::ivec2 size = options.size == Vec2() ? SizeForDesktop() : options.size;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (options.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SdlPointer<SDL_Window> window(
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    // A null window is passed on, and OpenRenderer reports it.
    if (!window || options.offscreen) return window;

    SDL_SetWindowMinimumSize(window.get(), 320, 180);
    if (const Sprite* icon = Sprite::Find(options.icon)) {
        // SDL makes its own copy of the icon, so the surface may be freed at the end of this
        // statement.
        SDL_SetWindowIcon(window.get(), SdlPointer<SDL_Surface>(IMG_Load((AssetFolder() / icon->file).c_str())).get());
    }
    return window;
}

SdlPointer<SDL_Renderer> OpenRenderer(SDL_Window* window, bool offscreen) {
    // A missing window gives a null renderer, so both failures end in the one error below. Only a
    // visible window waits for the display's refresh.
    SdlPointer<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window, -1, offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC)
                                             : nullptr);
    SDL_RendererInfo info{};
    // SDL's own software renderer has neither filtering nor premultiplied blending.
    if (!renderer || SDL_GetRendererInfo(renderer.get(), &info) != 0 ||
        !std::string_view(info.name).starts_with("opengl")) {
        throw StartError(fmt::format("OpenGL is not available ({}): install libegl1, libegl-mesa0 and libgl1-mesa-dri",
                                     SDL_GetError()));
    }
    return renderer;
}

}  // namespace

struct Window::Parts {
    explicit Parts(const Options& options)
        : video(options.offscreen),
          window(OpenWindow(options)),
          renderer(OpenRenderer(window.get(), options.offscreen)),
          scene(renderer.get(), Engine::GetConfig().pictures) {}

    glm::ivec2 Pixels() const {
        glm::ivec2 size{};
        // Counts real pixels, which outnumber the window's own units on a dense display.
        SDL_GetRendererOutputSize(renderer.get(), &size.x, &size.y);
        return size;
    }

    // Destruction runs in reverse, so the scene goes before its renderer, then the window, and
    // SDL's video last.
    VideoSystem video;
    SdlPointer<SDL_Window> window;
    SdlPointer<SDL_Renderer> renderer;
    SceneRenderer scene;
};

Window::Window(const Options& options) : parts_(std::make_unique<Parts>(options)) {}

Window::~Window() = default;

void Window::FitScreen() const {
    Screen::FitToWindow(parts_->Pixels());
}

Vec2 Window::PointToWorld(Vec2 point) const {
    // Starting at 1 keeps the division below valid if SDL writes nothing.
    glm::ivec2 points{1, 1};
    SDL_GetWindowSize(parts_->window.get(), &points.x, &points.y);
    // Mouse positions come in the window's units: with 800 units across 1600 pixels, 100 becomes
    // 200.
    return Screen::WindowToWorld(point * Screen::WindowSize() / Vec2(points));
}

void Window::BuildDrawList() {
    parts_->scene.BuildDrawList();
}

void Window::Submit() {
    presents_ = parts_->scene.HasNewFrame();
    if (presents_) parts_->scene.Submit();
}

void Window::Draw() {
    BuildDrawList();
    Submit();
}

void Window::Present() {
    // The window still shows a frame held, which was not drawn again.
    if (presents_) SDL_RenderPresent(parts_->renderer.get());
}

void Window::Redraw() {
    parts_->scene.Redraw();
}

bool Window::ShowsEverything() const {
    return parts_->scene.ShowsEverything();
}

void Window::Finish() {
    Uint8 pixel[4];
    const SDL_Rect corner{0, 0, 1, 1};
    // Reading a pixel back makes the processor wait until the drawing sent so far is done; the
    // pixel itself is not used.
    SDL_RenderReadPixels(parts_->renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel);
}

// Waits for pictures still being loaded, and submits even when the scene has no new frame. Nothing
// is presented in between, since a presented buffer need not keep its contents to be read.
void Window::SavePicture(const std::filesystem::path& file) {
    parts_->scene.BuildDrawList(SceneRenderer::Pictures::Wait);
    parts_->scene.Submit();
    const glm::ivec2 size = parts_->Pixels();
    // The format has no alpha channel, so the saved picture is opaque.
    const SdlPointer<SDL_Surface> picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 24, SDL_PIXELFORMAT_RGB24));
    if (!picture ||
        SDL_RenderReadPixels(parts_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGB24, picture->pixels, picture->pitch) !=
            0 ||
        IMG_SavePNG(picture.get(), file.c_str()) != 0) {
        throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
    }
}

}  // namespace engine
