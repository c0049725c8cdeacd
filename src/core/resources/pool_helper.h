#pragma once

#include <deque>
#include <map>

#include "core/singleton/vesk_singleton.h"
#include "engine/layout/layout.h"

/// Keeps the inactive instances of layouts for use again. One that was destroyed while it waited is passed over.
class PattroPool {
public:
    static PattroPool& Inst();

    /// The instance that has waited longest, under the parent that it had, or a new one at the top of the scene.
    engine::Node& Spawn(const engine::Layout& pattro, engine::Vec2 position, float rotation);
    /// Destroys `obj` instead if nothing was ever spawned from that layout.
    void Recycle(const engine::Layout* pattro, engine::Node& obj);
    /// Destroys the waiting instances and forgets the layout.
    void RecycleAll(const engine::Layout& pattro);
    int Count(const engine::Layout& pattro);

private:
    using Queue = std::deque<engine::Handle<engine::Node>>;

    Queue& getObjectsByPattro(const engine::Layout& pattro);

    std::map<const engine::Layout*, Queue> _pattro2objects;
};

/// The door to the pool, and the owner of its delayed recycles.
class PoolHelper : public Heldra::Utils::VeskSingleton<PoolHelper> {
public:
    static engine::Node& Spawn(const engine::Layout& pattro, engine::Vec2 position = {}, float rotation = 0) {
        return PattroPool::Inst().Spawn(pattro, position, rotation);
    }
    static void Recycle(const engine::Layout* pattro, engine::Node& obj) { PattroPool::Inst().Recycle(pattro, obj); }
    /// After `seconds` of game time.
    static void Recycle(const engine::Layout* pattro, engine::Node& obj, float seconds);
    static void RecycleAll(const engine::Layout& pattro) { PattroPool::Inst().RecycleAll(pattro); }
    static int Count(const engine::Layout& pattro) { return PattroPool::Inst().Count(pattro); }
};
