/*
 * Maps each layout's address to a queue of its waiting nodes, taken from the front and returned to
 * the back. Having an entry in the map is what marks a layout as pooled, and `Spawn` creates it.
 */
#include "core/resources/pool_helper.h"

#include <algorithm>

#include "core/util/routo_util.h"

using namespace engine;

PattroPool& PattroPool::Inst() {
    return Global<PattroPool>();
}

PattroPool::Queue& PattroPool::getObjectsByPattro(const Layout& pattro) {
    Queue& queue = _pattro2objects[&pattro];
    // Nodes may be destroyed while they wait. Clearing out their handles here lets the callers
    // dereference every one that is left.
    std::erase_if(queue, [](const Handle<Node>& node) { return !node; });
    return queue;
}

Node& PattroPool::Spawn(const Layout& pattro, Vec2 position, float rotation) {
    Queue& queue = getObjectsByPattro(pattro);
    Node& node = queue.empty() ? pattro.Instantiate(Scene::Root()) : *queue.front();
    if (!queue.empty()) queue.pop_front();
    // Only position, angle and activity are set here; anything else that a reused node changed is
    // still as it was left.
    node.SetPosition(position);
    node.SetAngle(rotation);
    node.SetActive(true);
    return node;
}

void PattroPool::Recycle(const Layout* pattro, Node& obj) {
    // Looked up without `[]`, which would add the layout. A null `pattro` is not found either, so
    // its node is destroyed.
    if (!_pattro2objects.contains(pattro)) return obj.Destroy();
    Queue& queue = getObjectsByPattro(*pattro);
    // Queued twice, one node could be handed to two users at once.
    if (std::ranges::find(queue, Handle<Node>(obj)) == queue.end()) queue.emplace_back(obj);
    obj.SetActive(false);
}

void PattroPool::RecycleAll(const Layout& pattro) {
    for (const Handle<Node>& node : getObjectsByPattro(pattro)) node->Destroy();
    // With three spawned and two returned, those two are destroyed here, and the third when it is
    // recycled, unless the layout is spawned again first.
    _pattro2objects.erase(&pattro);
}

int PattroPool::Count(const Layout& pattro) {
    return _pattro2objects.contains(&pattro) ? static_cast<int>(getObjectsByPattro(pattro).size()) : 0;
}

void PoolHelper::Recycle(const Layout* pattro, Node& obj, float seconds) {
    VeskExtensions::StartDelayed(Instance(), seconds, WhileAlive(obj, [pattro, &obj] { Recycle(pattro, obj); }));
}
