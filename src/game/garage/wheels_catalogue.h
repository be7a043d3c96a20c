#pragma once

#include <memory>
#include <vector>

namespace dravelin {

class Template;

// The rims that can be fitted in place of a car's own, by rim index: the templates "Rim 0", "Rim 1" and on, loaded
// once.
class ZD_Wheels {
public:
    struct Entry {
        std::shared_ptr<const Template> wheel;
        bool unlocked = false;
        int price = 0;
    };

    static const ZD_Wheels& Instance();

    std::vector<Entry> wheels;

    // Null for an index outside the catalogue.
    const Template* Rim(int index) const;
};

}  // namespace dravelin
