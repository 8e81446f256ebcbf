#pragma once

#include "engine/math/Bounds.h"

namespace engine::physics {

inline Bounds Grown(const Bounds& box, float margin) {
    return {box.Low - Vector3::One * margin, box.High + Vector3::One * margin};
}

inline Bounds Merged(const Bounds& a, const Bounds& b) { return {Min(a.Low, b.Low), Max(a.High, b.High)}; }

/// All that the box covers on its way.
inline Bounds Swept(const Bounds& box, Vector3 motion) { return Merged(box, {box.Low + motion, box.High + motion}); }

inline bool Intersect(const Bounds& a, const Bounds& b) {
    return a.Low.x <= b.High.x && b.Low.x <= a.High.x && a.Low.y <= b.High.y && b.Low.y <= a.High.y &&
           a.Low.z <= b.High.z && b.Low.z <= a.High.z;
}

inline bool Encloses(const Bounds& outer, const Bounds& inner) {
    return outer.Low.x <= inner.Low.x && outer.Low.y <= inner.Low.y && outer.Low.z <= inner.Low.z &&
           inner.High.x <= outer.High.x && inner.High.y <= outer.High.y && inner.High.z <= outer.High.z;
}

/// The part of a segment that lies in a box, as fractions of the segment.
struct BoxCrossing {
    float Entry = -Infinity; ///< negative when the segment starts inside
    float Exit = Infinity;
    Vector3 Normal; ///< of the side through which it enters

    BoxCrossing(const Bounds& box, Vector3 from, Vector3 motion) {
        Clip(box.Low.x - from.x, box.High.x - from.x, motion.x, Vector3::Right);
        Clip(box.Low.y - from.y, box.High.y - from.y, motion.y, Vector3::Up);
        Clip(box.Low.z - from.z, box.High.z - from.z, motion.z, Vector3::Forward);
    }

    explicit operator bool() const { return Entry <= Exit && Entry <= 1 && Exit >= 0; }

private:
    void Clip(float low, float high, float motion, Vector3 axis) {
        if (motion == 0) {
            if (low > 0 || high < 0) Exit = -Infinity;
            return;
        }
        const float entry = (motion > 0 ? low : high) / motion;
        Exit = Min(Exit, (motion > 0 ? high : low) / motion);
        if (entry <= Entry) return;
        Entry = entry;
        Normal = axis * -Sign(motion);
    }
};

} // namespace engine::physics
