/*
 * Draws a fixed scene straight through SDL's renderer: a backdrop over the whole window, a hundred
 * sprites that share four textures, then a read-back of one pixel before the frame is presented.
 * The constructor brings up the video subsystem and fills Parts, DrawFrame uses them once a call,
 * and the destructor takes them down before it gives the subsystem back.
 */
#include "bare_loop.h"

#include <array>
#include <stdexcept>

#include <SDL.h>
#include <SDL_image.h>

namespace {

constexpr int kCards = 100;

template <class T, void (*Free)(T*)>
struct Freer {
    void operator()(T* pointer) const { Free(pointer); }
};
template <class T, void (*Free)(T*)>
using Owned = std::unique_ptr<T, Freer<T, Free>>;

}  // namespace

// Members are destroyed from last to first, so the textures go before the renderer that made them,
// and the renderer before its window.
struct BareLoop::Parts {
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    Owned<SDL_Texture, SDL_DestroyTexture> background;
    std::array<Owned<SDL_Texture, SDL_DestroyTexture>, 4> cards;
    int width = 0, height = 0;
    int frame = 0;
};

BareLoop::BareLoop(const std::filesystem::path& assets, int width, int height) : parts_(std::make_unique<Parts>()) {
    // The hints have to be set before the subsystem starts. The override priority beats an
    // SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(SDL_GetError());
    Parts& p = *parts_;
    p.width = width;
    p.height = height;
    p.window.reset(SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL));
    if (p.window) p.renderer.reset(SDL_CreateRenderer(p.window.get(), -1, 0));
    if (!p.renderer) throw std::runtime_error(SDL_GetError());
    const auto load = [&](const std::filesystem::path& file) {
        SDL_Texture* texture = IMG_LoadTexture(p.renderer.get(), (assets / file).c_str());
        if (!texture) throw std::runtime_error(SDL_GetError());
        return Owned<SDL_Texture, SDL_DestroyTexture>(texture);
    };
    p.background = load("GUI/Atlas/GameBackGround/desk_2.jpg");
    const std::array suits{"spades", "hearts", "clubs", "diamonds"};
    for (std::size_t i = 0; i < suits.size(); ++i)
        p.cards[i] = load(std::string("GUI/Atlas/Card/p_") + suits[i] + "_5.png");
}

BareLoop::~BareLoop() {
    // The member's own destructor would run after this body, when the video subsystem is already
    // gone, so the parts are freed here.
    parts_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void BareLoop::DrawFrame() {
    Parts& p = *parts_;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
    }
    SDL_RenderClear(p.renderer.get());
    SDL_RenderCopy(p.renderer.get(), p.background.get(), nullptr, nullptr);
    // Cards of a desk's size, spread over the screen and moving a little, as dealt cards do.
    constexpr int kColumns = 20;
    const int shift = p.frame++ % 30;
    for (int card = 0; card < kCards; ++card) {
        // At 1920x1080 the columns are 1720 / 20 = 86 pixels apart and the rows 780 / 5 = 156, so
        // cards 104 wide overlap their neighbours by 18.
        const SDL_Rect place{40 + card % kColumns * (p.width - 200) / kColumns + shift,
                             60 + card / kColumns * (p.height - 300) / 5, 104, 157};
        SDL_RenderCopy(p.renderer.get(), p.cards[card % p.cards.size()].get(), nullptr, &place);
    }
    // Reading a pixel back waits for the drawing, as the game's side does.
    Uint8 pixel[4];
    const SDL_Rect corner{0, 0, 1, 1};
    SDL_RenderReadPixels(p.renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, pixel, sizeof pixel);
    SDL_RenderPresent(p.renderer.get());
}
