/*
 * Prints the reason with an explicit length, since a view needs no terminator, then aborts.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz_target.h"

namespace dravelin::fuzz {

void Fail(std::string_view why) {
    std::fprintf(stderr, "fuzz check failed: %.*s\n", static_cast<int>(why.size()), why.data());
    std::abort();
}

}  // namespace dravelin::fuzz
