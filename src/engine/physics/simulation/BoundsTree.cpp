/*
 * Keeps fixtures in a binary tree of boxes where each leaf holds one fixture and each branch holds
 * two children, their merged box and their combined labels. Inserting pairs the new leaf with a
 * cheap sibling under a new branch; removing puts the sibling back in the branch's place. Both
 * then refit and rebalance from there up to the root. Nodes refer to each other by index, and
 * freed ones form a list that is used up before the vector grows.
 */
#include "engine/physics/simulation/BoundsTree.h"

#include "engine/physics/shapes/Boxes.h"

namespace engine::physics {
namespace {

/// Stands for the chance that a search enters the box.
float Cost(const Bounds& box) {
    const Vector3 size = box.High - box.Low;
    return size.x + size.y + size.z;
}

} // namespace

int BoundsTree::Insert(Fixture& fixture, const Bounds& box, Labels labels) {
    const int leaf = Allocate({.Box = box, .Holds = labels, .Item = &fixture});
    if (Root == None) return Root = leaf;

    const int sibling = BestSibling(box);
    const int branch = Allocate({});
    Replace(sibling, branch);
    Join(branch, sibling, leaf);
    RefitUpward(branch);
    return leaf;
}

void BoundsTree::Remove(int leaf) {
    // Read before the leaf is freed, as Free reuses `Parent` for the link to the next free node.
    const int branch = Nodes[leaf].Parent;
    Free(leaf);
    if (branch == None) {
        Root = None;
        return;
    }
    const auto [first, second] = Nodes[branch].Children;
    const int sibling = first == leaf ? second : first;
    Replace(branch, sibling);
    Free(branch);
    RefitUpward(Nodes[sibling].Parent);
}

// Adding to the vector may move all nodes, so no reference to a node may be held across this call.
int BoundsTree::Allocate(const Node& node) {
    if (FirstFree == None) {
        Nodes.push_back(node);
        return static_cast<int>(Nodes.size()) - 1;
    }
    const int index = std::exchange(FirstFree, Nodes[FirstFree].Parent);
    Nodes[index] = node;
    return index;
}

void BoundsTree::Free(int index) { Nodes[index].Parent = std::exchange(FirstFree, index); }

int BoundsTree::BestSibling(const Bounds& box) const {
    // Growth decides; among branches that would not grow, the smaller wins.
    constexpr float SizeWeight = 0.1f;
    // The price is the growth plus a tenth of the present cost. If neither child grows, costs of
    // 10 and 30 give prices of 1 and 3, and the search goes down the first.
    const auto price = [&](int index) {
        return Cost(Merged(Nodes[index].Box, box)) - Cost(Nodes[index].Box) * (1 - SizeWeight);
    };
    int index = Root;
    while (!Nodes[index].Item) {
        const auto [first, second] = Nodes[index].Children;
        index = price(first) <= price(second) ? first : second;
    }
    return index;
}

void BoundsTree::Replace(int index, int replacement) {
    const int parent = Nodes[replacement].Parent = Nodes[index].Parent;
    if (parent == None) Root = replacement;
    else Nodes[parent].Children[Nodes[parent].Children[0] == index ? 0 : 1] = replacement;
}

void BoundsTree::Join(int parent, int first, int second) {
    Node &node = Nodes[parent], &a = Nodes[first], &b = Nodes[second];
    a.Parent = b.Parent = parent;
    node.Children = {first, second};
    node.Box = Merged(a.Box, b.Box);
    node.Holds = {a.Holds.Layers | b.Holds.Layers, a.Holds.Roles | b.Holds.Roles};
    node.Height = 1 + Max(a.Height, b.Height);
}

// Children are refitted before their parents, since Join reads their boxes and heights. With a low
// child of height 0 and a high one of height 2, the high branch keeps its shorter child and takes
// the low one, for a height of 1; its taller child moves up beside it, and the branch drops from 3
// to 2.
void BoundsTree::RefitUpward(int index) {
    const auto lowerFirst = [&](int branch) {
        const auto [a, b] = Nodes[branch].Children;
        return Nodes[a].Height <= Nodes[b].Height ? std::pair(a, b) : std::pair(b, a);
    };
    for (; index != None; index = Nodes[index].Parent) {
        const auto [low, high] = lowerFirst(index);
        if (Nodes[high].Height - Nodes[low].Height <= 1) {
            Join(index, low, high);
            continue;
        }
        // Lopsided: the tallest grandchild changes places with the low child.
        const auto [kept, raised] = lowerFirst(high);
        Join(high, kept, low);
        Join(index, high, raised);
    }
}

} // namespace engine::physics
