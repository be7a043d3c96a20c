/*
 * Shows the connection's address in a label, and on submit trims the typed one, applies it and
 * stores it.
 */
#include "game/dev/remote_socket_editing.h"

#include "engine/core/text.h"
#include "game/record/tavrin_prefs.h"

namespace dravelin {

void RemoteSocketEditing::OnEnable() {
    if (text && socketComponet) text->text = socketComponet->address;
}

void RemoteSocketEditing::SetServerUrl() {
    if (!input || !socketComponet) return;
    const std::string address(Trim(input->Value()));
    // Blank input gives the connection the configured address, while the preference below stores
    // the empty string itself.
    socketComponet->address = address.empty() ? ServerSocketComponent::configuredAddress : address;
    TavrinPrefs::SetString(kAddressPref, address);
    TavrinPrefs::Save();
    if (text) text->text = socketComponet->address;
}

}  // namespace dravelin
