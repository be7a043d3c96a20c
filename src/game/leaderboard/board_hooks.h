#pragma once

namespace dravelin {

// Connects the boards to the rest of the game: a race's new best score goes to this week's board, and the weekly
// prizes that come with the server's copy of the record go to the prize popup.
struct BoardHooks {
    static void Install();
};

}  // namespace dravelin
