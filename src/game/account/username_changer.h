#pragma once

#include <memory>
#include <string>

#include "engine/core/json.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class GameEvent;
class InputField;
class Text;

// The paid name change. The server checks the name; the gold is taken only once it has accepted it.
class UsernameChanger : public Component {
public:
    static constexpr int kPriceGold = 200;
    static constexpr int kMaxNameCharacters = 15;

    Ref<InputField> input;
    Ref<Text> result;
    std::shared_ptr<GameEvent> onNicknameChange;
    std::shared_ptr<GameEvent> notEnoughMoney;

    void ChangeUsername();
    // A change has been sent and its answer has not come yet; further saves wait for it.
    bool IsWaiting() const { return waiting_; }

private:
    void OnReply(const std::string& name, const Json& reply);
    void Show(const std::string& text, bool activate);

    bool waiting_ = false;
};

}  // namespace dravelin
