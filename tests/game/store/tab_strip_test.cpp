/*
 * Builds a small scroll view with a strip of four tabs and checks that the lit tab and the scroll
 * position follow each other both ways. The fixture wires the controller to a real scroll view,
 * and the tests drive it from three sides: a tab jump, a direct scroll callback, and a move of the
 * view itself. They read the result back through label colours, the view's position and the
 * controller's index.
 */
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/store/in_app_slider_controller.h"
#include "support/harness.h"

namespace dravelin {
namespace {

constexpr Color kLit = Color::Hex(0xFFFFFF);
constexpr Color kDark = Color::Hex(0x202020);

// Four sections side by side in a page as wide as one of them, and a tab for each.
class StoreTabs : public ::testing::Test {
protected:
    void SetUp() override {
        SceneObject& canvas = SceneObject::Create("Canvas");
        canvas.Add<Canvas>();
        SceneObject& view = canvas.AddChild("Page");
        view.Add<RectTransform>().Place({0.5f, 0.5f}, {}, {400, 200});
        scroll = &view.Add<ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        SceneObject& content = view.AddChild("Content");
        RectTransform& rect = content.Add<RectTransform>();
        rect.anchorMin = rect.anchorMax = rect.pivot = {0, 1};
        // At 1600 wide in a 400 wide page the content can travel 1200, so position 0.45 is 540
        // along.
        rect.sizeDelta = {1600, 200};
        scroll->content = &rect;

        SceneObject& strip = canvas.AddChild("Tabs");
        // Off while it is wired, so the controller first becomes active with its view, thresholds,
        // colours and tabs all set.
        strip.SetActive(false);
        tabs = &strip.Add<InAppSliderController>();
        tabs->scrollRect = scroll;
        tabs->sliderEps = {0, 0.3f, 0.6f, 0.9f};
        // The label is each tab's second child, after the marker, hence index 1.
        tabs->textIndex = 1;
        tabs->selectTextColor = kLit;
        tabs->notSelectedColor = kDark;
        for (int i = 0; i < 4; ++i) {
            SceneObject& tab = strip.AddChild("Tab " + std::to_string(i));
            tab.AddChild("Marker");
            labels.push_back(&tab.AddChild("Label").Add<Text>());
            tabs->iapSlider[i] = &tab;
        }
        strip.SetActive(true);
        test::RunFrames(1);
    }

    // Gives the one lit tab, -1 for none and -2 for more than one, so comparing with an index also
    // proves that no other is lit.
    int Lit() const {
        int lit = -1;
        for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
            if (labels[i]->color == kLit) lit = lit == -1 ? i : -2;
        }
        return lit;
    }

    ScrollRect* scroll = nullptr;
    InAppSliderController* tabs = nullptr;
    std::vector<Text*> labels;
};

TEST_F(StoreTabs, ATabJumpsToItsSectionAndLightsAlone) {
    EXPECT_EQ(Lit(), 0);
    struct Case {
        int tab;
        float position;
    };
    for (const Case c : {Case{3, 1}, Case{0, 0}, Case{2, 0.61f}, Case{1, 0.31f}}) {
        tabs->ChangeSliderButton(c.tab);
        EXPECT_NEAR(scroll->NormalizedPosition().x, c.position, 1e-3) << "tab " << c.tab;
        EXPECT_EQ(Lit(), c.tab);
    }
    EXPECT_EQ(tabs->scrollIndex, 0) << "a jump runs no search";
}

TEST_F(StoreTabs, ScrollingLightsTheSectionInView) {
    struct Case {
        float position;
        int lit;
    };
    // A boundary changes nothing: the tab lit before stays lit.
    for (const Case c : {Case{0.45f, 1}, Case{0.95f, 3}, Case{0.6f, 3}, Case{0.1f, 0}, Case{0.75f, 2}}) {
        // The 0.6 case follows 0.95, so tab 3 stays lit although 0.6 is tab 2's threshold.
        tabs->OnScrolled({c.position, 1});
        EXPECT_EQ(Lit(), c.lit) << "at " << c.position;
        EXPECT_FLOAT_EQ(tabs->normalizedPosition, c.position);
    }
    EXPECT_EQ(tabs->scrollIndex, 2);
}

TEST_F(StoreTabs, DraggingThePageRunsTheSearch) {
    // Moves the view rather than calling the controller, so this passes only if the view reports
    // its change.
    scroll->SetNormalizedPosition({0.45f, 1});
    EXPECT_EQ(Lit(), 1);
    EXPECT_EQ(tabs->scrollIndex, 1);
}

}  // namespace
}  // namespace dravelin
