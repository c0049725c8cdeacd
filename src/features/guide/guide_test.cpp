/*
 * Aims a mask at a target on each press, with the shape and animation read from the layout.
 */
#include "features/guide/guide_test.h"

#include "engine/input/input.h"
#include "engine/layout/attributes.h"

using namespace engine;

void GuideTest::Load(Attributes& attributes) {
    attributes.Read("mask", mask);
    attributes.Read("target", targetImg);
    attributes.ReadChoice("type", maskType, {{"rect", GUideMaskType::Rect}, {"circle", GUideMaskType::Circle}});
    attributes.Read("tween", openTween);
}

void GuideTest::Update(float) {
    if (!Input::WasPressedThisFrame()) return;
    // Both paths are looked up anew on each press, and each must lead to a node with the right
    // component.
    GetNode().Get<GuideMask>(mask).UpdateTarget(GetNode().Get<Image>(targetImg), maskType, openTween);
}
