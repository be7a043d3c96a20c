#include "content/content.h"

namespace dravelin {

void RegisterContent() {
    // Each area of content adds its registration here as it is written.
}

}  // namespace dravelin
