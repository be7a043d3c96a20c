/*
 * Builds the social page, where each listed page pays a reward once, with a support button
 * beneath. DBManager does the claiming and keeps the record; it lives on an object of its own, and
 * the rows register with it by page key. Two small components then read that manager every frame:
 * one swaps the intro for a thank-you when no row is left, the other shows a claim under way. The
 * manager has to be created before the rows, which take their amount from it.
 */
#include <algorithm>

#include "content/screens/boards/boards_screens.h"
#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/menus/menu_panels.h"
#include "engine/core/text.h"
#include "engine/core/time.h"
#include "engine/ui/layout_group.h"
#include "game/front/db_manager.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kPanelSize{1100, 780};
constexpr Vec2 kRowSize{1100 - 2 * kMargin, 120};
constexpr Vec2 kClaimSize{300, kControlHeight};
constexpr float kDot = 20;
constexpr float kProgressHeight = 6;

// The key ties a row together: it names the row and its button, and it is the entry in the
// manager's socialButtons and in its pendingSocialRewards. A key that differs in any of them would
// break the link.
struct SocialPage {
    const char* key;
    const char* glyph;
    const char* title;
    const char* caption;
};
constexpr SocialPage kPages[] = {
    {"channel", "\xEE\x81\x8B", "OUR VIDEO CHANNEL", "Races, new cars and tips"},     // U+E04B
    {"photos", "\xEE\x90\x92", "OUR PHOTO PAGE", "The best paint jobs of the week"},  // U+E412
    {"community", "\xEE\x9F\xAF", "OUR COMMUNITY", "Meet other drivers"},             // U+E7EF
};

// The page: it shows the buttons as the record has them now, which a server's list may have changed since the last
// look; once no page is left to pay, it says so.
class SocialPageState : public Component {
public:
    // The fields are filled after the component is added, so both methods check them before use.
    Ref<DBManager> manager;
    Ref<SceneObject> allClaimed;
    Ref<SceneObject> invitation;  // Goes with the last reward.

private:
    // Runs when the panel becomes active, so each opening of the page starts from a fresh check.
    void OnEnable() override {
        if (manager) manager->RewardCheck();
    }

    void OnUpdate() override {
        if (!manager || !allClaimed) return;
        // A row counts as unpaid while its own active flag is set, whether or not the page is
        // open. With one of three rows still active this is false; with none, or with an empty
        // map, it is true.
        const bool all =
            std::none_of(manager->socialButtons.begin(), manager->socialButtons.end(),
                         [](const auto& entry) { return entry.second.obj && entry.second.obj->IsActiveSelf(); });
        // Both objects are switched only when their state differs from the wanted one, and they
        // are always opposites.
        if (allClaimed->IsActiveSelf() != all) allClaimed->SetActive(all);
        if (invitation && invitation->IsActiveSelf() == all) invitation->SetActive(!all);
    }
};

// While a claim waits for its answer, a bar fills along the foot of its button, so that the greyed button reads as
// busy rather than dead.
class ClaimProgress : public Component {
public:
    // Sits on the row and not on the bar, since the bar is what it switches on and off.
    Ref<DBManager> manager;
    std::string key;
    Ref<RectTransform> bar;
    float width = 0;  // Reference units, when full.

private:
    void OnUpdate() override {
        if (!manager || !bar) return;
        const bool pending = manager->pendingSocialRewards.contains(key);
        // Counts up only while the key is pending and falls back to 0 otherwise, so a second try
        // starts with an empty bar.
        waited_ = pending ? waited_ + Time::Delta() : 0;
        if (bar->Object().IsActiveSelf() != pending) bar->Object().SetActive(pending);
        // Short of the end until the answer comes, however long the server takes.
        const float share = std::min(waited_ / DBManager::kClaimDelaySeconds, kMostBeforeAnswer);
        // With the button's width of 300, half the delay gives 150, and the limit holds the bar at
        // 285.
        bar->sizeDelta.x = width * share;
    }

    static constexpr float kMostBeforeAnswer = 0.95f;
    float waited_ = 0;  // Seconds of game time since the press.
};

// One page's row: icon, title and caption at the left, the claim button at the right, and a dot in
// the corner.
void AddRow(SceneObject& list, const SocialPage& page, DBManager& manager, int reward) {
    SceneObject& row = AddBox(list, page.key, kRowSize);
    AddImage(row, Color::Hex(0xFFFFFF, 0.04f), kRadius);
    Text& glyph = AddIcon(row, page.glyph, 64, kAccent);
    glyph.GetRect().Place({0, 0.5f}, {kMargin, 0}, {64, 64});
    Text& title = AddLabel(row, "Title", page.title, kButtonText, kText, TextAlign::Left, kTitleFont);
    title.GetRect().Place({0, 0.5f}, {kMargin + 96, 20}, {520, 48});
    Text& caption = AddLabel(row, "Caption", page.caption, kSmallText, kMuted, TextAlign::Left);
    caption.GetRect().Place({0, 0.5f}, {kMargin + 96, -24}, {520, 36});

    // The amount is read once, while the row is built; a later change to the manager's reward does
    // not alter this label.
    Button& claim = MakeButton(row, std::string("Social ") + page.key, "+" + FormatAmount(reward),
                               ButtonStyle::Secondary, icon::kCash, kClaimSize);
    claim.Object().Get<RectTransform>()->Place({1, 0.5f}, {-kGap, 0}, kClaimSize);
    SceneObject& bar = AddBox(claim.Object(), "Claim Progress", {0, kProgressHeight});
    RectTransform& barRect = *bar.Get<RectTransform>();
    // Held at the button's bottom left corner with no width, so the bar grows to the right as its
    // width is set.
    barRect.Place({0, 0}, {0, 0}, {0, kProgressHeight});
    // The bar lies over the button, so it must not take presses meant for it.
    AddImage(bar, kAccent, kProgressHeight / 2).raycastTarget = false;
    bar.SetActive(false);
    ClaimProgress& progress = row.Add<ClaimProgress>();
    progress.manager = &manager;
    progress.key = page.key;
    progress.bar = &barRect;
    progress.width = kClaimSize.x;
    SceneObject& dot = AddBox(row, "Reward Dot", {kDot, kDot});
    dot.Get<RectTransform>()->Place({1, 1}, {-kGap / 2, -kGap / 2}, {kDot, kDot});
    AddImage(dot, kAccent, kDot / 2);
    // The row is the object whose active flag SocialPageState reads, so hiding it is what marks
    // the reward as taken.
    manager.socialButtons[page.key] = {&claim, &row, &dot};
}

}  // namespace

SceneObject& MakeSocial(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& page = MakeMenuPage(canvas, handler, "Social Rewards", "SOCIAL");
    page.SetActive(false);
    // Lives with the menu, not with the page: it saves on pause and takes the server's list whenever it comes.
    SceneObject& keeper = SceneObject::Create("Social Rewards Manager");
    DBManager& manager = keeper.Add<DBManager>();

    SceneObject& panel = MakePanel(page, "Social Panel", kPanelSize);
    panel.Get<RectTransform>()->Place({0.5f, 0.5f}, {0, -60}, kPanelSize);
    Text& intro = AddLabel(panel, "Intro", "Each of our pages pays a reward once: take yours.", kBodyText, kMuted,
                           TextAlign::Left);
    intro.GetRect().Place({0, 1}, {kMargin, -kMargin}, {kPanelSize.x - 2 * kMargin, 44});

    SceneObject& list = AddFill(panel, "Pages");
    // The top inset clears the intro, 44 high, with 20 to spare; the bottom one leaves room for
    // the support button.
    list.Get<RectTransform>()->Stretch(kMargin, kMargin + kControlHeight + kGap, kMargin, kMargin + 64);
    LayoutGroup& column = list.Add<LayoutGroup>();
    column.kind = LayoutGroup::Kind::Column;
    column.spacing = kGap;
    for (const SocialPage& social : kPages) AddRow(list, social, manager, manager.reward);

    Text& done =
        AddLabel(panel, "All Claimed", "EVERY REWARD IS YOURS. THANK YOU FOR FOLLOWING US!", kBodyText, kMuted);
    done.GetRect().Place({0.5f, 0.5f}, {0, 40}, {kPanelSize.x - 2 * kMargin, 60});
    // Starts hidden; SocialPageState shows it once no row is active.
    done.Object().SetActive(false);
    SocialPageState& state = panel.Add<SocialPageState>();
    state.manager = &manager;
    state.allClaimed = &done.Object();
    state.invitation = &intro.Object();

    Text& retry =
        AddLabel(panel, "Retry Note", "THE SERVER DID NOT ANSWER. PRESS AGAIN TO TRY ONCE MORE.", kSmallText, kAccent);
    // Lies just above the support button, and the manager holds it to show when a claim gets no
    // answer.
    retry.GetRect().Place({0.5f, 0}, {0, kMargin + kControlHeight + kGap}, {kPanelSize.x - 2 * kMargin, 40});
    retry.Object().SetActive(false);
    manager.retryNote = &retry.Object();

    Button& support =
        MakeButton(panel, "Contact Support", "CONTACT SUPPORT", ButtonStyle::Secondary, nullptr, {420, kControlHeight});
    support.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, {420, kControlHeight});
    support.onClick.AddPersistentListener([manager = Ref<DBManager>(&manager)] {
        if (manager) manager->SendEmail();
    });
    return page;
}

}  // namespace dravelin::screens
