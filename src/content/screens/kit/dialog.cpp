/*
 * Builds a dimmed cover with a centred panel on it, holding a title, a wrapped message and a row
 * of one or two buttons. The title hangs from the panel's top and the buttons stand on its bottom,
 * while the message stretches between them, so the panel can change height without anything being
 * placed again. FitToMessage does that whenever the message text changes. Nothing here hides the
 * dialog; the caller does that until it is needed.
 */
#include "content/screens/kit/dialog.h"

#include <algorithm>
#include <optional>
#include <string>

#include "content/screens/kit/button.h"
#include "content/screens/kit/panel.h"
#include "content/screens/kit/parts.h"
#include "engine/ui/layout_group.h"

namespace dravelin::kit {
namespace {

constexpr Vec2 kPanelSize{880, 440};
constexpr Vec2 kButtonSize{320, kControlHeight};
constexpr float kTitleHeight = 64;
// The room a message of one or two lines needs; longer ones make the panel taller, up to its full height.
constexpr float kShortestMessage = 84;

// Fits the panel's height to its message, so that a short question leaves no empty band above the buttons.
class FitToMessage : public Component {
public:
    Ref<Text> message;

protected:
    void OnLateUpdate() override {
        if (!message) return;
        // Measures again only when the text differs from the last one fitted. A change of font
        // size alone goes unnoticed.
        if (message->text == fitted_) return;
        fitted_ = message->text;
        const float width = kPanelSize.x - 2 * kMargin;
        const float room = std::max(kShortestMessage, message->PreferredSize(width).y);
        // Adds up the same margins, title, gaps and buttons that MakeDialog keeps clear around the
        // message, so the message gets exactly `room` until the cap of 440 is reached. Change both
        // together.
        const float height = std::min(kPanelSize.y, 2 * kMargin + kTitleHeight + 2 * kGap + room + kButtonSize.y);
        RectTransform& panel = *Object().Get<RectTransform>();
        panel.SetSize({panel.Size().x, height});
    }

private:
    // Empty until the first fit, so even a blank message is fitted once.
    std::optional<std::string> fitted_;
};

}  // namespace

Dialog MakeDialog(SceneObject& parent, std::string name, std::string title, std::string message, std::string yesLabel,
                  std::string noLabel) {
    SceneObject& root = AddFill(parent, std::move(name));
    AddImage(root, kDim);
    SceneObject& panel = AddBox(root, "Panel", kPanelSize);
    AddImage(panel, kDialogFill, kRadius);

    Dialog dialog{&root, nullptr, nullptr, nullptr, nullptr};
    Text& heading = AddLabel(panel, "Title", std::move(title), kTitleText, kText, TextAlign::TopLeft, kTitleFont);
    heading.GetRect().Place({0.5f, 1}, {0, -kMargin}, {kPanelSize.x - 2 * kMargin, kTitleHeight});
    dialog.title = &heading;
    Text& body = AddLabel(panel, "Message", std::move(message), kBodyText, kMuted, TextAlign::TopLeft);
    body.wrap = true;
    // Left, bottom, right, top: the bottom clears the buttons and the top clears the title.
    body.GetRect().Stretch(kMargin, kMargin + kButtonSize.y + kGap, kMargin, kMargin + kTitleHeight + kGap);
    dialog.message = &body;
    panel.Add<FitToMessage>().message = &body;

    SceneObject& row = panel.AddChild("Buttons");
    row.Add<RectTransform>().Place({1, 0}, {-kMargin, kMargin}, {kPanelSize.x - 2 * kMargin, kButtonSize.y});
    LayoutGroup& layout = row.Add<LayoutGroup>();
    layout.kind = LayoutGroup::Kind::Row;
    layout.spacing = kGap;
    layout.childAlignment = TextAlign::Right;
    // Added before the yes button, which therefore stands at the right end with or without it.
    if (!noLabel.empty())
        dialog.no = &MakeButton(row, "No", std::move(noLabel), ButtonStyle::Secondary, nullptr, kButtonSize);
    dialog.yes = &MakeButton(row, "Yes", std::move(yesLabel), ButtonStyle::Main, nullptr, kButtonSize);
    return dialog;
}

}  // namespace dravelin::kit
