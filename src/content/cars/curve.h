#pragma once

#include <vector>

#include "engine/core/vector.h"

namespace dravelin {

// A smooth line through knots (x, y), x rising: a cubic between each pair, with slopes from the neighbours. Beyond the
// ends it stays level.
class Curve {
public:
    Curve() = default;
    Curve(std::initializer_list<Vec2> knots) : knots_(knots) {}
    explicit Curve(std::vector<Vec2> knots) : knots_(std::move(knots)) {}

    float At(float x) const;
    bool IsEmpty() const { return knots_.empty(); }
    const std::vector<Vec2>& Knots() const { return knots_; }

private:
    float Slope(size_t index) const;

    std::vector<Vec2> knots_;
};

}  // namespace dravelin
