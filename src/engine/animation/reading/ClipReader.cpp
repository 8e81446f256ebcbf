/*
 * Turns the keys of one clip description into an AnimationClip. Channels come first from "pose";
 * "keys" then lays a row of poses over them, and a target that both mention gets new keyframes in
 * its old channel. Events come last and are sorted by time. Loop and Length are read before the
 * channels, because key phases are fractions of the length and looping changes their spacing.
 * ReadClip makes a reader for a single call of Read, which moves the finished clip out.
 */
#include "engine/animation/reading/ClipReader.h"

#include "engine/animation/reading/PoseReader.h"
#include "engine/data/Codec.h"

namespace engine {
namespace {

using Kind = AnimationTarget::Kind;

// The order must match the values of Easing, because SetKeys casts the index found here.
constexpr std::array<std::string_view, 5> EasingNames{"smooth", "linear", "step", "in", "out"};

// Starts from the neutral value, so parts that the data leaves out keep it: a list of two numbers
// for a field sets only the first two parts.
ChannelValue ReadNumbers(const Data& data, const AnimationTarget& target) {
    ChannelValue value = target.Neutral();
    if (data.IsBool()) {
        value[0] = data.Bool() ? 1 : 0;
    } else if (data.IsText()) {
        const auto color = Decoded<Color>(data);
        value = {color.r, color.g, color.b, color.a};
    } else if (data.IsList()) {
        if (target.IsTransform() && data.Count() != 3) data.Fail("expected three numbers, or {\"keys\": [...]}");
        // This check also keeps the loop below from writing past the end of the value.
        if (data.Items().size() > value.size()) data.Fail("expected at most four numbers, or {\"keys\": [...]}");
        for (int part = 0; part < data.Count(); ++part) value[part] = data[part].Float();
    } else if (target.Property == Kind::Scale) {
        // A single number scales evenly: 2 sets each part to 2.
        value.fill(data.Float());
    } else {
        // A position takes no single number but 0; for a rotation, a single number sets the first
        // angle only.
        if (target.Property == Kind::Position && data.Float() != 0) data.Fail("expected three numbers");
        value[0] = data.Float();
    }
    return value;
}

/// A value of the entry's target, mirrored across the plane x = 0 if the entry is.
ChannelValue ReadValue(const Data& data, const PoseEntry& entry) {
    ChannelValue value = ReadNumbers(data, entry.Target);
    // A mirror at x = 0 keeps the turn about x and reverses the other two, so (10, 20, 30) becomes
    // (10, -20, -30).
    if (entry.Mirrored && entry.Target.Property == Kind::Rotation) value = {value[0], -value[1], -value[2], value[3]};
    if (entry.Mirrored && entry.Target.Property == Kind::Position) value[0] = -value[0];
    return value;
}

// Rotations are compared by DeltaAngle instead of by their plain numbers; other properties must
// match exactly.
bool IsSamePose(const ChannelValue& a, const ChannelValue& b, Kind property) {
    return std::ranges::equal(
        a, b, [&](float x, float y) { return property == Kind::Rotation ? DeltaAngle(x, y) == 0 : x == y; });
}

/// Values of a channel as data lists them, with gaps where a key says nothing.
struct KeyList {
    std::vector<std::optional<ChannelValue>> Values;
    const Data* Times = nullptr;
    const Data* Ease = nullptr;
    bool AreFlags = false;
    // If set, the last key already closes the loop, so no closing key is added and the keys are
    // spread over one span fewer.
    bool EndsAsItBegan = false;
};

class ClipReader {
public:
    // The keys are held by reference and must outlive the reader, while the named poses are its
    // own to extend.
    ClipReader(const Overlay& keys, Overlay namedPoses) : Keys(keys), NamedPoses(std::move(namedPoses)) {}

    AnimationClip Read() {
        // Named poses must be complete before EntriesOf looks any of them up.
        if (const Data* poses = Keys.Find("poses")) NamedPoses.Add(*poses);
        Clip.Loop = Keys.Flag("loop");
        Clip.Length = Keys.Number("length", Clip.Length);
        // PhaseOfKey divides by the length, so 0 cannot be let through.
        if (Clip.Length <= 0) Keys.Find("length")->Fail("a length must be more than 0");
        if (const Data* pose = Keys.Find("pose")) {
            for (const PoseEntry& entry : EntriesOf(*pose)) Clip.Channels.push_back(ReadChannel(entry));
        }
        // Comes after "pose", whose channels supply the defaults for key poses that skip a target.
        if (const Data* poses = Keys.Find("keys")) ReadKeyPoses(*poses);
        for (const Data& event : OneOrMany(Keys.Find("events"))) ReadEvent(event);
        // A stable sort keeps events of the same time in the order in which they were listed.
        std::ranges::stable_sort(Clip.Events, {}, &AnimationEvent::Time);
        Clip.MakeRoomToShare();
        return std::move(Clip);
    }

private:
    std::vector<PoseEntry> EntriesOf(const Data& pose) const { return ReadPose(pose, NamedPoses, Keys.Flag("mirror")); }

    // One key at phase 0, on which ReadChannel, AddSpin and KeyTarget rely when they use Keys[0].
    static Channel AtRest(const PoseEntry& entry) {
        return {.Target = entry.Target, .Keys = {{0, entry.Target.Neutral()}}};
    }

    // A plain value gives a constant channel. A record is applied in steps whose order matters:
    // "around" sets the base, "spin" builds on that base, and "keys" replaces whatever keys the
    // two have made.
    Channel ReadChannel(const PoseEntry& entry) const {
        Channel channel = AtRest(entry);
        const Data& course = *entry.Value;
        if (!course.IsRecord()) {
            channel.Keys[0].Value = ReadValue(course, entry);
            return channel;
        }
        course.AllowOnly({"keys", "times", "ease", "wave", "around", "cycles", "phase", "spin"});
        if (const Data* around = course.Find("around")) channel.Keys[0].Value = ReadValue(*around, entry);
        if (const Data* spin = course.Find("spin")) AddSpin(channel, ReadValue(*spin, entry));
        if (const Data* keys = course.Find("keys")) SetKeys(channel, ReadKeyList(*keys, entry));
        if (const Data* wave = course.Find("wave")) AddWave(channel, *wave, entry);
        // Added last because SetKeys resets the delay to 0.
        if (entry.Late) channel.Delay += 0.5f;
        return channel;
    }

    static KeyList ReadKeyList(const Data& keys, const PoseEntry& entry) {
        if (keys.Count() == 0) keys.Fail("expected at least one key");
        KeyList list{
            .Times = entry.Value->Find("times"), .Ease = entry.Value->Find("ease"), .AreFlags = keys[0].IsBool()};
        for (const Data& key : keys.Items()) list.Values.emplace_back(ReadValue(key, entry));
        list.EndsAsItBegan = IsSamePose(*list.Values.front(), *list.Values.back(), entry.Target.Property);
        return list;
    }

    // Adds a second key at phase 1, which is the base plus the turn. A base of (0, 0, 0) with a
    // spin of (0, 360, 0) runs evenly from 0 to 360 about y.
    static void AddSpin(Channel& channel, const ChannelValue& turn) {
        Channel::Key end{1, channel.Keys[0].Value};
        for (std::size_t axis = 0; axis < 3; ++axis) end.Value[axis] += turn[axis];
        channel.Keys.push_back(end);
        channel.Ease = Easing::Linear;
    }

    static void AddWave(Channel& channel, const Data& wave, const PoseEntry& entry) {
        channel.Amplitude = ReadValue(wave, entry);
        // ReadValue may have filled the fourth part, as one number does for a scale, so it is
        // cleared unless the list gives it.
        if (!wave.IsList() || wave.Count() < 4) channel.Amplitude[3] = 0;
        channel.Cycles = DecodedOr(*entry.Value, "cycles", 1.0f);
        // Half the clip holds half the cycles, so a late wave with 2 cycles is set back by 1.
        channel.WavePhase = DecodedOr(*entry.Value, "phase", 0.0f) - (entry.Late ? channel.Cycles / 2 : 0);
    }

    // Reads all poses before keying any target, since a target may first appear in a later pose.
    // Each target is keyed once, led by the entry that mentions it first.
    void ReadKeyPoses(const Data& poses) {
        std::vector<std::vector<PoseEntry>> entries;
        for (const Data& pose : poses.Items()) entries.push_back(EntriesOf(pose));
        // The poses are compared as written, so a name and a spelled-out copy of that pose count
        // as different.
        const bool endsAsItBegan = poses.Count() > 1 && poses[0].ToJson() == poses[poses.Count() - 1].ToJson();

        std::vector<AnimationTarget> done;
        for (const auto& pose : entries) {
            for (const PoseEntry& entry : pose) {
                if (std::ranges::count(done, entry.Target) != 0) continue;
                done.push_back(entry.Target);
                KeyTarget(entry, entries, endsAsItBegan);
            }
        }
    }

    /// Gives one target its keys from a row of poses. A wave that "pose" gave it stays on top.
    void KeyTarget(const PoseEntry& first, const std::vector<std::vector<PoseEntry>>& poses, bool endsAsItBegan) {
        auto channel = std::ranges::find(Clip.Channels, first.Target, &Channel::Target);
        const bool hasDefault = channel != Clip.Channels.end() || first.Target.IsTransform();
        // Inserting may move the channels in memory, so the iterator is taken anew.
        if (channel == Clip.Channels.end()) channel = Clip.Channels.insert(channel, AtRest(first));

        KeyList list{{}, Keys.Find("times"), Keys.Find("ease"), first.Value->IsBool(), endsAsItBegan};
        for (const auto& pose : poses) {
            const auto entry = std::ranges::find(pose, first.Target, &PoseEntry::Target);
            // Only the first key counts here: a record inside a key pose adds neither its spin nor
            // its wave.
            if (entry != pose.end()) list.Values.emplace_back(ReadChannel(*entry).Keys[0].Value);
            else if (hasDefault) list.Values.emplace_back(channel->Keys[0].Value);
            else list.Values.emplace_back();
        }
        SetKeys(*channel, list);
        if (first.Late) channel->Delay += 0.5f;
    }

    // Without times the keys are spread evenly. Four keys lie at 0, 1/4, 1/2 and 3/4 in a loop
    // that must still lead back, but at 0, 1/3, 2/3 and 1 otherwise. With times, 0.5 in a clip of
    // length 2 gives 0.25.
    float PhaseOfKey(const KeyList& list, int index) const {
        const int count = static_cast<int>(list.Values.size());
        if (!list.Times) {
            const int spans = Clip.Loop && !list.EndsAsItBegan ? count : count - 1;
            return static_cast<float>(index) / static_cast<float>(Max(spans, 1));
        }
        const Data& times = *list.Times;
        if (times.Count() != count) times.Fail("expected one time for each key");
        if (index > 0 && times[index].Float() < times[index - 1].Float()) times.Fail("times must not go back");
        return times[index].Float() / Clip.Length;
    }

    void SetKeys(Channel& channel, const KeyList& list) const {
        channel.Keys.clear();
        channel.Delay = 0;
        for (int index = 0; const auto& value : list.Values) {
            if (value) channel.Keys.push_back({PhaseOfKey(list, index), *value});
            // Gaps advance the index too, so the keys after them keep their own times.
            ++index;
        }
        // Must come before the slopes are smoothed, because it shifts the phases and may add a
        // key.
        if (Clip.Loop && !list.EndsAsItBegan) CloseLoop(channel);

        channel.Ease = list.Ease ? static_cast<Easing>(DecodeChoice(*list.Ease, EasingNames)) : Easing::Smooth;
        // Flags cannot blend, so this overrides even an "ease" that was given.
        if (list.AreFlags) channel.Ease = Easing::Step;
        const bool fillsLoop = Clip.Loop && channel.Keys.front().Phase == 0 && channel.Keys.back().Phase == 1;
        if (channel.Ease == Easing::Smooth) channel.SmoothSlopes(fillsLoop);
    }

    /// Leads the keys back to the first one, a whole length after it.
    static void CloseLoop(Channel& channel) {
        if (channel.Keys.back().Phase >= 1) return;
        // Keys at 0.25 and 0.75 become 0 and 0.5 with a delay of 0.25, and the closing key lands
        // at 1.
        channel.Delay = channel.Keys.front().Phase;
        for (Channel::Key& key : channel.Keys) key.Phase -= channel.Delay;
        channel.Keys.push_back({1, channel.Keys.front().Value});
    }

    // An event is a list of time, name and, if wanted, a value. A text value is stored as a name;
    // a flag becomes 1 or 0.
    void ReadEvent(const Data& data) {
        AnimationEvent event{data[0].Float(), data[1].AsName()};
        if (event.Time < 0 || event.Time > Clip.Length) data.Fail("this event lies outside the clip's length");
        if (data.Count() > 2 && data[2].IsText()) event.Value = data[2].AsName();
        else if (data.Count() > 2) event.Value = ReadNumbers(data[2], {})[0];
        Clip.Events.push_back(event);
    }

    const Overlay& Keys;
    Overlay NamedPoses;
    AnimationClip Clip;
};

} // namespace

AnimationClip ReadClip(const Overlay& keys, Overlay namedPoses) {
    return ClipReader(keys, std::move(namedPoses)).Read();
}

} // namespace engine
