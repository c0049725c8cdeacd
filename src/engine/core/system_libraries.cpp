#include "engine/core/system_libraries.h"

#include <cstdarg>

#include <dlfcn.h>

namespace engine {
namespace {

void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

void IgnoreWaylandLog(const char* /*format*/, va_list /*arguments*/) {}

using AlsaErrorHandler = decltype(&IgnoreAlsaError);
using WaylandLogHandler = decltype(&IgnoreWaylandLog);

/// The library stays open, so that SDL opens the same copy of it, with the handler in place.
template <class Setter, class Handler>
void SetHandler(const char* library, const char* setter, Handler handler) {
    void* opened = dlopen(library, RTLD_NOW);
    if (!opened) return;
    if (void* set = dlsym(opened, setter)) reinterpret_cast<Setter>(set)(handler);
}

}  // namespace

void QuietSystemLibraries() {
    SetHandler<int (*)(AlsaErrorHandler)>("libasound.so.2", "snd_lib_error_set_handler", &IgnoreAlsaError);
    SetHandler<void (*)(WaylandLogHandler)>("libwayland-client.so.0", "wl_log_set_handler_client", &IgnoreWaylandLog);
}

}  // namespace engine
