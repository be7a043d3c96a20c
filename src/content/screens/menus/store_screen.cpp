#include <algorithm>
#include <array>

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "content/screens/menus/chest_cards.h"
#include "content/screens/menus/menu_panels.h"
#include "content/screens/menus/pack_pictures.h"
#include "engine/core/text.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/scroll_rect.h"
#include "game/store/iap_cash_process.h"
#include "game/store/iap_process_manager.h"
#include "game/store/in_app_slider_controller.h"

namespace dravelin::screens {

using namespace kit;

namespace {

constexpr Vec2 kCardSize{420, 560};
constexpr float kCardGap = 32;
// Between the page and the buy buttons, so that both stand out.
constexpr Color kCardFill = Color::Hex(0x12161D, 0.96f);
constexpr Color kBuyFill = Color::Hex(0x272E3B);
// As the cards' own gap: the page's end then shows the last two packs and the chests whole, with the margins of its
// start.
constexpr float kSectionGap = kCardGap;
constexpr float kPageTop = kMargin + 96 + kGap + kControlHeight + kGap;  // Under the title and the tabs.
constexpr Vec2 kTabSize{320, kControlHeight};
constexpr float kTabBarHeight = 6;
constexpr Vec2 kBuySize{340, kControlHeight};
constexpr float kPackIcon = 112;
constexpr Vec2 kResultSize{760, 380};
constexpr const char* kTabLabels[] = {"CASH PACKS", "CHESTS"};
// Where the chests' section begins on the page's scroll: past it the second tab lights.
constexpr float kChestsBegin = 0.55f;
constexpr std::array<const char*, 4> kPackIds = {"cash1", "cash2", "cash3", "cash4"};

// The page opens at its start, where the strip's first tab, lit at every opening, says it is.
class PageFromStart : public Component {
public:
    Ref<RectTransform> content;

private:
    void OnEnable() override {
        if (content) content->SetAnchoredPosition({0, content->AnchoredPosition().y});
    }
};

// The accent bar under the lit tab, as the kit's tab strips mark theirs: it follows the label that the strip's
// controller lights.
class TabBar : public Component {
public:
    Ref<Text> label;
    Ref<SceneObject> bar;

protected:
    void OnLateUpdate() override {
        if (!label || !bar) return;
        const bool lit = label->color == kText;
        if (bar->IsActiveSelf() != lit) bar->SetActive(lit);
    }
};

// A tab whose label the strip's controller colours; the look only lights the background under the pointer.
SceneObject& AddTab(SceneObject& strip, int index, const char* label, InAppSliderController& tabs) {
    SceneObject& tab = AddBox(strip, label, kTabSize);
    UiImage& background = AddImage(tab, kTransparent, kRadius);
    Button& button = tab.Add<Button>();
    Text& text = AddLabel(tab, "Label", label, kButtonText, kMuted);
    SceneObject& bar = tab.AddChild("Bar");
    bar.Add<RectTransform>().Place({0.5f, 0}, {0, 4}, {kTabSize.x - 2 * kMargin, kTabBarHeight});
    AddImage(bar, kAccent, kTabBarHeight / 2).raycastTarget = false;
    bar.SetActive(false);
    TabBar& marker = tab.Add<TabBar>();
    marker.label = &text;
    marker.bar = &bar;
    StateLook& look = tab.Add<StateLook>();
    look.background = &background;
    look.fill = {kTransparent, Color::Hex(0xFFFFFF, 0.06f), Color::Hex(0x000000, 0.2f), kTransparent};
    look.shrinkWhenPressed = false;
    button.onClick.AddPersistentListener([tabs = Ref<InAppSliderController>(&tabs), index] {
        if (tabs) tabs->ChangeSliderButton(index);
    });
    return tab;
}

SceneObject& MakeCard(SceneObject& page, std::string name) {
    SceneObject& card = MakePanel(page, std::move(name), kCardSize);
    // Raised, so that the cards stand off the dark page.
    if (const Ref<UiImage> background = card.Get<UiImage>()) background->color = kCardFill;
    return card;
}

void AddCardText(SceneObject& card, std::string name, std::string text, float size, Color color, float fromTop,
                 FontStyle font = kFont) {
    Text& label = AddLabel(card, std::move(name), std::move(text), size, color, TextAlign::Center, font);
    label.GetRect().Place({0.5f, 1}, {0, -fromTop}, {kCardSize.x - 2 * kGap, size * 1.4f});
}

void MakePack(SceneObject& page, IAPCashProcess& store, const std::string& id) {
    const IAPProductProcessReference& pack = store.cashProcessReference.at(id);
    SceneObject& card = MakeCard(page, "Pack " + id);
    Text& glyph = AddIcon(card, icon::kCash, kPackIcon, kCash);
    glyph.GetRect().Place({0.5f, 1}, {0, -72}, {kPackIcon, kPackIcon});
    AddCardText(card, "Amount", FormatAmount(pack.productAmount), kBigNumber, kCash, 220, kTitleFont);
    AddCardText(card, "Caption", "CASH", kSmallText, kMuted, 320);

    Button& buy =
        MakeButton(card, "Buy " + id, FormatAmount(pack.payPrice), ButtonStyle::Secondary, icon::kGold, kBuySize);
    buy.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, kBuySize);
    // The price's coin keeps the gold colour whatever the button's state.
    if (const Ref<StateLook> look = buy.Object().Get<StateLook>(); look && !look->labels.empty()) {
        look->labels.front()->color = kGold;
        look->labels.erase(look->labels.begin());
        look->fill.normal = kBuyFill;
        if (look->background) look->background->color = kBuyFill;
    }
    buy.onClick.AddPersistentListener([store = Ref<IAPCashProcess>(&store), id] {
        if (store) store->CashProcess(id);
    });
}

// The page: the packs, then the chests, side by side in one row that scrolls sideways.
ScrollRect& MakePage(SceneObject& menu, IAPCashProcess& store) {
    // From under the tabs to the bottom margin, so that a taller screen keeps the cards in the middle of its room.
    const Vec2 viewSize{Canvas::kReferenceWidth - 2 * kMargin, Canvas::kReferenceHeight - kPageTop - kMargin};
    SceneObject& view = AddBox(menu, "Store Page", viewSize);
    RectTransform& viewRect = *view.Get<RectTransform>();
    viewRect.anchorMin = {0.5f, 0};
    viewRect.anchorMax = {0.5f, 1};
    viewRect.pivot = {0.5f, 1};
    viewRect.sizeDelta = {viewSize.x, -(kPageTop + kMargin)};
    viewRect.SetAnchoredPosition({0, -kPageTop});
    AddImage(view, kTransparent);
    view.Add<RectMask>();
    ScrollRect& scroll = view.Add<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;

    SceneObject& content = view.AddChild("Content");
    RectTransform& rect = content.Add<RectTransform>();
    // As tall as the page, with the cards in the middle of it.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {0, 1};
    rect.pivot = {0, 0.5f};
    const float packsWidth = kPackIds.size() * kCardSize.x + (kPackIds.size() - 1) * kCardGap;
    // As wide again at either end as the packs leave of the page, so that the first page and the last sit centred.
    const float ends = std::max(0.0f, (viewSize.x - packsWidth) / 2);
    const float width = ends + packsWidth + kSectionGap + 2 * kCardSize.x + kCardGap + ends;
    rect.sizeDelta = {width, 0};
    LayoutGroup& row = content.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kCardGap;
    row.paddingLeft = row.paddingRight = ends;
    row.childAlignment = TextAlign::Left;
    scroll.content = &rect;
    view.Add<PageFromStart>().content = &rect;

    for (std::size_t i = 0; i < kPackIds.size(); ++i) {
        MakePack(content, store, kPackIds[i]);
        // The confirmation shows the pack, each a row of bundles bigger than the one before.
        store.cashProcessImages[kPackIds[i]] = PackPicture(static_cast<int>(i) + 1);
    }
    SceneObject& gap = content.AddChild("Section Gap");
    gap.Add<RectTransform>().sizeDelta = {kSectionGap - 2 * kCardGap, kCardSize.y};
    MakeChestCard(content, IAPChestType::Free, kCardSize, kCardFill);
    MakeChestCard(content, IAPChestType::ADS, kCardSize, kCardFill);
    return scroll;
}

void MakeTabs(SceneObject& menu, ScrollRect& page) {
    const Vec2 size{kTabSize.x * std::size(kTabLabels), kControlHeight};
    SceneObject& strip = AddBox(menu, "Store Tabs", size);
    strip.Get<RectTransform>()->Place({0.5f, 1}, {0, -(kMargin + 96 + kGap)}, size);
    AddImage(strip, kPanel, kRadius);
    LayoutGroup& row = strip.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = 0;
    InAppSliderController& tabs = strip.Add<InAppSliderController>();
    tabs.scrollRect = &page;
    tabs.sliderEps = {0, kChestsBegin};
    tabs.textIndex = 0;
    tabs.selectTextColor = kText;
    tabs.notSelectedColor = kMuted;
    for (int i = 0; i < static_cast<int>(std::size(kTabLabels)); ++i) {
        tabs.iapSlider[i] = &AddTab(strip, i, kTabLabels[i], tabs);
    }
}

// Over the store, until the player has read it.
void MakeResult(SceneObject& canvas) {
    SceneObject& root = AddFill(canvas, "Store Result");
    IAPProcessManager& result = root.Add<IAPProcessManager>();
    SceneObject& cover = AddFill(root, "Panel");
    AddImage(cover, kDim);
    cover.SetActive(false);
    result.iapProcessPanel = &cover;

    SceneObject& panel = MakePanel(cover, "Result Box", kResultSize);
    AddImage(panel, kPanelRaised, kRadius);
    Text& glyph = AddIcon(panel, icon::kCash, 96, kCash);
    glyph.GetRect().Place({0.5f, 1}, {0, -40}, {96, 96});
    Text& main = AddLabel(panel, "Message", "", kTitleText, kText, TextAlign::Center, kTitleFont);
    main.GetRect().Place({0.5f, 1}, {0, -150}, {kResultSize.x - 2 * kMargin, 72});
    result.mainText = &main;
    for (const auto& [field, name, text] :
         {std::tuple{&result.successText, "Success Text", "CASH ADDED TO YOUR BALANCE"},
          std::tuple{&result.failedText, "Failed Text", "THE EXCHANGE DID NOT GO THROUGH"}}) {
        Text& held = AddLabel(panel, name, text);
        held.Object().SetActive(false);
        *field = &held;
    }
    Button& ok = MakeButton(panel, "Result OK", "OK", ButtonStyle::Main, nullptr, {300, kControlHeight});
    ok.Object().Get<RectTransform>()->Place({0.5f, 0}, {0, kMargin}, {300, kControlHeight});
    ok.Object().Add<KeyShortcut>().key = "return";
    // Esc closes it too; the store's way back lies covered under it.
    ok.Object().Add<KeyShortcut>().key = "escape";
    ok.onClick.AddPersistentListener([cover = Ref<SceneObject>(&cover)] {
        if (cover) cover->SetActive(false);
    });
}

}  // namespace

SceneObject& MakeStore(SceneObject& canvas, ZD_MainMenuHandler& handler) {
    SceneObject& menu = MakeMenuPage(canvas, handler, "Store", "STORE");
    IAPCashProcess& store = menu.Add<IAPCashProcess>();
    ScrollRect& page = MakePage(menu, store);
    MakeTabs(menu, page);
    MakeResult(canvas);
    MakeGiftPanel(canvas);
    return menu;
}

}  // namespace dravelin::screens
