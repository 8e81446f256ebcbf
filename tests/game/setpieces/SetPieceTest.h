#pragma once

#include "tests/game/objects/GimmickTest.h"

namespace game {

/// A stage of set pieces and the curves that they follow, which lie under "Stage/Splines".
class SetPieceTest : public GimmickTest {
public:
    /// A curve through the points, named so under "Stage/Splines".
    static std::string Curve(std::string_view name, std::string_view points) {
        return Format(R"({{"name": "Stage", "children": [{{"name": "Splines", "children": [
                          {{"name": "{}", "components": [{{"type": "BezierCurve", "Track": {{"points": {}}}}}]}}]}}]}})",
                      name, points);
    }

    /// The player's state method is one of the object's own.
    bool IsRiddenBy(const Component& ride) const { return Player().StateMachine->Current().Holder == ride; }
};

} // namespace game
