#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>

/// Lists a struct's stored fields once. Tables, save files and cloud documents all walk this list by name.
/// `WithFields` is a template so that only the files that walk the fields pay for compiling it.
#define NAMED_FIELDS(Type, ...)                                   \
    static constexpr std::string_view kTypeName = #Type;          \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    void WithFields(auto&& use) {                                 \
        use(__VA_ARGS__);                                         \
    }                                                             \
    void WithFields(auto&& use) const {                           \
        use(__VA_ARGS__);                                         \
    }                                                             \
    bool operator==(const Type&) const = default

template <class T>
concept HasNamedFields = requires {
    T::kFieldNames;
};

template <HasNamedFields T>
inline constexpr auto kNamesOfFields = [] {
    std::array<std::string_view, std::count(T::kFieldNames.begin(), T::kFieldNames.end(), ',') + 1> names;
    std::string_view rest = T::kFieldNames;
    for (std::string_view& name : names) {
        rest.remove_prefix(rest.find_first_not_of(", "));
        name = rest.substr(0, rest.find(','));
        rest.remove_prefix(name.size());
    }
    return names;
}();

/// Calls `visit(name, field)` for each listed field, in order.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
    auto name = kNamesOfFields<std::remove_const_t<T>>.begin();
    object.WithFields([&](auto&... field) { (visit(*name++, field), ...); });
}
