#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace dravelin {

class Text;

// The player's name label and, when set, the id-number label. They are filled once the server copy of the record has
// arrived, and again on each name change.
class NicnameChanger : public Component {
public:
    static constexpr float kRetrySeconds = 3;
    static constexpr float kLabelDelaySeconds = 2;
    static constexpr float kLabelRepeatSeconds = 4;

    Ref<Text> NickName;
    Ref<Text> Idnumber;

    void ChangeNickNameListener();
    void PrintDatabseUsername() const;
    void UpdateNickname();

protected:
    void OnStart() override;

private:
    void StartLabels();
    void ShowLabels();
};

}  // namespace dravelin
