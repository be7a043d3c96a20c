/*
 * Evaluates a cubic Hermite segment between neighbouring knots, taking each slope from the knots
 * around it; an empty curve reads 0.
 */
#include "content/cars/curve.h"

#include <algorithm>

namespace dravelin {

float Curve::Slope(size_t index) const {
    const size_t before = index == 0 ? 0 : index - 1;
    const size_t after = std::min(index + 1, knots_.size() - 1);
    const Vec2 a = knots_[before], b = knots_[after];
    return b.x > a.x ? (b.y - a.y) / (b.x - a.x) : 0;
}

float Curve::At(float x) const {
    if (knots_.empty()) return 0;
    if (x <= knots_.front().x) return knots_.front().y;
    if (x >= knots_.back().x) return knots_.back().y;
    // x lies strictly between the ends here, so the search stops at a segment whose width h is
    // above zero.
    size_t i = 0;
    while (knots_[i + 1].x < x) ++i;
    const Vec2 a = knots_[i], b = knots_[i + 1];
    const float h = b.x - a.x, t = (x - a.x) / h;
    const float t2 = t * t, t3 = t2 * t;
    return (2 * t3 - 3 * t2 + 1) * a.y + (t3 - 2 * t2 + t) * h * Slope(i) + (3 * t2 - 2 * t3) * b.y +
           (t3 - t2) * h * Slope(i + 1);
}

}  // namespace dravelin
