/*
 * Turns pointer, wheel and key input into calls on the scene's components. The input functions
 * only queue an action; Dispatch runs the queue in order, once a frame. A press picks its target
 * by HitTest and climbs to the nearest node with a fitting handler, which the pointer remembers
 * until the release. The questions about the current frame are answered from the state that the
 * last Dispatch left.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/input/raycaster.h"
#include "engine/scene/drawing_order.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/input_field.h"
#include "engine/widgets/scroll_view.h"

namespace engine::Input {
namespace {

// Measured from the place of the press, so small steps add up: 10 right and 9 down is 13.5 and no
// drag yet, 10 and 10 is 14.1 and starts one.
constexpr float kDragThreshold = 14;

/// The node's running components that implement `Handler`.
template <class Handler>
std::vector<Component*> HandlersOn(const Node& node) {
    std::vector<Component*> handlers;
    for (const auto& component : node.Components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get()))
            handlers.push_back(component.get());
    }
    return handlers;
}

// The search begins with the node itself. Null comes back when no node up to the root fits, or
// when null went in, so a HitTest that met nothing can be passed straight on.
template <class Handler>
Node* NearestWith(Node* node) {
    while (node && HandlersOn<Handler>(*node).empty()) node = node->Parent();
    return node;
}

template <class Handler>
void Send(const Handle<Node>& node, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event) {
    if (!node) return;
    // The list is made before the first callback, so each component is asked again: an earlier
    // callback may have switched it off.
    for (Component* component : HandlersOn<Handler>(*node)) {
        if (component->IsActiveAndEnabled()) Guarded([&] { (dynamic_cast<Handler*>(component)->*callback)(event); });
    }
}

/// The node's graphic, the first that is switched on if it has several.
const Graphic* GraphicOf(const Node& node) {
    const Graphic* first = nullptr;
    for (const auto& component : node.Components()) {
        const Graphic* graphic = component->AsGraphic();
        if (graphic && graphic->IsEnabled()) return graphic;
        // A node whose graphics are all switched off still answers with its first one, which is
        // then listed with depth -1.
        if (!first) first = graphic;
    }
    return first;
}

/// The graphics of the drawing, each with the raycaster that answers for it, or with null.
class GraphicsByRaycaster {
public:
    // The depth is the place in the drawing order, so what is drawn later ranks higher. The
    // entries point into `nodes`, which must outlive this object unchanged.
    explicit GraphicsByRaycaster(const std::vector<PlacedNode>& nodes) {
        for (int index = 0; index < std::ssize(nodes); ++index) {
            const PlacedNode& placed = nodes[index];
            const Graphic* graphic = GraphicOf(*placed.node);
            if (!graphic) continue;
            const int depth = graphic->IsEnabled() ? index : -1;
            GraphicsOf(RaycasterOver(*placed.node)).push_back({&placed, graphic, depth});
        }
    }

    const auto& Groups() const { return groups_; }

private:
    /// The nearest on the node or above it.
    const Raycaster* RaycasterOver(const Node& node) {
        // The recursion notes the answer for each ancestor it passes, so a sibling asked later
        // stops at the shared parent.
        if (const auto known = raycasterOf_.find(&node); known != raycasterOf_.end()) return known->second;
        const Raycaster* raycaster = node.TryGet<Raycaster>();
        // A raycaster that is switched off is passed over, and the search goes on above it.
        if (!raycaster || !raycaster->IsActiveAndEnabled()) {
            raycaster = node.Parent() ? RaycasterOver(*node.Parent()) : nullptr;
        }
        return raycasterOf_[&node] = raycaster;
    }

    // The reference holds only until another group is added, so it is used at once.
    std::vector<RaycastGraphic>& GraphicsOf(const Raycaster* raycaster) {
        const auto group = std::ranges::find(groups_, raycaster, &Group::first);
        return group != groups_.end() ? group->second : groups_.emplace_back(raycaster, Group::second_type{}).second;
    }

    using Group = std::pair<const Raycaster*, std::vector<RaycastGraphic>>;
    std::vector<Group> groups_;
    std::unordered_map<const Node*, const Raycaster*> raycasterOf_;
};

// Follows one pointer from press to release. The node that gets the press and the one that gets
// the drag are looked up separately and may differ, as with a button inside a list.
class Pointer {
public:
    void Press(Vec2 point) {
        // A second press without a release between them ends the first one properly.
        if (down) Release();
        down = pressedNow = true;
        dragging_ = false;
        event = {point, {}, point};

        InputField* field = InputField::Focused();
        // A press on the field being edited leaves it focused; one anywhere else ends the editing
        // before the press is sent.
        if (field && PressTarget(point) != &field->GetNode()) field->EndEditing();
        Node* hit = HitTest(point);
        pressed_ = NearestWith<PressHandler>(hit);
        dragged_ = NearestWith<DragHandler>(hit);
        Send(pressed_, &PressHandler::OnPointerDown, event);
    }

    void Move(Vec2 point) {
        // Kept up to date without a press too, since Scroll looks for its list at this position.
        event.delta = point - event.position;
        event.position = point;
        if (!down || !dragged_) return;
        // The move that crosses the threshold sends OnBeginDrag and then OnDrag. Pressed at x = 0
        // and moved to 10 and then 16, the drag begins with a delta of 6, not 16.
        if (!dragging_ && glm::distance(point, event.pressPosition) >= kDragThreshold) BeginDrag();
        if (dragging_) Send(dragged_, &DragHandler::OnDrag, event);
    }

    void Release() {
        if (!down) return;
        down = false;
        releasedNow = true;
        event.delta = {};
        Send(pressed_, &PressHandler::OnPointerUp, event);
        // A click needs the pointer to be over the pressed node's area still. The handle is tested
        // again because OnPointerUp may have ended the node.
        if (pressed_ && pressed_.Get() == NearestWith<PressHandler>(HitTest(event.position))) {
            Send(pressed_, &PressHandler::OnPointerClick, event);
        }
        // dragging_ stays set until the next Press; until then `down` stops Move before it gets
        // that far.
        if (dragging_) Send(dragged_, &DragHandler::OnEndDrag, event);
    }

    PointerEvent event;
    bool down = false;
    bool pressedNow = false;
    bool releasedNow = false;
    std::vector<std::function<void()>> pending;

private:
    // When the two nodes differ, pressed_ is emptied as OnPointerUp is sent, so the later Release
    // sends neither a second one nor a click. When they are the same node, it stays pressed.
    void BeginDrag() {
        dragging_ = true;
        // A list that starts to scroll takes the press away from the button in it.
        if (pressed_ != dragged_) Send(std::exchange(pressed_, {}), &PressHandler::OnPointerUp, event);
        Send(dragged_, &DragHandler::OnBeginDrag, event);
    }

    bool dragging_ = false;
    Handle<Node> pressed_;
    Handle<Node> dragged_;
};

Pointer& ThePointer() {
    return Global<Pointer>();
}

void Queue(std::function<void()> action) {
    ThePointer().pending.push_back(std::move(action));
}

}  // namespace

bool IsTouching() {
    // The release counts as well, so a tap that begins and ends within one Dispatch is still seen
    // in that frame.
    return ThePointer().down || ThePointer().releasedNow;
}

bool WasPressedThisFrame() {
    return ThePointer().pressedNow;
}

bool WasReleasedThisFrame() {
    return ThePointer().releasedNow;
}

Vec2 PointerPosition() {
    return ThePointer().event.position;
}

Node* HitTest(Vec2 point) {
    const std::vector<PlacedNode> nodes = NodesInDrawingOrder(PlaceFor::HitTest);
    const GraphicsByRaycaster byRaycaster(nodes);
    std::optional<Raycaster::Result> best;
    for (const auto& [raycaster, graphics] : byRaycaster.Groups()) {
        const auto result = raycaster ? raycaster->Raycast(point, graphics) : TopmostTarget(point, graphics);
        // The sorting order decides first and the depth only between equals: order 1 with depth 0
        // beats order 0 with depth 50. On a full tie the group met first wins.
        const auto rank = [](const Raycaster::Result& hit) { return std::pair(hit.sortingOrder, hit.depth); };
        if (result && (!best || rank(*result) > rank(*best))) best = result;
    }
    return best ? best->node : nullptr;
}

Node* PressTarget(Vec2 point) {
    Node* hit = HitTest(point);
    Node* handler = NearestWith<PressHandler>(hit);
    return handler ? handler : hit;
}

void Press(Vec2 point) {
    Queue([point] { ThePointer().Press(point); });
}

void Move(Vec2 point) {
    Queue([point] { ThePointer().Move(point); });
}

void Release() {
    Queue([] { ThePointer().Release(); });
}

void Scroll(float notches) {
    // The position is read when the action runs, so a Move queued before it counts.
    Queue([notches] {
        if (const Node* list = NearestWith<ScrollView>(HitTest(PointerPosition())))
            list->Get<ScrollView>().ScrollByWheel(notches);
    });
}

void Type(std::string text) {
    Queue([text = std::move(text)] {
        if (InputField* field = InputField::Focused()) field->SetText(field->GetText() + text);
    });
}

void PressKey(Key key) {
    Queue([key] {
        // Any key other than Enter erases.
        if (InputField* field = InputField::Focused()) key == Key::Enter ? field->EndEditing() : field->EraseLast();
    });
}

void Dispatch() {
    Pointer& pointer = ThePointer();
    // Cleared before the actions run, so the flags tell of this Dispatch until the next one.
    pointer.pressedNow = pointer.releasedNow = false;
    // The queue is emptied before it is run: input queued by an action waits for the next Dispatch
    // and does not change the list being walked.
    for (const auto& action : std::exchange(pointer.pending, {})) Guarded(action);
}

}  // namespace engine::Input
