#pragma once

namespace dravelin {

// Puts the realtime service of the network layer behind RealtimeRoom: its connection, lobby and room events, the
// game's remote calls through one view that every client makes for itself, and the state of networked objects.
// Also tells the layer which templates and scenes a room may ask for.
struct RealtimeService {
    // The scene view that carries the lobby's and the race's remote calls.
    static constexpr int kCallsViewId = 7;

    static void Install();
};

}  // namespace dravelin
