#include "engine/core/Ref.h"

#include <deque>
#include <vector>

namespace engine {
namespace {

struct SlotPool {
    std::deque<detail::Slot> All;
    std::vector<detail::Slot*> Free;
};

SlotPool& Slots() {
    static auto& pool = *new SlotPool();
    return pool;
}

} // namespace

Entity::Entity() {
    SlotPool& pool = Slots();
    if (pool.Free.empty()) pool.Free.push_back(&pool.All.emplace_back());
    // Room for every slot to come free, which must not cost a destruction an allocation.
    if (pool.Free.capacity() < pool.All.size()) pool.Free.reserve(2 * pool.All.size());
    detail::Slot* slot = pool.Free.back();
    pool.Free.pop_back();
    slot->Target = this;
    Self = {slot, slot->Generation};
}

Entity::~Entity() { Expire(); }

void Entity::Expire() {
    if (IsDestroyed()) return;
    *Self.Home = {nullptr, Self.Generation + 1};
    Slots().Free.push_back(Self.Home);
    Self = {};
}

} // namespace engine
