#pragma once

#include <array>
#include <string_view>
#include <tuple>
#include <type_traits>

/// Lists a struct's stored fields once. Tables, save files and cloud documents all walk this list by name.
#define NAMED_FIELDS(Type, ...)                                   \
    static constexpr std::string_view kTypeName = #Type;          \
    static constexpr std::string_view kFieldNames = #__VA_ARGS__; \
    auto Fields() {                                               \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    auto Fields() const {                                         \
        return std::tie(__VA_ARGS__);                             \
    }                                                             \
    bool operator==(const Type&) const = default

template <class T>
concept HasNamedFields = requires {
    T::kFieldNames;
};

template <HasNamedFields T>
inline constexpr auto kNamesOfFields = [] {
    std::array<std::string_view, std::tuple_size_v<decltype(std::declval<T&>().Fields())>> names;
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
    std::apply([&](auto&... field) { (visit(*name++, field), ...); }, object.Fields());
}
