#pragma once

#include "engine/math/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine::physics {

struct Fixture;

/// A balanced tree of boxes. Each branch knows the layers and roles below it, so that a ground probe never
/// descends among the rings. Its layout depends only on the order of the calls.
class BoundsTree {
public:
    /// A search finds the leaves that share a layer and a role with it.
    struct Labels {
        std::uint32_t Layers = 0;
        unsigned Roles = 0;
    };

    /// Returns the leaf.
    int Insert(Fixture& fixture, const Bounds& box, Labels labels);
    void Remove(int leaf);
    const Bounds& BoxOf(int leaf) const { return Nodes[leaf].Box; }

    /// Visits the fixtures whose boxes pass a test. The tree must not change meanwhile.
    template <class Test, class Action> void Search(Labels wanted, Test&& reaches, Action&& action) const {
        if (Root != None) SearchBelow(Root, wanted, reaches, action);
    }

private:
    static constexpr int None = -1;

    struct Node {
        Bounds Box;
        Labels Holds;
        int Parent = None; ///< of a free node, the next free one
        std::array<int, 2> Children{None, None};
        int Height = 0;
        Fixture* Item = nullptr; ///< of a leaf
    };

    template <class Test, class Action> void SearchBelow(int index, Labels wanted, Test& reaches, Action& action) const {
        const Node& node = Nodes[index];
        if (!(node.Holds.Layers & wanted.Layers) || !(node.Holds.Roles & wanted.Roles) || !reaches(node.Box)) return;
        if (node.Item) return action(*node.Item);
        for (const int child : node.Children) SearchBelow(child, wanted, reaches, action);
    }

    int Allocate(const Node& node);
    void Free(int index);
    int BestSibling(const Bounds& box) const;

    /// Hangs `replacement` where `index` hung.
    void Replace(int index, int replacement);
    void Join(int parent, int first, int second);
    void RefitUpward(int index);

    std::vector<Node> Nodes;
    int Root = None;
    int FirstFree = None;
};

} // namespace engine::physics
