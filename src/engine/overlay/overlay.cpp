/*
 * Wraps ImGui in a small set of drawing calls that take the engine's own vectors, colours and
 * callbacks. Text is announced to OverlayHost through NeedLetters before it is drawn, and each
 * window made here is claimed there. Window, Panel and Scroll run their content between ImGui's
 * begin and end calls, so the other widgets belong inside such a callback; Label draws without a
 * window.
 */
#include "engine/overlay/overlay.h"

#include <imgui.h>

#include "engine/core/log.h"
#include "engine/overlay/overlay_host.h"

namespace engine {
namespace {

ImVec2 ToIm(Vec2 vector) {
    return {vector.x, vector.y};
}

ImVec4 ToIm(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Returns its argument so that the announcement fits inside an ImGui call.
const char* Lettered(const char* text) {
    OverlayHost::Get().NeedLetters(text);
    return text;
}

/// Guarded, since ImGui must see the end of every window that was begun.
void FillWindow(const Gui::Content& content) {
    // Has to stand between Begin and End, while the new window is the current one.
    OverlayHost::Get().ClaimCurrentWindow();
    Guarded(content);
    ImGui::End();
}

}  // namespace

void Overlay::OnEnable() {
    OverlayHost::Get().Enlist(*this);
}

void Gui::Label(Vec2 position, std::string_view text, float fontSize, Color color) {
    OverlayHost::Get().NeedLetters(text);
    // A string_view need not end in a zero, so the end is passed along explicitly.
    const char* end = text.data() + text.size();
    const ImVec2 size = ImGui::GetFont()->CalcTextSizeA(fontSize, FLT_MAX, 0, text.data(), end);
    // Serves as padding and corner radius alike: 4 for a font size of 16.
    const float margin = fontSize / 4;
    // The background list lies behind all ImGui windows.
    ImDrawList& list = *ImGui::GetBackgroundDrawList();
    list.AddRectFilled(ToIm(position - margin), ToIm(position + Vec2(size.x, size.y) + margin),
                       ImColor(ToIm(kBlack.WithAlpha(0.65f))), margin);
    list.AddText(nullptr, fontSize, ToIm(position), ImColor(ToIm(color)), text.data(), end);
}

void Gui::Panel(const char* id, Vec2 position, const Content& content) {
    ImGui::SetNextWindowPos(ToIm(position));
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2());
    ImGui::Begin(id, nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_AlwaysAutoResize);
    // Begin has already taken the padding, so popping it here keeps it away from whatever the
    // content opens.
    ImGui::PopStyleVar();
    FillWindow(content);
}

void Gui::Window(const char* title, const Rect& firstRect, const Content& content) {
    // Once applies the position only the first time, so the user can move and resize the window
    // afterwards.
    ImGui::SetNextWindowPos(ToIm(firstRect.min), ImGuiCond_Once);
    ImGui::SetNextWindowSize(ToIm(firstRect.Size()), ImGuiCond_Once);
    ImGui::Begin(Lettered(title), nullptr, ImGuiWindowFlags_NoCollapse);
    FillWindow(content);
}

bool Gui::Button(const char* text, Vec2 size) {
    // Text that is too wide for its button is drawn smaller.
    const float width = ImGui::CalcTextSize(text).x + 2 * ImGui::GetStyle().FramePadding.x;
    // A text that needs 200 in a button of 100 is scaled by 0.9 * 100 / 200 = 0.45. A width of 0
    // lets ImGui fit the button to the text, so nothing is scaled.
    ImGui::SetWindowFontScale(size.x > 0 && width > size.x ? 0.9f * size.x / width : 1);
    const bool pressed = ImGui::Button(Lettered(text), ToIm(size));
    // The scale belongs to the window and would otherwise shrink the widgets that follow.
    ImGui::SetWindowFontScale(1);
    return pressed;
}

void Gui::Checkbox(const char* text, bool& on) {
    ImGui::Checkbox(Lettered(text), &on);
}

void Gui::Line(std::string_view text, Color color) {
    OverlayHost::Get().NeedLetters(text);
    ImGui::PushStyleColor(ImGuiCol_Text, ToIm(color));
    ImGui::PushTextWrapPos();
    // Unlike ImGui::Text, this does not treat a percent sign as a format.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void Gui::Space(float height) {
    ImGui::Dummy({0, height});
}

void Gui::SameLine() {
    ImGui::SameLine();
}

void Gui::Scroll(Vec2 size, Scrolling scrolling, const Content& content) {
    ImGui::BeginChild("scroll", ToIm(size), false, ImGuiWindowFlags_AlwaysVerticalScrollbar);
    Guarded(content);
    // The flag keeps the area hovered while a button in it is held, so a drag that starts on a
    // button scrolls too. The x test leaves out the scrollbar, which handles its own drags.
    const bool onText = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
                        ImGui::GetMousePos().x < ImGui::GetWindowPos().x + ImGui::GetWindowContentRegionMax().x;
    if (onText && ImGui::IsMouseDragging(ImGuiMouseButton_Left)) {
        // The content follows the pointer: moving down by 10 lowers the scroll offset by 10.
        ImGui::SetScrollY(ImGui::GetScrollY() - ImGui::GetIO().MouseDelta.y);
    } else if (scrolling == Scrolling::FollowEnd && ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) {
        // Follows only while the view is at the end, so scrolling up to read stops it. The
        // argument 1 aligns the spot after the last item with the bottom edge.
        ImGui::SetScrollHereY(1);
    }
    // ImGui requires this call whatever BeginChild returned.
    ImGui::EndChild();
}

}  // namespace engine
