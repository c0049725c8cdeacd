#pragma once

#include <deque>
#include <future>
#include <memory>
#include <string>

#include "core/bundles/asset_bundle.h"
#include "core/bundles/bundle_index.h"
#include "engine/core/global.h"
#include "engine/core/routine.h"
#include "engine/web/web_transfer.h"

namespace AssetBundles {

/// Work that the manager advances every frame. Whoever asked for it disposes of it once it is done, and must not
/// use it after that.
class ResourceAsyncOperation {
public:
    virtual void Update() = 0;
    bool IsDone() const { return isOver; }
    virtual void Dispose() = 0;

    /// For a routine: `co_await operation.Done()`.
    engine::Until Done() const {
        return engine::Until([this] { return IsDone(); });
    }

protected:
    ~ResourceAsyncOperation() = default;

    bool isOver = false;
};

class BaseAssetBundleAsyncLoader : public ResourceAsyncOperation {
public:
    std::string assetbundleName;
    /// Null if its read failed.
    std::shared_ptr<AssetBundle> assetbundle;
};

class BaseAssetAsyncLoader : public ResourceAsyncOperation {
public:
    /// Null if it could not be loaded.
    std::shared_ptr<Asset> asset;
};

/// An operation whose objects are used again. They belong to their pool, which ends with the engine.
template <class T, class Base = ResourceAsyncOperation>
class PooledOperation : public Base {
public:
    /// The one that has been free longest, or a new one.
    static T& Get() {
        Pool& pool = engine::Global<Pool>();
        if (pool.free.empty()) {
            pool.free.push_back(&pool.all.emplace_back());
            pool.all.back().Sequence = static_cast<int>(pool.all.size());
        }
        T& operation = *pool.free.front();
        pool.free.pop_front();
        return operation;
    }

    static void Recycle(T& operation) {
        const int sequence = operation.Sequence;
        operation = T();
        operation.Sequence = sequence;
        engine::Global<Pool>().free.push_back(&operation);
    }

    void Dispose() override { Recycle(static_cast<T&>(*this)); }

    /// Numbers the objects of its class from 1.
    int Sequence = 0;

private:
    struct Pool {
        std::deque<T> all;
        std::deque<T*> free;
    };
};

/// One read of a path, a file:// address or a web address, off the main thread. A failed one is logged and empty.
class ResourceWebRequester final : public PooledOperation<ResourceWebRequester> {
public:
    void Start();
    void Update() override;

    const std::string& text() const { return bytes_; }
    /// Null, and a line in the log, unless what was read is a bundle.
    std::shared_ptr<AssetBundle> assetbundle() const;

    /// The name that it is filed under.
    std::string assetbundleName;
    std::string url;
    /// Its result is for the caller, who disposes of it, and not for the manager's cache.
    bool noCache = false;

private:
    void Finish(engine::WebResponse response);

    std::future<engine::WebResponse> read_;
    std::unique_ptr<engine::WebTransfer> download_;
    std::string bytes_;
};

/// Waits until a bundle and all that it needs are cached, and then has its assets cached.
class AssetBundleAsyncLoader final : public PooledOperation<AssetBundleAsyncLoader, BaseAssetBundleAsyncLoader> {
public:
    /// `needed` has the bundle itself too.
    void Init(std::string name, Names needed);
    void Update() override;

private:
    Names waitingList;
};

/// Waits for one asset.
class AssetAsyncLoader final : public PooledOperation<AssetAsyncLoader, BaseAssetAsyncLoader> {
public:
    /// Without a loader to wait for, it takes the asset from the cache at once.
    void Init(std::string assetName, AssetBundleAsyncLoader* loader);
    void Update() override;

    std::string AssetName;

private:
    AssetBundleAsyncLoader* assetbundleLoader = nullptr;
};

}  // namespace AssetBundles
