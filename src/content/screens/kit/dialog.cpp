#include "content/screens/kit/dialog.h"

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/layout_group.h"

namespace dravelin::kit {
namespace {

constexpr Vec2 kPanelSize{880, 440};
constexpr Vec2 kButtonSize{320, kControlHeight};

}  // namespace

Dialog MakeDialog(SceneObject& parent, std::string name, std::string title, std::string message, std::string yesLabel,
                  std::string noLabel) {
    SceneObject& root = AddFill(parent, std::move(name));
    AddImage(root, kDim);
    SceneObject& panel = AddBox(root, "Panel", kPanelSize);
    AddImage(panel, Color::Hex(0x0C0F14, 0.96f), kRadius);

    Dialog dialog{&root, nullptr, nullptr, nullptr, nullptr};
    Text& heading = AddLabel(panel, "Title", std::move(title), kTitleText, kText, TextAlign::TopLeft, kTitleFont);
    heading.GetRect().Stretch(kMargin, kPanelSize.y - kMargin - 64, kMargin, kMargin);
    dialog.title = &heading;
    Text& body = AddLabel(panel, "Message", std::move(message), kBodyText, kMuted, TextAlign::TopLeft);
    body.wrap = true;
    body.GetRect().Stretch(kMargin, kMargin + kButtonSize.y + kGap, kMargin, kMargin + 64 + kGap);
    dialog.message = &body;

    SceneObject& row = panel.AddChild("Buttons");
    row.Add<RectTransform>().Place({1, 0}, {-kMargin, kMargin}, {kPanelSize.x - 2 * kMargin, kButtonSize.y});
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Right;
    if (!noLabel.empty())
        dialog.no = &MakeButton(row, "No", std::move(noLabel), ButtonStyle::Secondary, nullptr, kButtonSize);
    dialog.yes = &MakeButton(row, "Yes", std::move(yesLabel), ButtonStyle::Main, nullptr, kButtonSize);
    return dialog;
}

}  // namespace dravelin::kit
