/*
 * Carries an outline along a track, or straight along z for an extrusion, and joins its copies
 * into a surface. For a sweep, ReadSections has CutTrack choose the distances and gives each a
 * frame, a size and a flare; Extrusion makes its two sections itself. Swept then adds the sides
 * and, where the profile is closed, a cap at both ends.
 */
#include "engine/data/Codec.h"
#include "engine/geometry/Shapes.h"

#include <algorithm>

namespace engine::shapes {
namespace {

constexpr int MostSections = 20000;

/// A twisted floor is cut into strips this wide, or its triangles would form a washboard.
constexpr float TwistedStripWidth = 2;

/// One copy of the profile.
struct Section {
    Pose Frame;
    float Distance = 0;
    float Size = 1;
    float Flare = 0; ///< how fast the size grows along the track

    // The profile lies in the frame's xy plane and is scaled before the frame is applied, so a
    // taper shrinks it toward the track.
    Vector3 Place(Vector2 point) const { return Frame * Vector3{point.x * Size, point.y * Size, 0}; }
};

void AddSides(Mesh& mesh, const Outline& profile, std::span<const Section> sections) {
    const std::vector<Outline::Sample> samples = profile.Samples();
    const std::size_t first = mesh.Vertices.size();
    for (const Section& section : sections) {
        for (const Outline::Sample& sample : samples) {
            // Where the size grows, the surface leans back toward the start. For a circle of
            // radius 1 and a flare of 0.5, the normal gets -0.5 along the track before it is
            // normalized.
            const Vector3 normal{sample.Normal.x, sample.Normal.y,
                                 -section.Flare * Dot(sample.Normal, sample.Position)};
            // Both coordinates are distances, along the profile and along the track, so the
            // texture keeps its scale however the track is cut.
            const Vector2 uv{samples.front().Position.x + sample.Distance, section.Distance};
            mesh.Vertices.push_back(
                {section.Place(sample.Position), section.Frame.Rotation * Normalized(normal), uv, sample.Tint});
        }
    }
    JoinRows(mesh, first, samples.size());
}

// The cap has its own vertices because its normals point along the track, not outward. It uses
// Points rather than Samples, since Fill returns indices of points. AddTriangle winds by `facing`,
// so the same triangles serve both ends.
void AddCap(Mesh& mesh, const Outline& profile, const Section& section, Vector3 facing, Color tint) {
    const auto first = static_cast<std::uint32_t>(mesh.Vertices.size());
    for (const Outline::Point& point : profile.Points) {
        mesh.Vertices.push_back({section.Place(point.Position), section.Frame.Rotation * facing, point.Position, tint});
    }
    for (const auto [a, b, c] : profile.Fill()) AddTriangle(mesh, first + a, first + b, first + c);
}

Mesh Swept(const Outline& profile, std::span<const Section> sections) {
    Mesh mesh;
    AddSides(mesh, profile, sections);
    if (profile.Closed) {
        AddCap(mesh, profile, sections.front(), Vector3::Back, profile.Points.back().Tint);
        AddCap(mesh, profile, sections.back(), Vector3::Forward, profile.Points.back().Tint);
    }
    return mesh;
}

/// Distances from `from` to `to`, closer together where the track bends.
std::vector<float> CutTrack(const Track& track, float from, float to, float longestStep, float sharpestBend) {
    // The first bound keeps the count of cuts within MostSections even if each step is the
    // shortest; the second keeps a sharp kink from being cut without end. A stretch of 1000 with a
    // step of 8 gives 0.125.
    const float shortestStep = Max((to - from) / MostSections, longestStep / 64);
    std::vector<float> cuts{from};
    while (cuts.back() < to && std::ssize(cuts) <= MostSections) {
        const Quaternion last = track.At(cuts.back()).Rotation;
        const auto bend = [&](float step) { return Angle(last, track.At(cuts.back() + step).Rotation); };
        // Starts long and shrinks by a fifth at a time, 8 to 6.4 to 5.12, until the turn is small
        // enough. The test at half the step catches a track that bends and bends back within it.
        float step = Max(longestStep, shortestStep);
        while (step > shortestStep && Max(bend(step), bend(step / 2)) > sharpestBend) step *= 0.8f;
        // Goes straight to the end if little more than a step is left, to avoid a sliver: with 9.5
        // left and a step of 8, the last step is 9.5. Storing `to` itself also ends the loop.
        cuts.push_back(cuts.back() + step * 1.25f >= to ? to : cuts.back() + step);
    }
    return cuts;
}

// Half the difference is about the sine of the roll between the two frames; turning left or right,
// or up or down, alone adds nothing. Over 10 units the limit is 0.01, or some 0.6 degrees.
bool Twists(const Section& a, const Section& b) {
    constexpr float NoticeableRollPerUnit = 0.001f;
    const float roll = Dot(a.Frame.Rotation * Vector3::Up, b.Frame.Rotation * Vector3::Right) -
                       Dot(b.Frame.Rotation * Vector3::Up, a.Frame.Rotation * Vector3::Right);
    return Abs(roll) / 2 > NoticeableRollPerUnit * (b.Distance - a.Distance);
}

std::vector<Section> ReadSections(const Data& data, bool isTube) {
    const auto track = Decoded<Asset<Track>>(data.Require("track"));
    if (!track) data.Fail("a track is needed");
    const float from = DecodedOr(data, "from", 0.0f);
    const float to = DecodedOr(data, "to", track->Length());
    // Written as a negation so that a NaN fails as well.
    if (!(to > from)) data.Fail("\"to\" must lie past \"from\"");

    const auto taper = DecodedOr(data, "taper", std::optional<FloatCurve>());
    // A taper needs sections to show its curve even on a straight track, so the default is then an
    // eighth of the way.
    const float step = DecodedOr(data, "step", taper ? (to - from) / 8 : 8);
    if (!(step > 0)) data.Fail("\"step\" must be more than 0");
    const auto size = [&](float distance) { return taper ? taper->Evaluate((distance - from) / (to - from)) : 1; };

    std::vector<Section> sections;
    for (const float distance : CutTrack(*track, from, to, step, DecodedOr(data, "bend", isTube ? 12.0f : 3.0f))) {
        // The slope of the size, measured half a step to either side: sizes of 1.0 and 1.2 across
        // a step of 2 give 0.1.
        const float flare = (size(distance + step / 2) - size(distance - step / 2)) / step;
        sections.push_back({track->At(distance), distance, size(distance), flare});
    }
    return sections;
}

} // namespace

Mesh Sweep(const Data& data) {
    const bool isTube = !data.Find("profile");
    Outline profile = isTube ? Outline::Circle({}, data.Require("radius").Float(), ReadCount(data, "sides", 8, 3, 64))
                             : ReadOutline(data, "profile", DecodedOr(data, "closed", true));
    const std::vector<Section> sections = ReadSections(data, isTube);
    // One twisting pair is enough to split the floors everywhere, as JoinRows needs the same
    // number of samples in each section. The split comes before the count below, which depends on
    // it.
    if (std::ranges::adjacent_find(sections, Twists) != sections.end()) profile.SplitFloors(TwistedStripWidth);
    ExpectFewVertices(data, profile.Points.size() * sections.size());
    return Swept(profile, sections);
}

Mesh Extrusion(const Data& data) {
    // Centred on the origin: a depth of 1 runs from -0.5 to 0.5.
    const float half = DecodedOr(data, "depth", 1.0f) / 2;
    const std::array<Section, 2> ends{{{{Vector3::Back * half}, -half}, {{Vector3::Forward * half}, half}}};
    return Swept(ReadOutline(data, "profile", true), ends);
}

} // namespace engine::shapes
