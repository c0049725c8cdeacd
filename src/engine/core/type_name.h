#pragma once

#include <string>
#include <typeinfo>

namespace engine {

/// As it is written in the source, with its namespaces.
std::string TypeName(const std::type_info& type);

}  // namespace engine
