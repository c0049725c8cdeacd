#pragma once

#include <string>

#include "engine/layout/layout.h"
#include "engine/scene/scene.h"

/// Builds one of the developer tools' layouts.
inline engine::Node& InstantiateDevLayout(const std::string& name, engine::Node& parent = engine::Scene::Root()) {
    return engine::Instantiate("GUI/DevTools/" + name, parent);
}
