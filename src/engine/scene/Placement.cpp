/*
 * Works out where the copies that a record asks for stand. `CountCopies` checks the row and yields
 * their number; `PlaceCopy` takes the base placement through the row's step and turn, its scatter,
 * and last the track's frame. A copy is worked out from its own number, not from the copy before
 * it, so the order of the calls does not matter.
 */
#include "engine/scene/Placement.h"

#include "engine/core/Format.h"
#include "engine/data/Codec.h"
#include "engine/math/Random.h"

namespace engine {
namespace {

constexpr int LongestRow = 10000;

void Scatter(Placement& placement, const Data& scatter, int copy) {
    scatter.AllowOnly({"position", "rotation", "scale", "seed"});
    // Gives each pair of seed and copy its own number while copies stay below 10000: seed 2 and
    // copy 5 make 20005, and seed 3 starts at 30000.
    RandomGenerator random(static_cast<std::uint64_t>(DecodedOr(scatter, "seed", 0)) * LongestRow + copy);
    // Draws three numbers even where the key is missing, so that adding a rotation leaves a copy's
    // position and scale as they were.
    const auto vary = [&](Name key) {
        const Vector3 amount{random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f)};
        return Scale(amount, DecodedOr(scatter, key, Vector3::Zero));
    };
    placement.At.Position += vary("position");
    placement.At.Rotation *= Euler(vary("rotation"));
    placement.Scale *= 1 + random.Range(-1.0f, 1.0f) * DecodedOr(scatter, "scale", 0.0f);
}

void StepAlongRow(Placement& placement, const Data& row, int copy) {
    const auto steps = static_cast<float>(copy);
    const Quaternion turn = Euler(DecodedOr(row, "turn", Vector3::Zero) * steps);
    // Only the radius is turned, not the step, so copies with a radius and no step stand on an arc
    // around the base position.
    placement.At.Position +=
        DecodedOr(row, "step", Vector3::Zero) * steps + turn * DecodedOr(row, "radius", Vector3::Zero);
    placement.At.Rotation = turn * placement.At.Rotation;
    if (const Data* scatter = row.Find("scatter")) Scatter(placement, *scatter, copy);
}

Pose FrameOnTrack(const Data& on, float further) {
    on.AllowOnly({"track", "at", "upright"});
    const auto track = Decoded<Asset<Track>>(on.Require("track"));
    if (!track) on.Fail("a track is needed");
    Pose frame = track->At(DecodedOr(on, "at", 0.0f) + further);
    if (DecodedOr(on, "upright", false)) frame.Rotation = LookRotation((frame.Rotation * Vector3::Forward).WithY(0));
    return frame;
}

} // namespace

void Placement::Read(const Data& record) {
    At.Position = DecodedOr(record, "position", At.Position);
    At.Rotation = DecodedOr(record, "rotation", At.Rotation);
    if (const Data* scale = record.Find("scale")) {
        Scale = scale->IsNumber() ? Vector3::One * scale->Float() : Decoded<Vector3>(*scale);
    }
}

int CountCopies(const Data& record) {
    const Data* row = record.Find("row");
    if (!row) return 1;
    row->AllowOnly({"count", "spacing", "step", "turn", "radius", "scatter"});
    if (row->Find("spacing") && !record.Find("on")) row->Fail("\"spacing\" counts along a track, which \"on\" names");
    const int count = row->Require("count").Int();
    if (count < 0 || count > LongestRow) row->Fail(Format("a count lies between 0 and {}", LongestRow));
    return count;
}

Placement PlaceCopy(const Data& record, Placement placement, int copy) {
    const Data* row = record.Find("row");
    if (row) StepAlongRow(placement, *row, copy);
    if (const Data* on = record.Find("on")) {
        // With "at" 2 and spacing 5, copy 3 gets the frame at 17; what the row did so far becomes
        // an offset within that frame.
        const float spacing = row ? DecodedOr(*row, "spacing", 0.0f) : 0;
        placement.At = FrameOnTrack(*on, spacing * static_cast<float>(copy)) * placement.At;
    }
    if (!IsFinite(placement.At.Position) || !IsFinite(placement.Scale)) record.Fail("this lies too far away");
    return placement;
}

} // namespace engine
