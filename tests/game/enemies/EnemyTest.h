#pragma once

#include <map>

#include "game/enemies/Enemy.h"
#include "game/enemies/EnemyRagdoll.h"
#include "tests/game/characters/LeadTest.h"

namespace game {

/// Plays the lead character against enemies.
class EnemyTest : public LeadTest {
public:
    /// Puts an enemy of that template on the spot, facing -z, and lets it set itself up.
    Ref<Enemy> Place(std::string_view kind, Vector3 feet, std::string_view fields = R"("IsFixed": true)") {
        const auto placed =
            Spawn(Format(R"({{"template": "DefaultPrefabs/Enemies/{}", "position": [{}, {}, {}],
            "rotation": [0, 180, 0], "components": [{{"type": "{}", {}}}]}})",
                         kind, feet.x, feet.y, feet.z, ClassOfKind(kind), fields));
        RunFrames(2);
        return placed->GetComponent<Enemy>();
    }

    /// The class of a kind's template.
    static std::string_view ClassOfKind(std::string_view kind) {
        static const std::map<std::string_view, std::string_view> robots{
            {"eFlyer", "eFlyer"},       {"eBluster", "eFlyer"},   {"eCannonFly", "eCannonFly"},
            {"eCannon", "eCannon"},     {"eWalker", "eCannon"},   {"eLiner", "eLiner"},
            {"eChaser", "eLiner"},      {"eRounder", "eRounder"}, {"eCommander", "eRounder"},
            {"eSearcher", "eSearcher"}, {"eHunter", "eSearcher"}, {"eGuardian", "eGuardian"},
            {"eKeeper", "eGuardian"}};
        if (const auto found = robots.find(kind); found != robots.end()) return found->second;
        return kind.ends_with("Fly") ? "eGunnerFly" : "eGunner";
    }

    [[nodiscard]] bool RunUntilItIs(const Ref<Enemy>& enemy, Name state, float seconds = 10) {
        return RunUntil([&] { return enemy->EnemyState == state; }, seconds);
    }

    /// A hit by the player, straight ahead.
    void Hit(const Ref<Enemy>& enemy, int damage = 1) {
        enemy->Object().Send("OnHit", HitInfo{Player().Object(), {0, 0, 10}, damage});
    }

    template <class T> static int CountOf() { return FindComponents<T>().Count(); }
    static int HomingTargetCount() { return FindAllWithTag("HomingTarget").Count(); }
};

} // namespace game
