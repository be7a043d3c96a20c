// Linked into every program of a sanitizer build, and no other. The graphics drivers keep allocations for as long as
// they are loaded and are unloaded when the window goes; the leak check at the end would then report what they held,
// from code that is no longer mapped and cannot be named. Here nothing is ever unloaded: what the drivers hold stays
// reachable, and a leak of our own is still reported with its whole stack.
extern "C" int dlclose(void*) {
    return 0;
}
