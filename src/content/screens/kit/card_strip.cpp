/*
 * Builds a row of toggles in one group, each a card with a content area, a label and an outline
 * that serves as the toggle's graphic. The returned lists run in the order of the labels, so one
 * index finds a card's toggle and its content. Each card's CardLook then follows its toggle and
 * recolours the label whenever the choice changes.
 */
#include "content/screens/kit/card_strip.h"

#include "content/screens/kit/parts.h"
#include "content/screens/kit/state_look.h"
#include "engine/ui/layout_group.h"

namespace dravelin::kit {
namespace {

constexpr float kCardSpacing = 12;

// Lights the label of the chosen card.
class CardLook : public StateLook {
protected:
    // Needs the Toggle on the same object. The closing call to Light sets the first colour, since
    // the initial choice is made without notifying listeners.
    void OnStart() override {
        StateLook::OnStart();
        card_ = Object().Get<Toggle>();
        card_->onValueChanged.AddPersistentListener(this, [this](bool) { Light(); });
        Light();
    }

private:
    void Light() {
        // The colour is set before Show, so that the card is redrawn with the new one in whatever
        // state it is in now.
        labelColor = card_->IsOn() ? kText : kMuted;
        Show(card_->CurrentState());
    }

    Ref<Toggle> card_;
};

}  // namespace

CardStrip MakeCardStrip(SceneObject& parent, std::string name, const std::vector<std::string>& labels, Vec2 cardSize,
                        float labelHeight) {
    // One gap fewer than there are cards: three cards 200 wide give 212 * 3 - 12 = 624. Expects at
    // least one label.
    const float width = (cardSize.x + kCardSpacing) * static_cast<float>(labels.size()) - kCardSpacing;
    SceneObject& strip = AddBox(parent, std::move(name), {width, cardSize.y});
    LayoutGroup& row = strip.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = kCardSpacing;
    ToggleGroup& group = strip.Add<ToggleGroup>();

    CardStrip made;
    made.root = &strip;
    made.group = &group;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        SceneObject& card = AddBox(strip, labels[i], cardSize);
        UiImage& background = AddImage(card, kPanel, kRadius);
        Toggle& toggle = card.Add<Toggle>();

        SceneObject& content = card.AddChild("Content");
        // Hangs from the top, inside the outline, and its height is chosen so that its lower edge
        // meets the top of the label.
        content.Add<RectTransform>().Place({0.5f, 1}, {0, -kOutline},
                                           {cardSize.x - 2 * kOutline, cardSize.y - labelHeight - kOutline});
        Text& text = AddLabel(card, "Label", labels[i], kButtonText, kMuted);
        text.GetRect().Place({0.5f, 0}, {0, 0}, {cardSize.x, labelHeight});

        SceneObject& outline = AddFill(card, "Outline");
        UiImage& ring = AddImage(outline, kAccent, kRadius);
        ring.border = kOutline;
        // The ring covers the whole card, so it must not take the pointers meant for the card.
        ring.raycastTarget = false;
        toggle.graphic = &ring;
        // The first card starts chosen. Each toggle gets its state before it joins the group, so
        // the group never sees two cards on.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);

        CardLook& look = card.Add<CardLook>();
        look.background = &background;
        look.fill = {kPanel, Color::Hex(0x1A2130, 0.85f), Color::Hex(0x05070A, 0.85f), kPanel};
        look.labels = {&text};
        look.labelDisabled = Color::Hex(0x9AA4B2, 0.5f);
        look.shrinkWhenPressed = false;
        made.tabs.push_back(&toggle);
        made.contents.push_back(&content);
    }
    return made;
}

}  // namespace dravelin::kit
