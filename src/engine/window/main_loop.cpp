/*
 * Turns SDL events into input and runs one frame after another. Each pass empties the event queue
 * and then, unless the app is paused, runs the engine, draws, presents and sleeps until the next
 * frame is due. Quitting and fatal faults are checked only at the head of the loop, so a pass
 * under way is finished first.
 */
#include "engine/window/main_loop.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include <SDL.h>

#include "engine/audio/mixer.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/widgets/input_field.h"
#include "engine/window/desktop.h"
#include "engine/window/window.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;

void HandleKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) Input::PressKey(Input::Key::Backspace);
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) Input::PressKey(Input::Key::Enter);
    if (key.sym == SDLK_v && (key.mod & KMOD_CTRL)) Input::Type(Desktop::Clipboard());
}

void HandleWindowEvent(const SDL_WindowEvent& event, Engine& engine, Window& window) {
    switch (event.event) {
        case SDL_WINDOWEVENT_EXPOSED:
        // The window may have lost its contents, and an unchanged frame would not be presented
        // again by itself.
        case SDL_WINDOWEVENT_SIZE_CHANGED: window.Redraw(); break;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: engine.SetPaused(true); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_SHOWN: engine.SetPaused(false); break;
    }
}

/// SDL reports a finger as the mouse too.
void HandleEvent(const SDL_Event& event, Engine& engine, Window& window) {
    switch (event.type) {
        case SDL_QUIT: Desktop::Quit(); break;
        case SDL_WINDOWEVENT: HandleWindowEvent(event.window, engine, window); break;
        case SDL_MOUSEMOTION: Input::Move(window.PointToWorld({event.motion.x, event.motion.y})); break;
        // Folds both wheel axes into one number: a notch to the right counts like a notch down.
        case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN: HandleKey(event.key.keysym); break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button == SDL_BUTTON_LEFT)
                Input::Press(window.PointToWorld({event.button.x, event.button.y}));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) Input::Release();
            break;
    }
}

/// An on-screen keyboard or an input method shows only while a field is being edited.
void FollowFocus() {
    const bool editing = InputField::Focused() != nullptr;
    // Calls SDL only when its state differs from the focus, not in every frame.
    if (editing != static_cast<bool>(SDL_IsTextInputActive())) editing ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

void RunMainLoop(Engine& engine, Window& window) {
    Global<Mixer>().Open();
    auto frameStart = Clock::now();
    while (!Desktop::IsQuitting() && FatalFault().empty()) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) HandleEvent(event, engine, window);
        if (engine.IsPaused()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // Keeps the pause out of the next frame's time, which would otherwise be one huge
            // step.
            frameStart = Clock::now();
            continue;
        }

        // Measures from start to start, so the sleep at the end of a pass counts as well.
        const auto previous = std::exchange(frameStart, Clock::now());
        window.FitScreen();
        engine.RunFrame(std::chrono::duration<float>(frameStart - previous).count());
        FollowFocus();
        window.Draw();
        window.Present();
        // The deadline counts from the frame's start: at 60 frames a second it is 16,666
        // microseconds later, however long the work took. A frame that is late does not sleep. The
        // lower bound of 1 avoids dividing by 0.
        std::this_thread::sleep_until(frameStart +
                                      std::chrono::microseconds(1'000'000 / std::max(Desktop::TargetFrameRate(), 1)));
    }
}

}  // namespace engine
