#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/widgets/image.h"

enum class GUideMaskType { Rect, Circle };

/// Cuts a hole over a target into the image beside it, through the parameters of that image's material.
class GuideMask : public engine::Component {
public:
    /// `shade`: the image's colour once it has a hole.
    void Load(engine::Attributes& attributes) override;

    /// With `showAction` the hole starts as large as the screen and shrinks onto the target.
    void UpdateTarget(engine::Image& tar, GUideMaskType type, bool showAction);
    /// Two round holes, which do not shrink. A rectangular one stays over the last single target.
    void UpdateTarget(const std::array<engine::Handle<engine::Image>, 2>& tar, GUideMaskType type, bool showAction);
    /// Closes the holes and lets no tap through.
    void Reset();

    static engine::Vec2 WorldToCanvasPos(const engine::Node& canvas, engine::Vec2 world);

    /// Added to the radius of a single round hole.
    float offRaduis = -35;

private:
    using Corners = std::array<engine::Vec2, 4>;

    /// One measure of the hole on its way to the target's.
    struct Shrinking {
        float target = 0;
        float current = 0;
        float velocity = 0;

        float Step(float deltaTime);
    };

    void Awake() override;
    void Update(float deltaTime) override;

    void SetMaskMaterial();
    static std::optional<engine::Material> GetMaterialByMaskType(GUideMaskType type);
    void UpdatePenetrateAndMaskCorners();
    void UpdateRectMaskMaterial();
    void UpdateCircleMaterial();
    /// Writes a round hole around the corners, and its centre `lift` above theirs.
    void SetCircleMaterial(const Corners& corners, std::string_view centreName, std::string_view radiusName,
                           float lift = 0, float margin = 0);
    Corners CanvasCorners(const engine::Node& node) const;
    void Write(std::string_view name, engine::Vec2 value) const;
    void Write(std::string_view name, float value) const { Write(name, {value, 0}); }

    std::optional<engine::Color> shade_;
    engine::Handle<engine::Node> m_Canvas;
    engine::Handle<engine::Image> m_Target;
    Corners m_Corners{};  ///< The single target's, on the canvas.
    GUideMaskType m_MaskType = GUideMaskType::Rect;
    bool m_ShowMaskAction = false;
    Shrinking halfWidth_, halfHeight_, radius_;
};
