#include "content/content.h"

#include "content/scenes/traffic.h"

namespace dravelin {

void RegisterContent() {
    // Each area of content adds its registration here as it is written.
    scenes::RegisterTraffic();
}

}  // namespace dravelin
