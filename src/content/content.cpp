#include "content/content.h"

#include "content/screens/race/race_screens.h"

namespace dravelin {

void RegisterContent() {
    // Each area of content adds its registration here as it is written.
    screens::RegisterRaceScreenTemplates();
}

}  // namespace dravelin
