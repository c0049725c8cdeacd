#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/files/files.h"
#include "engine/layout/attributes.h"

namespace engine {

/// Assets of one kind, each read once a run. A missing or broken one is null, and is reported once.
template <class Asset>
class AssetCache {
public:
    /// `read` gives null when there is no such file, and throws `AssetError` when it is broken.
    template <class Read>
    static const Asset* Load(std::string_view path, Read read) {
        auto& assets = Global<AssetCache>().assets_;
        if (const auto known = assets.find(path); known != assets.end()) return known->second.get();

        std::unique_ptr<Asset> asset;
        try {
            asset = read(std::string(path));
            if (!asset) ReportMissingAsset(path);
        } catch (const AssetError& error) {
            ReportFatalFault(std::string(error.what()) + "; correct the file, or bake the assets again");
        }
        return (assets[std::string(path)] = std::move(asset)).get();
    }

    /// Whether `Load` has read it, or found it missing.
    static bool IsLoaded(std::string_view path) { return Global<AssetCache>().assets_.contains(path); }

private:
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
};

}  // namespace engine
