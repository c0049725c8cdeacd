/*
 * Gives the game and its tools the same options and the same way of failing. A program makes its
 * CLI::App, may call AddCommonOptions to bind options to a Config, and hands both the app and its
 * body to RunProgram, which parses first and runs the body only if that succeeds. The options
 * write into the Config by reference, so it must live until parsing is over.
 */
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "engine/core/strings.h"
#include "engine/engine.h"

/// The options that the game and its tools share.
inline void AddCommonOptions(CLI::App& app, engine::Config& config) {
    const auto readSize = [&config](const std::string& text) {
        constexpr int kLargestSide = 8192;
        const auto sides = engine::Split(text, 'x');
        const int width = engine::Parse<int>(sides.front()).value_or(0);
        const int height = engine::Parse<int>(sides.back()).value_or(0);
        // A side that is no number has become 0 and fails the range check. The count catches
        // "1280", whose front and back are the same piece, and "1x2x3".
        if (sides.size() != 2 || std::min(width, height) < 1 || std::max(width, height) > kLargestSide) {
            throw CLI::ValidationError("--size", text + " is not a size such as 1280x720");
        }
        config.windowSize = {width, height};
    };
    app.add_option("--data-dir", config.dataFolder, "The folder for saves, preferences and logs")->type_name("DIR");
    app.add_option("--assets", config.assetFolder, "Another folder of baked assets")->type_name("DIR");
    app.add_option("--settings", config.settingsFile, "A JSON object to merge over the packaged settings")
        ->type_name("FILE");
    app.add_option_function<std::string>("--size", readSize, "The window's size in pixels")->type_name("WxH");
}

/// Parses the arguments and runs the program. Whatever goes wrong becomes one line and a non-zero exit code.
inline int RunProgram(CLI::App& app, int argc, char** argv, const std::function<int()>& program) {
    try {
        app.parse(argc, argv);
        return program();
    } catch (const CLI::Success& request) {
        // A request for help arrives as an exception too. Success derives from ParseError, so it
        // must be caught first.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{0}: {1}; see {0} --help\n", app.get_name(), error.what());
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", app.get_name(), error.what());
        return 1;
    }
}
