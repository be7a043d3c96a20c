#pragma once

#include <exception>

namespace dravelin {

// Logs and counts an exception that escaped from a callback.
void ReportCaught(const char* where, const std::exception& error);

// How many were reported so far. A test or a pilot run fails unless this is 0.
int CaughtCount();

// For the few tests that throw on purpose.
void ForgetCaught();

// Runs a callback so that its failure cannot take the caller down with it.
template <class Callback>
void Guarded(const char* where, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& error) {
        ReportCaught(where, error);
    }
}

}  // namespace dravelin
