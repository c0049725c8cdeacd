#pragma once

#include "core/resources/asset_path.h"
#include "core/util/class_name.h"
#include "engine/render/foresight.h"

/// The page `T` as a button opens it, for `engine::ForeseePages`: its layout, and what its code shows in it, which
/// a page names with a static `ShownByCode()`.
template <class T>
engine::ForeseenPage ForeseenPageOf() {
    engine::ForeseenPage page{.layout = AssetPath::UIPattro(ClassName<T>())};
    if constexpr (requires { T::ShownByCode(); }) page.shown = T::ShownByCode();
    return page;
}
