#pragma once

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace dravelin {

// The panel that tells the player why something did not happen. The screen recipe fills in the fields.
class ZD_UIInfoDisplayer : public Component {
public:
    enum class InfoType { NotEnoughMoney = 0, Rewarded = 1, Info = 2 };

    Ref<SceneObject> notEnoughMoney, reward, info;
    Ref<Text> notEnoughMoneyDescText, rewardDescText, infoDescText;
    Ref<Button> close;

    // The live one found last, else the first active one in the loaded scenes.
    static Ref<ZD_UIInfoDisplayer> Instance();

    // The not-enough-money panel says it all on its own: the title and description given are not shown. The other two
    // show the description.
    void ShowInfo(const std::string& title, const std::string& description, InfoType type);
    // Hides whichever panel is up.
    void CloseInfo();
};

}  // namespace dravelin
