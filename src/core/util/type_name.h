#pragma once

#include <string>
#include <typeinfo>

/// With its namespaces, as the source spells it.
std::string FullTypeName(const std::type_info& type);
/// Without them.
std::string TypeName(const std::type_info& type);

template <class T>
const std::string& TypeName() {
    static const std::string name = TypeName(typeid(T));
    return name;
}
