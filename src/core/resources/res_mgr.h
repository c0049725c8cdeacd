#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/resources/asset_path.h"
#include "core/singleton/vesk_singleton.h"
#include "engine/layout/layout.h"
#include "engine/render/sprite.h"

/// Packaged resources by path.
class ResMgr : public Heldra::Utils::VeskSingleton<ResMgr> {
public:
    /// A `Layout`, `Sprite` or `AudioClip`. Null when there is none, which the engine counts as a fault.
    template <class T>
    static const T* GetAssetCache(std::string_view name) {
        return T::Load(name);
    }

    /// The sprites of one atlas folder.
    static std::vector<const engine::Sprite*> GetAssetCacheSprites(std::string_view name) {
        return engine::Sprite::InFolder(name);
    }

    /// Calls back when the bundle and all that it needs have been loaded.
    void LoadAssetBundleAsync(std::string assetbundleName, std::function<void()> end_func);
};

namespace ExtendTool {

template <class T>
T& AddMissingComponent(engine::Node& obj) {
    return obj.GetOrAdd<T>();
}

}  // namespace ExtendTool
