#pragma once

namespace dravelin::scenes {

// The sign-in and the game-server connection, made once with the first scene and kept for the whole run: the
// connection's connected event loads the player record.
void MakeOnlineServices();

}  // namespace dravelin::scenes
