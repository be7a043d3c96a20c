#pragma once

namespace dravelin {

// Hands the engine what runs around the load of the first scene: the cursor's keeper before it, the widgets' input
// guard after it. Once is enough; later calls change nothing.
void InstallStartUpHooks();

}  // namespace dravelin
