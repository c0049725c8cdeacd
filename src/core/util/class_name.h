#pragma once

#include <string>

#include "engine/core/type_name.h"

/// The name of a class that is no template, without its namespaces.
template <class T>
const std::string& ClassName() {
    static const std::string name = [] {
        const std::string full = engine::TypeName(typeid(T));
        return full.substr(full.rfind(':') + 1);
    }();
    return name;
}
