/*
 * Puts back the system arrow and shows it, once SDL's video is running.
 */
#include "engine/host/cursor.h"

#include <SDL.h>

namespace dravelin::Cursor {

void ResetToDefault() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    SDL_SetCursor(SDL_GetDefaultCursor());
    SDL_ShowCursor(SDL_ENABLE);
}

}  // namespace dravelin::Cursor
