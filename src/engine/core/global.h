#pragma once

namespace engine {

/// Has `release` called when the engine ends, after the scene, and before what was registered earlier. Any thread
/// may call it.
void AtEngineEnd(void (*release)());
void ReleaseGlobals();

/// The one `T` of this run of the app: made at first use, destroyed with the engine. It takes the place of
/// mutable statics, so that a test can start the app again in the same process. Main thread only.
template <class T>
T& Global() {
    static T* instance = nullptr;
    if (!instance) {
        instance = new T();
        AtEngineEnd([] {
            delete instance;
            instance = nullptr;
        });
    }
    return *instance;
}

}  // namespace engine
