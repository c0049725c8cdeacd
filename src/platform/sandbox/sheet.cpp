/*
 * Builds a modal page from a layout, wires its two buttons to one callback and lets the panel grow
 * into place. The text sheet is the same page with two texts filled in afterwards.
 */
#include "platform/sandbox/sheet.h"

#include "engine/layout/layout.h"
#include "engine/scene/canvas.h"
#include "engine/scene/scene.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text.h"

namespace platform {

using namespace engine;

namespace {

constexpr float kOpenSeconds = 0.2f;

}  // namespace

Node& OpenSheet(std::string_view layout, SheetClosed closed) {
    Node& sheet = Instantiate("GUI/Sandbox/" + std::string(layout), Scene::Root());
    sheet.SetName("Sandbox");
    sheet.Add<PageRoot>();
    Scene::KeepAcrossScenes(sheet);

    for (const auto& [path, confirms] : {std::pair{"Panel/Btn_Confirm", true}, {"Panel/Btn_Cancel", false}}) {
        // Each button holds its own copy of `closed`, which may be empty. The sheet is told to go
        // before the callback runs.
        sheet.Get<Button>(path).onClick.Add(sheet, [&sheet, closed, confirmed = confirms] {
            sheet.Destroy();
            if (closed) closed(confirmed);
        });
    }

    Node& panel = sheet.At("Panel");
    panel.SetScale(0.9f);
    // OutBack overshoots the full size a little before it settles.
    panel.ScaleTo(1.f, kOpenSeconds).Ease(Ease::OutBack);
    return sheet;
}

void OpenTextSheet(std::string title, std::string text, SheetClosed closed) {
    const Node& sheet = OpenSheet("TextSheet", std::move(closed));
    sheet.Get<Text>("Panel/title").SetText(std::move(title));
    sheet.Get<Text>("Panel/text").SetText(std::move(text));
}

}  // namespace platform
