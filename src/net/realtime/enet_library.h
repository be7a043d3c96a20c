#pragma once

namespace dravelin::realtime {

// Starts the socket library once a process. Throws std::runtime_error when it cannot.
void EnsureEnetLibrary();

// From a time of the socket library's clock to a later one, across its wrap; 0 for a time not yet come.
inline unsigned MillisecondsSince(unsigned now, unsigned then) {
    const unsigned elapsed = now - then;
    return elapsed > 0x80000000u ? 0 : elapsed;
}

// The two channels of a realtime connection.
inline constexpr int kReliableChannel = 0;
inline constexpr int kStateChannel = 1;  // Unreliable, sequenced: a late state is dropped.
inline constexpr int kChannelCount = 2;

// The wire's version: a client and a relay of different versions do not talk.
inline constexpr int kProtocolVersion = 1;

}  // namespace dravelin::realtime
