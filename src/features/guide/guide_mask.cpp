/*
 * Drives the material that draws holes in the guide's mask. UpdateTarget loads the material for
 * the shape, hands the target to the tap filter and measures it in canvas coordinates, then writes
 * the hole's centre and size. With the animation on, Update moves the size from one that covers
 * the canvas to the target's, frame by frame. Awake must have run before UpdateTarget, since the
 * measuring goes through m_Canvas.
 */
#include "features/guide/guide_mask.h"

#include <algorithm>

#include "engine/layout/attributes.h"
#include "features/guide/guidance_event_penetrate.h"
#include "ui/ui_root.h"

using namespace engine;

namespace {

constexpr float kShrinkTime = 0.1f;
constexpr float kCircleLift = 3;

constexpr std::string_view kCenter = "_Center", kSecondCenter = "_Center1";
constexpr std::string_view kRadius = "_Slider", kSecondRadius = "_Slider1";
constexpr std::string_view kHalfWidth = "_SliderX", kHalfHeight = "_SliderY";

}  // namespace

// The velocity stays in the struct between frames, so successive calls continue one smooth motion.
float GuideMask::Shrinking::Step(float deltaTime) {
    current = SmoothDamp(current, target, velocity, kShrinkTime, deltaTime);
    return current;
}

void GuideMask::Load(Attributes& attributes) {
    attributes.Read("shade", shade_);
}

void GuideMask::Awake() {
    m_Canvas = UIRoot::Instance().normalRoot;
}

Vec2 GuideMask::WorldToCanvasPos(const Node& canvas, Vec2 world) {
    return canvas.ToLocal(world);
}

GuideMask::Corners GuideMask::CanvasCorners(const Node& node) const {
    Corners corners = node.WorldCorners();
    for (Vec2& corner : corners) corner = WorldToCanvasPos(*m_Canvas, corner);
    return corners;
}

void GuideMask::UpdateTarget(Image& tar, GUideMaskType type, bool showAction) {
    m_Target = tar;
    m_MaskType = type;
    m_ShowMaskAction = showAction;
    // The material goes in first, because Write sets values on whichever one the image holds. The
    // corners must be measured before the shape's own method, which reads them.
    SetMaskMaterial();
    UpdatePenetrateAndMaskCorners();
    if (type == GUideMaskType::Circle) {
        UpdateCircleMaterial();
    } else {
        UpdateRectMaskMaterial();
    }
}

void GuideMask::UpdateTarget(const std::array<Handle<Image>, 2>& tar, GUideMaskType type, bool showAction) {
    // Without a single target Update does nothing, so both holes keep the size written here.
    m_Target = nullptr;
    m_MaskType = type;
    m_ShowMaskAction = showAction;
    SetMaskMaterial();
    if (auto* filter = GetNode().TryGet<GuidanceEventPenetrate>()) filter->SetTargetImages({tar[0], tar[1]});
    if (type == GUideMaskType::Circle) {
        SetCircleMaterial(CanvasCorners(tar[0]->GetNode()), kCenter, kRadius);
        SetCircleMaterial(CanvasCorners(tar[1]->GetNode()), kSecondCenter, kSecondRadius);
    } else {
        UpdateRectMaskMaterial();
    }
}

void GuideMask::Reset() {
    // Stops Update, which would otherwise write the target's size back over these zeros.
    m_ShowMaskAction = false;
    if (auto* filter = GetNode().TryGet<GuidanceEventPenetrate>()) filter->SetTargetImages({});
    for (const std::string_view name : {kRadius, kSecondRadius, kHalfWidth, kHalfHeight}) Write(name, 0.f);
}

std::optional<Material> GuideMask::GetMaterialByMaskType(GUideMaskType type) {
    return Material::Load(type == GUideMaskType::Circle ? "Shaders/GuideMask/CircleGuidanceMat"
                                                        : "Shaders/GuideMask/RectGuidanceMat");
}

void GuideMask::SetMaskMaterial() {
    auto material = GetMaterialByMaskType(m_MaskType);
    // When the material cannot be loaded, the image keeps both its material and its colour.
    if (!material) return;
    auto& image = GetNode().Get<Image>();
    image.material = std::move(material);
    image.color = shade_.value_or(image.color);
}

void GuideMask::UpdatePenetrateAndMaskCorners() {
    m_Corners = CanvasCorners(m_Target->GetNode());
    if (auto* filter = GetNode().TryGet<GuidanceEventPenetrate>()) filter->SetTargetImage(*m_Target);
}

void GuideMask::UpdateRectMaskMaterial() {
    const auto& [bottomLeft, topLeft, topRight, bottomRight] = m_Corners;
    const Vec2 centre = (bottomLeft + topRight) / 2.f;
    halfWidth_.target = glm::distance(bottomLeft, bottomRight) / 2;
    halfHeight_.target = glm::distance(bottomLeft, topLeft) / 2;
    const Corners canvas = CanvasCorners(*m_Canvas);
    // Opposite corners feed the same measure: bottom left and top right the width, the other two
    // the height. A corner is at least as far away as the sides it joins, so the hole starts past
    // all four edges. On a 600 by 800 canvas with the target in the middle, both halves start at
    // 500, beyond the 300 and 400 needed.
    for (std::size_t i = 0; i < canvas.size(); ++i) {
        float& start = (i % 2 == 0 ? halfWidth_ : halfHeight_).current;
        start = std::max(start, glm::distance(canvas[i], centre));
    }
    Write(kCenter, centre);
    Write(kHalfWidth, halfWidth_.target);
    Write(kHalfHeight, halfHeight_.target);
}

void GuideMask::UpdateCircleMaterial() {
    SetCircleMaterial(m_Corners, kCenter, kRadius, kCircleLift, offRaduis);
    if (!m_ShowMaskAction) return;
    const Vec2 centre = (m_Corners[0] + m_Corners[2]) / 2.f;
    for (const Vec2 corner : CanvasCorners(*m_Canvas)) {
        // Taking the larger value means a hole that is still wide from an earlier target never
        // jumps inwards here.
        radius_.current = std::max(radius_.current, glm::distance(corner, centre));
    }
    Write(kRadius, radius_.current + offRaduis);
}

void GuideMask::SetCircleMaterial(const Corners& corners, std::string_view centreName, std::string_view radiusName,
                                  float lift, float margin) {
    // Half the diagonal, so before the margin the circle passes through the corners. A 60 by 80
    // target gives 50, and a margin of -35 makes that 15. The target is stored without the margin,
    // which Update adds again on each frame.
    radius_.target = glm::distance(corners[0], corners[2]) / 2;
    Write(centreName, (corners[0] + corners[2]) / 2.f + Vec2(0, lift));
    Write(radiusName, radius_.target + margin);
}

void GuideMask::Update(float deltaTime) {
    if (!m_ShowMaskAction || !m_Target) return;
    if (m_MaskType == GUideMaskType::Circle) {
        Write(kRadius, radius_.Step(deltaTime) + offRaduis);
    } else {
        Write(kHalfWidth, halfWidth_.Step(deltaTime));
        Write(kHalfHeight, halfHeight_.Step(deltaTime));
    }
}

void GuideMask::Write(std::string_view name, Vec2 value) const {
    // An image without a material ignores the write.
    if (auto& material = GetNode().Get<Image>().material) material->SetVector(name, value);
}
