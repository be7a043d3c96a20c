/*
 * Builds a row of icon and amount in one colour, and lets the amount be changed later. The two
 * functions are tied by the child name "Amount".
 */
#include "content/screens/kit/price_tag.h"

#include "content/screens/kit/parts.h"
#include "engine/core/text.h"
#include "engine/ui/layout_group.h"

namespace dravelin::kit {

SceneObject& MakePriceTag(SceneObject& parent, std::string name, Currency currency, double amount, float textSize) {
    SceneObject& tag = AddBox(parent, std::move(name), {240, textSize * 1.5f});
    LayoutGroup& row = tag.Add<LayoutGroup>();
    row.kind = LayoutGroup::Kind::Row;
    row.spacing = 10;
    row.childAlignment = TextAlign::Left;
    const Color color = currency == Currency::Gold ? kGold : kCash;
    AddIcon(tag, currency == Currency::Gold ? icon::kGold : icon::kCash, textSize * 1.1f, color);
    Text& text = AddLabel(tag, "Amount", FormatAmount(amount), textSize, color, TextAlign::Left, kTitleFont);
    // A label fills its parent by default; in a row it needs a width of its own, here the text's
    // plus 8.
    text.GetRect().Place({0.5f, 0.5f}, {}, {text.PreferredSize().x + 8, textSize * 1.5f});
    return tag;
}

// Widens or narrows the label along with its number, and does nothing on an object without an
// "Amount" child. The currency stays as built.
void SetPrice(SceneObject& tag, double amount) {
    const Ref<SceneObject> label = tag.FindChild("Amount");
    if (!label) return;
    Text& text = *label->Get<Text>();
    text.text = FormatAmount(amount);
    text.GetRect().SetSize({text.PreferredSize().x + 8, text.GetRect().Size().y});
}

}  // namespace dravelin::kit
