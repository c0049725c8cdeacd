#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <type_traits>
#include <utility>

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

namespace named_fields {

/// Stands for a value of any member's type, to count the members of a struct. Never called.
struct AnyValue {
    template <class Member>
    operator Member() const;
};

template <class T, std::size_t... Values>
constexpr bool TakesValues(std::index_sequence<Values...>) {
    return requires {
        T{(void(Values), AnyValue{})...};
    };
}

}  // namespace named_fields

/// Whether the list names as many fields as the struct has: it can be made from that many values, and not from one
/// more. So a field that is declared and forgotten in the list, which would never be stored, does not compile.
template <HasNamedFields T>
inline constexpr bool kListsEveryField = [] {
    constexpr std::size_t listed = kNamesOfFields<T>.size();
    return std::is_aggregate_v<T> && named_fields::TakesValues<T>(std::make_index_sequence<listed>()) &&
           !named_fields::TakesValues<T>(std::make_index_sequence<listed + 1>());
}();

/// Calls `visit(name, field)` for each listed field, in order.
template <class T, class Visitor>
void ForEachField(T& object, Visitor&& visit) {
    static_assert(kListsEveryField<std::remove_const_t<T>>, "NAMED_FIELDS must list every field of a plain struct");
    auto name = kNamesOfFields<std::remove_const_t<T>>.begin();
    object.WithFields([&](auto&... field) { (visit(*name++, field), ...); });
}
