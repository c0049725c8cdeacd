#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/type_name.h"

namespace OrloFramework {

/// The error log: the console, and with a stack trace one file a run in Log/, made at the first error.
/// Any thread may write, and writing never throws.
namespace GameLog {

/// Until then, errors go to the console alone.
void InitGameLog();
void LogError(std::string_view message);
void LogError(std::string_view tag, std::string_view message);

}  // namespace GameLog

namespace GameLogExtension {

/// The object's type, with its namespaces.
template <class T>
std::string GetLogTag(const T& object) {
    return engine::TypeName(typeid(object));
}

template <class T>
void LogError(const T& object, std::string_view message) {
    GameLog::LogError(GetLogTag(object), message);
}

}  // namespace GameLogExtension

}  // namespace OrloFramework
