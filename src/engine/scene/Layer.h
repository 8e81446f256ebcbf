#pragma once

#include "engine/core/Name.h"

#include <array>
#include <cstdint>
#include <initializer_list>

namespace engine {

class Data;

/// One of the 32 layers of data/settings/layers.json. An unknown name throws.
class Layer {
public:
    static constexpr int Count = 32;

    Layer() = default;
    Layer(const char* name) : Layer(Name(name)) {}
    explicit Layer(Name name);
    explicit Layer(int index);

    int Index() const { return Number; }
    Name GetName() const;
    bool operator==(const Layer&) const = default;

private:
    int Number = 0;
};

/// A set of layers: `LayerMask{"Water", "PlayerCollision"}`. In data, a list of names, "All", or `{"except": [...]}`.
struct LayerMask {
    std::uint32_t Bits = 0;

    LayerMask() = default;
    LayerMask(std::initializer_list<Layer> layers);

    static LayerMask All() { return ~LayerMask(); }

    bool Contains(Layer layer) const { return (Bits >> layer.Index() & 1u) != 0; }
    LayerMask operator~() const { return FromBits(~Bits); }
    LayerMask operator|(LayerMask other) const { return FromBits(Bits | other.Bits); }
    LayerMask operator&(LayerMask other) const { return FromBits(Bits & other.Bits); }
    bool operator==(const LayerMask&) const = default;

    static LayerMask FromBits(std::uint32_t bits) {
        LayerMask mask;
        mask.Bits = bits;
        return mask;
    }
};

void Decode(const Data& data, Layer& value);
void Decode(const Data& data, LayerMask& value);

/// The world's layer names, read on first use.
struct LayerNames {
    LayerNames();
    std::array<Name, Layer::Count> Names;
};

} // namespace engine
