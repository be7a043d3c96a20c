/*
 * Joins a relative path onto the source or build directory with a slash; nothing checks that the
 * result exists.
 */
#include <string>
#include <string_view>

#include "support/harness.h"

namespace dravelin::test {

std::string SourcePath(std::string_view relative) {
    return std::string(DRAVELIN_SOURCE_DIR) + "/" + std::string(relative);
}

std::string BuildPath(std::string_view relative) {
    return std::string(DRAVELIN_BINARY_DIR) + "/" + std::string(relative);
}

}  // namespace dravelin::test
