#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/server_socket_component.h"

namespace dravelin {

// Shows the server connection's address, and stores another one for the connections made after it.
class RemoteSocketEditing : public Component {
public:
    static constexpr std::string_view kAddressPref = "socketServerUrl";

    Ref<InputField> input;
    Ref<Text> text;
    Ref<ServerSocketComponent> socketComponet;

    void SetServerUrl();

protected:
    void OnEnable() override;
};

}  // namespace dravelin
