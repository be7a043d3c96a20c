/*
 * Drives two menu panels by hand: the gift panel with its three tabs, and the credits that scroll
 * by themselves. MakeGiftPanel and MakeCredits build the objects, and the tests then switch them
 * on and off or send pointer events. Both panels go back to their starting state when they are
 * enabled again. The gift tests need no frames, while the credits move only as time is run.
 */
#include "engine/scene/scene_object.h"
#include "game/front/creditres.h"
#include "game/front/menu_gift_panel_handler.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr Color kNormal = Color::Hex(0x404040);
constexpr Color kSelected = Color::Hex(0xFFFFFF);

struct GiftPanel {
    SceneObject* root = nullptr;
    MenuGiftPanelHandler* handler = nullptr;
    // Holds the same object pointers as the handler's `panels`, so Shown sees what ChagePanel did.
    std::map<GiftPanelSelection, GiftPanelTextSceneObject> tabs;

    // The one tab whose label, marker and page are all lit, or none when that is not exactly one.
    std::optional<GiftPanelSelection> Shown() const {
        std::optional<GiftPanelSelection> shown;
        // Label colour, marker and page must agree on each tab; a mismatch fails the test here,
        // whichever tab is then returned. A second lit tab gives nullopt, which matches no
        // expected selection.
        for (const auto& [type, tab] : tabs) {
            const bool on = tab.selected->IsActiveSelf();
            EXPECT_EQ(on, tab.Panel->IsActiveSelf());
            EXPECT_EQ(on, tab.txt->color == kSelected);
            if (!on) continue;
            if (shown) return std::nullopt;
            shown = type;
        }
        return shown;
    }
};

GiftPanel MakeGiftPanel() {
    GiftPanel panel;
    panel.root = &SceneObject::Create("Gifts");
    // Inactive until the test opens it, because the handler picks its first tab on being enabled
    // and needs colours and `panels` by then.
    panel.root->SetActive(false);
    panel.handler = &panel.root->Add<MenuGiftPanelHandler>();
    panel.handler->normalTextColor = kNormal;
    panel.handler->selectedTextColor = kSelected;
    for (const GiftPanelSelection type :
         {GiftPanelSelection::freegift, GiftPanelSelection::ourgames, GiftPanelSelection::rateus}) {
        SceneObject& tab = panel.root->AddChild("Tab");
        // A scene may leave them lit; the panel sorts that out when it opens.
        panel.tabs[type] = {&tab.Add<Text>(), &tab.AddChild("Marker"), &tab.AddChild("Page")};
    }
    panel.handler->panels = panel.tabs;
    return panel;
}

TEST(GiftPanel, OpensOnTheFreeGiftAndSwitchesTabs) {
    GiftPanel panel = MakeGiftPanel();
    panel.root->SetActive(true);
    EXPECT_EQ(panel.Shown(), GiftPanelSelection::freegift);
    panel.handler->ChagePanel(GiftPanelSelection::rateus);
    EXPECT_EQ(panel.Shown(), GiftPanelSelection::rateus);
    panel.handler->ChagePanel(GiftPanelSelection::ourgames);
    EXPECT_EQ(panel.Shown(), GiftPanelSelection::ourgames);

    // Reopened, it is back on the free gift.
    panel.root->SetActive(false);
    panel.root->SetActive(true);
    EXPECT_EQ(panel.Shown(), GiftPanelSelection::freegift);
}

struct Credits {
    creditres* scroll = nullptr;
    SceneObject* content = nullptr;
};

// Content low enough that it scrolls at its full speed all the way.
Credits MakeCredits() {
    SceneObject& root = SceneObject::Create("Credits");
    root.SetPosition({0, -10000, 0});
    SceneObject& content = root.AddChild("Content", {0, -50, 0});
    creditres& scroll = content.Add<creditres>();
    scroll.speed = 100;
    // A frame passes before the object is handed over, so the content may already have moved a
    // little from -50. Tests therefore measure from the height they read themselves.
    test::RunFrames(1);
    return {&scroll, &content};
}

TEST(Credits, ScrollsTowardsTheTargetAndRestartsWhenEnabled) {
    const Credits credits = MakeCredits();
    const float start = credits.content->LocalPosition().y;
    test::RunSeconds(1);
    // Speed 100 is in units per second, so one second adds about 100; the margin of 4 covers a few
    // frame steps.
    EXPECT_NEAR(credits.content->LocalPosition().y, start + 100, 4);

    credits.content->SetActive(false);
    // Enabling puts the content back at -50 straight away, with no frame run in between.
    credits.content->SetActive(true);
    EXPECT_FLOAT_EQ(credits.content->LocalPosition().y, -50);
}

TEST(Credits, AReleaseScrollsAgainTwoSecondsLaterAndATouchRestartsTheDelay) {
    const Credits credits = MakeCredits();
    PointerEventData event;
    const auto height = [&] { return credits.content->LocalPosition().y; };

    credits.scroll->OnPointerDown(event);
    const float held = height();
    test::RunSeconds(1);
    EXPECT_FLOAT_EQ(height(), held) << "held still";

    credits.scroll->OnPointerUp(event);
    test::RunSeconds(1.5);
    credits.scroll->OnPointerDown(event);
    credits.scroll->OnPointerUp(event);
    // 3 s have now passed since the first release but only 1.5 s since the second. Had the first
    // delay kept running, the content would have started to move.
    test::RunSeconds(1.5);
    EXPECT_FLOAT_EQ(height(), held) << "the second release started the delay again";
    // 2.5 s after the second release the delay of 2 s is over, leaving about half a second of
    // scrolling, or 50 units. The check asks for more than 20.
    test::RunSeconds(1);
    EXPECT_GT(height(), held + 20);

    credits.scroll->OnPointerDown(event);
    // Half a second is shorter than the release delay, so movement here shows that an exit skips
    // the wait.
    credits.scroll->OnPointerExit(event);
    const float left = height();
    test::RunSeconds(0.5);
    EXPECT_GT(height(), left) << "leaving the content lets it go at once";
}

}  // namespace
}  // namespace dravelin
