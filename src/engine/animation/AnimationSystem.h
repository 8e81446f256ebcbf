#pragma once

#include "engine/scene/System.h"

#include <algorithm>
#include <vector>

namespace engine {

class Animator;
class BoneChain;
class ClipPlayer;

/// Runs the world's animators and clip players, and bends its bone chains once the poses are final.
class AnimationSystem final : public System {
public:
    /// Components in the order in which they came. They may come and go while they are visited.
    template <class T> class Roster {
    public:
        void Add(T& member) { Members.push_back(&member); }
        void Remove(T& member) { std::ranges::replace(Members, &member, nullptr); }

        template <class Action> void ForEach(Action action) {
            std::erase(Members, nullptr);
            for (std::size_t index = 0; index < Members.size(); ++index) {
                if (Members[index]) action(*Members[index]);
            }
        }

    private:
        std::vector<T*> Members;
    };

    void Animate() override;
    void AfterLateTick() override;

    Roster<Animator> Animators;
    Roster<ClipPlayer> ClipPlayers;
    Roster<BoneChain> BoneChains;

private:
    template <class T> static void AdvanceAll(Roster<T>& roster);
};

} // namespace engine
