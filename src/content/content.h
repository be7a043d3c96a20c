#pragma once

namespace dravelin {

// Offers every scene, template and asset of the game to the engine by name. Nothing is made until it is first used.
void RegisterContent();

}  // namespace dravelin
