/*
 * Keeps the nearest point to the origin of a simplex that grows one corner at a time. Improve
 * tries each smaller simplex that holds the new corner, Solve projects the origin on it, and the
 * nearest valid trial replaces the whole state. The weights that come with it also give the
 * matching point on the second shape.
 */
#include "engine/physics/shapes/Simplex.h"

namespace engine::physics {

Precise Simplex::NearestOnOther() const {
    Precise point(0);
    for (int index = 0; index < Count; ++index) point += Corners[index].OnOther * Weights[index];
    return point;
}

// The answer always involves the newest corner, so it is enough to try that with each subset of the others.
bool Simplex::Improve(const Corner& newest) {
    // Four corners without a negative weight enclose the origin, so nothing can be nearer.
    if (Count == 4) return false;
    const Simplex before = *this;
    Simplex trial;
    trial.Corners[0] = newest;
    for (unsigned subset = 0; subset < 1u << before.Count; ++subset) {
        trial.Count = 1;
        for (int index = 0; index < before.Count; ++index) {
            if (subset >> index & 1u) trial.Corners[trial.Count++] = before.Corners[index];
        }
        if (trial.Solve() && dot(trial.Closest, trial.Closest) < dot(Closest, Closest)) *this = trial;
    }
    return Closest != before.Closest;
}

// For corners (2, -1, 0) and (2, 3, 0), `whole` is 16 and `shares.x` is 4 / 16, so `Closest` is
// (2, 0, 0) with weights 0.75 and 0.25.
bool Simplex::Solve() {
    const Precise a = Corners[0].Difference;
    const Precise ab = Corners[1].Difference - a, ac = Corners[2].Difference - a, ad = Corners[3].Difference - a;
    Precise shares(0);
    double whole = 1;
    if (Count == 2) {
        whole = dot(ab, ab);
        shares.x = -dot(a, ab);
    } else if (Count == 3) {
        const Precise normal = cross(ab, ac);
        whole = dot(normal, normal);
        shares = {dot(cross(ac, a), normal), dot(cross(a, ab), normal), 0};
    } else if (Count == 4) {
        whole = dot(ab, cross(ac, ad));
        shares = {-dot(a, cross(ac, ad)), -dot(a, cross(ad, ab)), -dot(a, cross(ab, ac))};
    }
    // Coinciding corners, or three on a line or four on a plane, have no unique weights and would
    // divide by zero.
    if (whole == 0) return false;

    shares /= whole;
    Weights = {1 - shares.x - shares.y - shares.z, shares.x, shares.y, shares.z};
    Closest = a + ab * shares.x + ac * shares.y + ad * shares.z;
    return Weights[0] >= 0 && shares.x >= 0 && shares.y >= 0 && shares.z >= 0;
}

} // namespace engine::physics
