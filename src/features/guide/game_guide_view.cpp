/*
 * Puts one row of the guide table on screen and ends its step. Active takes the row and the target
 * image from the page data, then InitGuide picks a tip, a spotlight or a panel by the row's type
 * and adds an arrow if the row asks for one. A tip ends in EndTip, reached from a touch in Update
 * or from a timer, and a panel's button leads to OnClickJump. A spotlight leaves its hole to
 * GuideMask; Update only hides the page while another one covers the target. Offsets by step and
 * screen size come from the guide_placement functions.
 */
#include "features/guide/game_guide_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <glm/trigonometric.hpp>

#include "cardplay/deal/game_level_manager.h"
#include "core/managers.h"
#include "core/resources/asset_path.h"
#include "core/timers/timer_mgr.h"
#include "data/progress/game_play_manager.h"
#include "data/tables/cell_text.h"
#include "data/util/game_util.h"
#include "engine/core/strings.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/layout/layout.h"
#include "engine/scene/canvas.h"
#include "engine/scene/screen.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/guide/game_guid_manager.h"
#include "features/guide/game_guide_arrow.h"
#include "features/guide/guide_mask.h"
#include "features/guide/guide_placement.h"
#include "features/sign_in/game_seven_sign_view.h"
#include "services/analytics/analytics.h"
#include "ui/page_mgr.h"

using namespace engine;

namespace {

/// The `jumpType` of a panel whose button opens the sign-in page.
constexpr int kJumpToSignIn = 3;
constexpr float kScreenMargin = 12;
constexpr float kFrameMargin = 18;
/// How near a pointer may come to the bubble's round corners.
constexpr float kPointerMargin = 58;

constexpr std::array<std::string_view, 5> kPointers = {"rightTop", "rightBottom", "leftTop", "leftBottom", "pointer"};
/// By the red-rain row's `bornType`, from 1.
constexpr std::array<std::string_view, 5> kHandNames = {"ROYAL FLUSH", "STRAIGHT FLUSH", "STRAIGHT", "FULL HOUSE",
                                                        "HIGH CARD"};

struct PanelLook {
    GuideType type;
    std::string_view title, picture;
    std::string_view buttonAtlas = {}, button = {};  ///< Empty to keep the layout's.
    GuideStep only = GuideStep::stepDefault;         ///< A step with a picture of its own; by default any of the type.
};

// The first match wins, so a row with a step of its own has to stand before the general row of its
// type. RedRain as a BonusTimePanel gets img_guide_redrain; with the two rows swapped it would get
// img_guide_bonustime.
constexpr PanelLook kPanels[] = {
    {GuideType::BonusTimePanel, "img_text_newfunction", "img_guide_redrain", "GameResult", "img_text_play",
     GuideStep::RedRain},
    {GuideType::ItemPanel, "img_text_newitem", "img_guide_item"},
    {GuideType::FunctionPanel, "img_text_newfunction", "img_guide_function"},
    {GuideType::SignInPanel, "img_text_newfunction", "img_guide_signin", "GameTask", "text_collect"},
    {GuideType::BonusTimePanel, "img_text_newfunction", "img_guide_bonustime", "GameResult", "img_text_play"},
    {GuideType::IslandPanel, "img_text_newfunction", "img_guide_island"},
    {GuideType::PropPanel, "img_text_newfunction", "img_guide_prop"},
};

// The plain "pointer" counts as pointing up too, so a step without a placement row gets its bubble
// below the target.
bool PointsUp(std::string_view pointer) {
    return !pointer.ends_with("Bottom");
}

}  // namespace

void GameGuideView::Awake(Node& go) {
    UIPage::Awake(go);
    Bind(guideMaskPanel, "GuideMaskPanel");
    Bind(guideTips, "GuideTips");
    Bind(guideMaskTip, "GuideMaskTip");
    Bind(guidePanel, "GuidePanel");
    add_button_listener("GuidePanel/BackGround/Btn_Jump", [this] { OnClickJump(); });
}

void GameGuideView::Active() {
    UIPage::Active();
    // Slot 0 is the table row, which each kind of step reads; slot 1 is the target, which tips,
    // spotlights and arrows need and a panel does not.
    guideConfig = Data<const HeldraGuideConfig*>(0);
    targetImg = Data<Handle<Image>>(1);
    openedInFrame_ = Time::FrameCount();
    InitGuide();
}

GuideStep GameGuideView::Step() const {
    return guideConfig ? GuideStep{guideConfig->id} : GuideStep::stepDefault;
}

void GameGuideView::InitGuide() {
    switch (GuideType{guideConfig->guideType}) {
        case GuideType::Tip: ShowTip(); break;
        case GuideType::Spotlight: ShowSpotlight(); break;
        default: ShowPanel();
    }
    // This does not depend on the type: a panel whose row has isArrow set needs a target as well.
    if (cell::ToBool(guideConfig->isArrow)) AddArrow();
}

void GameGuideView::ShowTip() {
    guideTips->SetActive(true);
    SetGuideTip();
    FrameTarget();
    if (const auto text = TipText()) guideTips->Get<Text>("guideDes").SetText(*text);
    // The tip ends by this timer or by a touch, whichever comes first.
    TimerMgr::Instance().AddTimer(*this, TimerName::kTipsGuideTime, showTime, [this] { EndTip(); });
}

// The page is still growing here. Once open it covers the screen, so world positions serve as its own.
void GameGuideView::SetGuideTip() {
    const Vec2 target = targetImg->GetNode().WorldPosition();
    // Centred on the origin like the page. A 1080 by 1920 screen leaves x from -528 to 528 and y
    // from -948 to 948.
    const Rect screen = Rect::Around({}, Screen::Size() - 2 * kScreenMargin);
    const Rect tip = guideTips->LocalRect();
    auto [offset, pointerName] = PlaceTip(Step(), GameUtil::GetScreenRote());
    if (pointerName == "rightBottom" && target.y + offset.y + tip.max.y > screen.max.y) {
        // There is no room above the target, and sliding down would cover it.
        offset.y = -(offset.y + tip.min.y);
        pointerName = "rightTop";
    }
    Vec2 wanted = target + offset;
    // The offsets of small screens would bring the bubble over its target: the pointer reaches its centre at most.
    if (PointsUp(pointerName)) {
        // An upward pointer means that the bubble hangs below. With the target at y 0 and a bubble
        // reaching 150 above its pivot, the pivot goes no higher than -150.
        wanted.y = std::min(wanted.y, target.y - tip.max.y);
    } else {
        wanted.y = std::max(wanted.y, target.y - tip.min.y);
    }
    // This comes last, so staying on the screen wins over both the step's offset and the limit
    // above.
    const Vec2 position = wanted + ShiftInto({wanted + tip.min, wanted + tip.max}, screen);
    guideTips->SetPosition(position);

    for (const std::string_view name : kPointers) guideTips->At(name).SetActive(name == pointerName);
    const float aim = targetImg->GetNode().WorldBounds().Centre().x;
    Node& pointer = guideTips->At(pointerName);
    // The aim is turned into the bubble's own coordinates. With the bubble at x 100, reaching 200
    // to each side, a target centred at 350 asks for 250 and gets 142. The bubble must be at least
    // 116 wide, or the clamp's limits would cross.
    const float x = std::clamp(aim - position.x, tip.min.x + kPointerMargin, tip.max.x - kPointerMargin);
    pointer.SetPosition({x, pointer.Position().y});
}

void GameGuideView::FrameTarget() {
    Node& frame = At("GuideFocus");
    frame.SetActive(true);
    frame.SetPosition(targetImg->GetNode().WorldBounds().Centre());
    // The margin counts on both sides: a 100 by 80 target gets a 136 by 116 frame.
    frame.SetSize(targetImg->GetNode().Size() + 2 * kFrameMargin);
    const Vec2 up = targetImg->GetNode().WorldTransform().yAxis;
    // The frame turns with its target. An upright one has its up axis at (0, 1), which gives 0
    // degrees; a quarter turn to the left makes it (-1, 0), which gives 90.
    frame.SetAngle(glm::degrees(std::atan2(-up.x, up.y)));
}

// Only the red-rain hand has a placeholder to fill: a bornType of 3 puts "STRAIGHT" in place of
// {0}. Without a level row, or with a bornType outside 1 to 5, there is no text and the bubble
// keeps the one it has.
std::optional<std::string> GameGuideView::TipText() const {
    if (Step() != GuideStep::RedRainHand) return guideConfig->guideDes;
    const HeldraRedRainConfig* rain = LevelMgr().GetRedRainConfig(PlayMgr().selectLevelId);
    if (!rain || rain->bornType < 1 || rain->bornType > std::ssize(kHandNames)) return std::nullopt;
    return ReplaceAll(guideConfig->guideDes, "{0}", kHandNames[rain->bornType - 1]);
}

void GameGuideView::Update(float) {
    // Asked on each call, because the covering page may open and close while the spotlight is up.
    if (GuideType{guideConfig->guideType} == GuideType::Spotlight) GetNode().SetActive(!IsTargetCovered());
    // The tap that has brought a tip up does not also take it down.
    if (Time::FrameCount() == openedInFrame_) return;
    if (guideTips->IsActiveSelf() && Input::IsTouching()) EndTip();
}

void GameGuideView::EndTip() {
    // Drops the pending timer first, so that a tip ended by a touch is not ended again when its
    // time runs out.
    TimerMgr::Instance().DestroyAll(*this);
    // A looping row is not passed to Finish: it only closes the page and logs the step.
    if (cell::ToBool(guideConfig->isLoop)) {
        PageMgr::CloseAndDestroyPage<GameGuideView>();
        OrloFramework::Analytics::GameGuideAnalytics(guideConfig->id, false);
    } else {
        GuideMgr().Finish(Step());
        GuideMgr().ReportClosed(Step());
    }
}

void GameGuideView::ShowSpotlight() {
    auto& mask = guideMaskPanel->Get<GuideMask>();
    const float screenRate = GameUtil::GetScreenRote();
    // Has to be set before UpdateTarget, which uses it for the first radius. Screens with a rate
    // of 1 or less keep the mask's default of -35. Only the round hole, and so only Undo, is
    // affected.
    if (screenRate > 1) mask.offRaduis = screenRate >= 2 ? -15 : -25;
    mask.UpdateTarget(*targetImg, Step() == GuideStep::Undo ? GUideMaskType::Circle : GUideMaskType::Rect, openTween);
    guideMaskTip->SetActive(true);
    SetGuideMaskTip();
    guideMaskTip->Get<Text>("guideDes").SetText(guideConfig->guideDes);
}

// A page opened later over the target's own, as a late purchase's reward is, would lie under the mask and take the
// tap meant for the target: the spotlight waits until it closes.
bool GameGuideView::IsTargetCovered() const {
    // With no target, or a target outside any page, nothing counts as covering it.
    const PageRoot* page = targetImg ? targetImg->GetNode().FindInParents<PageRoot>() : nullptr;
    if (!page || !page->GetNode().Parent()) return false;
    const std::vector<Node*> layer = page->GetNode().Parent()->Children();
    // The page is among its parent's children, so the search finds it and the step past it is at
    // most the end. Siblings that are inactive or have no PageRoot are ignored.
    return std::any_of(std::ranges::find(layer, &page->GetNode()) + 1, layer.end(),
                       [](const Node* other) { return other->IsActiveSelf() && other->TryGet<PageRoot>(); });
}

void GameGuideView::SetGuideMaskTip() {
    guideMaskTip->SetPosition({0, MaskTipHeight(Step(), GameUtil::GetScreenRote())});
}

void GameGuideView::ShowPanel() {
    const auto* look = std::ranges::find_if(kPanels, [this](const PanelLook& panel) {
        return panel.type == GuideType{guideConfig->guideType} &&
               (panel.only == GuideStep::stepDefault || panel.only == Step());
    });
    // Types without a row, such as WheelPage, leave the page as it is.
    if (look == std::end(kPanels)) return;
    guideMaskPanel->SetActive(false);
    guidePanel->SetActive(true);
    const Node& panel = guidePanel->At("BackGround");
    const auto picture = [](std::string_view name) { return AssetPath::Sprite("GameGuide", name); };
    panel.Get<Image>("TopArea/title").SetSprite(picture(look->title));
    panel.Get<Image>("TargetImg").SetSprite(picture(look->picture));
    panel.Get<Text>("TargetDes").SetText(guideConfig->guideDes);
    if (look->button.empty()) return;
    auto& caption = panel.Get<Image>("Btn_Jump/BtnImg");
    caption.SetSprite(AssetPath::Sprite(look->buttonAtlas, look->button));
    // The new caption may differ in size from the layout's, so the image takes the sprite's own.
    caption.SetNativeSize();
}

void GameGuideView::OnClickJump() {
    GuideMgr().Finish(Step());
    // The sign-in page is told that a guide opened it and reports its own closing, so ReportClosed
    // is left to the other panels.
    if (guideConfig->jumpType == kJumpToSignIn) {
        PageMgr::ShowPage<GameSevenSignView>(kFromGuide);
    } else {
        GuideMgr().ReportClosed(Step());
    }
}

void GameGuideView::AddArrow() {
    const ArrowPlacement place = PlaceArrow(Step());
    Node& arrow = Instantiate(AssetPath::UIPattro("ArrowView"), GetNode());
    // The arrow is placed before GameGuideArrow is added, since that component's Awake records the
    // node's position as its start.
    arrow.SetPosition(targetImg->GetNode().WorldPosition() + place.offset);
    arrow.SetAngle(place.sideways ? 90 : 0);
    arrow.Add<GameGuideArrow>().PlayAni(place.sideways);
}
