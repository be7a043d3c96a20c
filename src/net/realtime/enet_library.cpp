/*
 * Starts ENet through a function-local static, so racing first callers start it once and a failure
 * is kept for later calls.
 */
#include "net/realtime/enet_library.h"

#include <enet/enet.h>

#include <cstdlib>
#include <stdexcept>

namespace dravelin::realtime {

void EnsureEnetLibrary() {
    static const bool started = [] {
        if (enet_initialize() != 0) return false;
        std::atexit(enet_deinitialize);
        return true;
    }();
    if (!started) throw std::runtime_error("the realtime sockets cannot be started");
}

}  // namespace dravelin::realtime
