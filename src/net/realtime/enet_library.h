#pragma once

namespace dravelin::realtime {

// Starts the socket library once a process. Throws std::runtime_error when it cannot.
void EnsureEnetLibrary();

// The two channels of a realtime connection.
inline constexpr int kReliableChannel = 0;
inline constexpr int kStateChannel = 1;  // Unreliable, sequenced: a late state is dropped.
inline constexpr int kChannelCount = 2;

// The wire's version: a client and a relay of different versions do not talk.
inline constexpr int kProtocolVersion = 1;

}  // namespace dravelin::realtime
