#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace engine {

class Painter;

/// A shape that fills a rectangle except for a soft-edged hole, and the named parameters that place the hole.
/// Its file is one element: `<Material shader="circle-hole" _Center="0 0" _Slider="0"/>`.
///
///     rect-hole     _Center, and the half sizes _SliderX and _SliderY
///     circle-hole   _Center and the radius _Slider; _Center1 and _Slider1 for a second hole
///     iris          _Radius, in half diagonals of the rectangle: from 1 up nothing is drawn
class Material {
public:
    /// Empty, and a fault, when there is no such file.
    static std::optional<Material> Load(std::string_view path);

    bool Has(std::string_view name) const { return parameters_.contains(name); }
    /// Zero for a parameter that was never set.
    Vec2 GetVector(std::string_view name) const;
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    void SetVector(std::string_view name, Vec2 value) { parameters_[std::string(name)] = value; }
    void SetFloat(std::string_view name, float value) { SetVector(name, {value, 0}); }

    /// In world space.
    void Draw(Painter& painter, const Rect& rect, Color color) const;

private:
    enum class Shader { RectHole, CircleHole, Iris };

    Shader shader_ = Shader::Iris;
    std::map<std::string, Vec2, std::less<>> parameters_;
};

}  // namespace engine
