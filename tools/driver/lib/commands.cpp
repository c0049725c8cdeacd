/*
 * Turns a line of text into a call on the `Driver`, and the outcome into one line of JSON.
 * `AnswerCommand` splits off the first word, looks it up in `kCommands` and passes the rest on in
 * a `Request`. A handler adds its results to the answer, or throws, and then an error takes the
 * place of the whole answer.
 */
#include "driver/lib/commands.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "driver/lib/driver.h"
#include "engine/core/strings.h"

namespace {

using Json = nlohmann::ordered_json;

// The view points into the caller's line and holds only during the call. `rest` is untrimmed, so
// that `type` keeps the spaces around its text.
struct Request {
    Driver& driver;
    std::string_view rest;
    Json& answer;

    std::string_view Argument() const { return engine::Trim(rest); }
};

double Number(std::string_view text, double min, double max) {
    const auto number = engine::Parse<double>(text);
    // Written as a negation so that NaN, which fails both comparisons, is refused too.
    if (!number || !(*number >= min && *number <= max)) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number from {} to {}", text, min, max));
    }
    return *number;
}

engine::Vec2 Point(std::string_view text) {
    const auto words = engine::Words(text);
    if (words.size() != 2) throw std::invalid_argument("expected X Y");
    return {Number(words[0], -1e6, 1e6), Number(words[1], -1e6, 1e6)};
}

void Tap(const Request& request) {
    const std::string hit = request.driver.Tap(request.Argument());
    request.answer["hit"] = hit.empty() ? Json() : Json(hit);
}

const std::map<std::string_view, void (*)(const Request&)> kCommands = {
    {"run", [](const Request& r) { r.driver.Run(Number(r.Argument(), 0, 1e7)); }},
    {"tap", Tap},
    {"press", [](const Request& r) { r.driver.Press(Point(r.rest)); }},
    {"move", [](const Request& r) { r.driver.Move(Point(r.rest)); }},
    {"release", [](const Request& r) { r.driver.Release(); }},
    {"type", [](const Request& r) { r.driver.Type(r.rest); }},
    {"pages", [](const Request& r) { r.answer["pages"] = r.driver.Pages(); }},
    {"tree", [](const Request& r) { r.answer["nodes"] = r.driver.Tree(r.Argument()); }},
    {"records", [](const Request& r) { r.answer.update(Json(r.driver.Records())); }},
    {"errors", [](const Request& r) { r.answer["errors"] = r.driver.Errors(); }},
    {"shot", [](const Request& r) { r.driver.Shot(r.Argument()); }},
    {"skip", [](const Request& r) { r.driver.Skip(Number(r.Argument(), -4e9, 4e9)); }},
    {"pause", [](const Request& r) { r.driver.Pause(); }},
    {"resume", [](const Request& r) { r.driver.Resume(); }},
};

}  // namespace

std::string AnswerCommand(Driver& driver, std::string_view line) {
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A blank line gives `npos`, which `min` cuts to the size; the name is then empty and reported
    // as unknown.
    line.remove_prefix(std::min(line.find_first_not_of(' '), line.size()));
    const std::string_view name = line.substr(0, line.find(' '));

    Json answer{{"ok", true}};
    try {
        const auto command = kCommands.find(name);
        if (command == kCommands.end()) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
        // For "tap Page/button" the rest starts at 4, past the space. For "pages" 6 is cut to 5,
        // which leaves it empty.
        command->second({driver, line.substr(std::min(name.size() + 1, line.size())), answer});
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // This runs outside the `try`, so invalid UTF-8 in a name or text must not throw: `replace`
    // puts a substitute character in.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}
