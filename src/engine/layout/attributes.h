#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

/// A fault in an XML asset. The text begins with file and line.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The attributes of one XML element. `Read` leaves its target alone when the attribute is absent, and throws when
/// it is malformed. An attribute that nobody has read is a fault too, which catches misspellings.
class Attributes {
public:
    struct Entry {
        std::string name;
        std::string value;
        bool read = false;
    };

    /// `origin` is "file:line".
    Attributes(std::string origin, std::vector<Entry> entries)
        : origin_(std::move(origin)), entries_(std::move(entries)) {}

    bool Has(std::string_view name) const;
    std::optional<std::string> Take(std::string_view name);
    std::string Require(std::string_view name);
    /// Numbers between spaces; there must be as many as one of `counts` says. Empty when it is absent.
    std::vector<float> Numbers(std::string_view name, std::initializer_list<std::size_t> counts);

    void Read(std::string_view name, std::string& target);
    void Read(std::string_view name, bool& target);
    void Read(std::string_view name, int& target);
    void Read(std::string_view name, float& target);
    /// One number stands for both.
    void Read(std::string_view name, Vec2& target);
    void Read(std::string_view name, Insets& target);
    void Read(std::string_view name, Color& target);
    void Read(std::string_view name, std::vector<Color>& target);
    template <class T>
    void Read(std::string_view name, std::optional<T>& target) {
        if (Has(name)) Read(name, target.emplace());
    }
    template <class T>
    void ReadChoice(std::string_view name, T& target, std::initializer_list<std::pair<std::string_view, T>> choices) {
        const auto word = Take(name);
        if (!word) return;
        for (const auto& [choice, value] : choices) {
            if (choice != *word) continue;
            target = value;
            return;
        }
        FailValue(name, "one of its words");
    }

    const std::vector<Entry>& Entries() const { return entries_; }
    void RequireAllRead() const;
    [[noreturn]] void Fail(std::string_view reason) const;
    [[noreturn]] void FailValue(std::string_view name, std::string_view expected);

private:
    std::string origin_;
    std::vector<Entry> entries_;
};

}  // namespace engine
