/*
 * Turns a type_info into a readable name through the C++ ABI's demangler, or gives the raw name
 * when that fails.
 */
#include "core/util/type_name.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

std::string FullTypeName(const std::type_info& type) {
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

std::string TypeName(const std::type_info& type) {
    const std::string name = FullTypeName(type);
    // The search ends at the first '<', so that colons in template arguments are passed over:
    // "a::Box<b::Item>" gives "Box<b::Item>".
    const auto colon = name.rfind(':', name.find('<'));
    return colon == std::string::npos ? name : name.substr(colon + 1);
}
