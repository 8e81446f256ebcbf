/*
 * Translates between layer names, numbers and bit masks, for code and for data. The names come
 * from one settings file, and a name's place in its list is the layer's number. Lookups share
 * `IndexOf`, and its callers turn an unknown name into an error.
 */
#include "engine/scene/Layer.h"

#include "engine/core/Format.h"
#include "engine/data/Codec.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// `Layer::Count` for an unknown name.
int IndexOf(Name name) {
    const auto& names = Service<LayerNames>().Names;
    // An unknown name ends at `names.end()`, which gives 32. The empty name is sorted out first,
    // since a shorter list leaves slots unfilled that it could match.
    return name.IsEmpty() ? Layer::Count : static_cast<int>(std::ranges::find(names, name) - names.begin());
}

} // namespace

LayerNames::LayerNames() {
    const Document* document = Resources::Current().FindDocument("settings/layers.json");
    if (!document) throw DataError("data/settings/layers.json is missing");
    const Data& list = document->Root().Require("layers");
    // Must come before the copy, which writes into a fixed array without a bounds check.
    if (list.Count() > Layer::Count) list.Fail(Format("there can be at most {} layers", Layer::Count));
    std::ranges::transform(list.Items(), Names.begin(), &Data::AsName);
}

Layer::Layer(Name name) : Number(IndexOf(name)) {
    if (Number == Count) throw Error(Format("there is no layer \"{}\"", name));
}

Layer::Layer(int index) : Number(index) {
    if (index < 0 || index >= Count) ThrowOutOfRange(index, Count);
}

Name Layer::GetName() const { return Service<LayerNames>().Names[Number]; }

LayerMask::LayerMask(std::initializer_list<Layer> layers) {
    for (const Layer layer : layers) Bits |= 1u << layer.Index();
}

void Decode(const Data& data, Layer& value) {
    const int index = IndexOf(data.AsName());
    if (index == Layer::Count) data.Fail(Format("there is no layer \"{}\"", data.Text()));
    value = Layer(index);
}

void Decode(const Data& data, LayerMask& value) {
    if (data.IsText() && data.AsName() == "All") {
        value = LayerMask::All();
    } else if (data.IsRecord()) {
        data.AllowOnly({"except"});
        // If "Water" is layer 4, `{"except": ["Water"]}` gives 0xFFFFFFEF, which includes layers
        // without a name.
        value = ~Decoded<LayerMask>(data.Require("except"));
    } else {
        value = {};
        for (const Data& name : data.Items()) value = value | LayerMask{Decoded<Layer>(name)};
    }
}

} // namespace engine
