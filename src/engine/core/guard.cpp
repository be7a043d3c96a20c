#include "engine/core/guard.h"

#include <atomic>

#include "engine/core/log.h"

namespace dravelin {
namespace {

std::atomic<int> caught{0};

}  // namespace

void ReportCaught(const char* where, const std::exception& error) {
    ++caught;
    Log::Error("Caught in {}: {}", where, error.what());
}

int CaughtCount() {
    return caught;
}

void ForgetCaught() {
    caught = 0;
}

}  // namespace dravelin
