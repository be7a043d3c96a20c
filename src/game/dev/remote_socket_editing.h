#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/online/server_socket_component.h"

namespace dravelin {

// Shows the server connection's address, and stores another one for the connections made after it (from the next
// launch of a developer build on); an empty address clears the stored one, so that the settings' server is used again.
class RemoteSocketEditing : public Component {
public:
    static constexpr std::string_view kAddressPref = ServerSocketComponent::kStoredAddressPref;

    Ref<InputField> input;
    Ref<Text> text;
    Ref<ServerSocketComponent> socketComponet;

    void SetServerUrl();

protected:
    void OnEnable() override;
};

}  // namespace dravelin
