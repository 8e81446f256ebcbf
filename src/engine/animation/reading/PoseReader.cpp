/*
 * Flattens a pose, given as a name, a list of poses or a record, into one entry for each target.
 * AddPose follows names and lists by recursion and passes the mirror flag down, AddTarget splits a
 * key into joint and property, and Put lets the latest entry for a target win. Entries point to
 * their values in the pose data, which must therefore outlive them.
 */
#include "engine/animation/reading/PoseReader.h"

#include "engine/scene/ClassInfo.h"

#include <algorithm>
#include <cctype>

namespace engine {
namespace {

using Kind = AnimationTarget::Kind;

// Counts the poses visited in one reading, not their depth, so a very large pose without a circle
// is stopped as well.
constexpr int MostInclusions = 500;

/// "ArmL" and "ArmR" become each other; "HEEL" stays.
std::string OtherSide(std::string joint) {
    // The letter before the last decides. A joint called just "L" has none and still changes
    // sides.
    const bool inCapitals = joint.size() > 1 && std::isupper(static_cast<unsigned char>(joint[joint.size() - 2]));
    if (inCapitals) return joint;
    if (joint.ends_with('L')) joint.back() = 'R';
    else if (joint.ends_with('R')) joint.back() = 'L';
    return joint;
}

// Takes what follows the joint's dot. Anything but the four plain words is split at its first dot
// into component type and field.
AnimationTarget ReadProperty(std::string_view text, const Data& place) {
    if (text == "rotation") return {.Property = Kind::Rotation};
    if (text == "position") return {.Property = Kind::Position};
    if (text == "scale") return {.Property = Kind::Scale};
    if (text == "active") return {.Property = Kind::Active};

    const std::size_t dot = text.find('.');
    if (dot == text.npos) place.Fail("expected rotation, position, scale, active or Class.Field after the joint");
    const ClassInfo* type = ClassInfo::Find(text.substr(0, dot));
    if (!type) place.Fail("unknown component type");
    const FieldInfo* field = type->FindField(text.substr(dot + 1));
    if (!field) place.Fail("unknown field");
    return {.Property = Kind::Field, .Class = type, .Field = field};
}

class PoseReader {
public:
    explicit PoseReader(const Overlay& namedPoses) : NamedPoses(namedPoses) {}

    void AddPose(const Data& pose, bool mirrored) {
        if (++Inclusions > MostInclusions) pose.Fail("this pose includes itself");
        if (pose.IsText()) {
            const bool flipped = pose.Text().starts_with('~');
            const Data* named = NamedPoses.Find(pose.Text().substr(flipped ? 1 : 0));
            if (!named) pose.Fail("no such pose: " + pose.Text());
            // Two mirrorings cancel out: "~" inside a mirrored pose gives the named pose
            // unmirrored.
            AddPose(*named, mirrored != flipped);
        } else if (pose.IsList()) {
            for (const Data& part : pose.Items()) AddPose(part, mirrored);
        } else {
            for (const auto& [target, value] : pose.Members()) AddTarget(target.Text(), value, mirrored);
        }
    }

    std::vector<PoseEntry> Entries;

private:
    void AddTarget(const std::string& text, const Data& value, bool mirrored) {
        const std::size_t dot = text.find('.');
        const AnimationTarget target = dot == text.npos ? AnimationTarget{} : ReadProperty(text.substr(dot + 1), value);
        const std::string joint = text.substr(0, dot);
        if (joint.ends_with('*') || joint.ends_with('~')) {
            const std::string stem = joint.substr(0, joint.size() - 1);
            // "Arm*" sets ArmL as written and ArmR mirrored. In a mirrored pose the sides swap, so
            // ArmR gets the mirrored value and ArmL the plain one. With "~" the second side is
            // also late.
            Put(stem + (mirrored ? 'R' : 'L'), {target, &value, mirrored});
            Put(stem + (mirrored ? 'L' : 'R'), {target, &value, !mirrored, joint.ends_with('~')});
        } else {
            Put(mirrored ? OtherSide(joint) : joint, {target, &value, mirrored});
        }
    }

    void Put(Name joint, PoseEntry entry) {
        entry.Target.Joint = joint;
        // The joint must be set first, as it is part of the comparison. The new entry goes to the
        // end, even if the old one stood earlier.
        std::erase_if(Entries, [&](const PoseEntry& earlier) { return earlier.Target == entry.Target; });
        Entries.push_back(entry);
    }

    const Overlay& NamedPoses;
    int Inclusions = 0;
};

} // namespace

std::vector<PoseEntry> ReadPose(const Data& pose, const Overlay& namedPoses, bool mirrored) {
    PoseReader reader(namedPoses);
    reader.AddPose(pose, mirrored);
    return std::move(reader.Entries);
}

} // namespace engine
