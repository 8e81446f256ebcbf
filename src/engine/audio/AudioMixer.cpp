/*
 * Reads a nested record of groups into a flat list in which each group names its parent, and works
 * out volumes by following those names upwards. Names are unique in the whole tree and a parent is
 * listed before its children, so the walk up always ends. Loading and later changes both set
 * volumes through SetDecibels, which keeps them between Silence and Loudest.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSystem.h"
#include "engine/data/JsonWriter.h"
#include "engine/scene/World.h"

namespace engine {
namespace {
constexpr float Loudest = 20; ///< decibels
} // namespace

std::shared_ptr<AudioMixer> AudioMixer::FromData(const Data& data) {
    data.AllowOnly({"groups"});
    auto mixer = std::make_shared<AudioMixer>();
    mixer->AddGroups(data.Require("groups"), {});
    return mixer;
}

void AudioMixer::AddGroups(const Data& groups, Name parent) {
    for (const auto& [name, group] : groups.Members()) {
        group.AllowOnly({"decibels", "groups"});
        // The empty name is reserved: it is the parent of a top group, and finding nothing for it
        // ends the loop in Gain.
        if (name.IsEmpty() || Find(name)) group.Fail("each group needs a name of its own");
        // Listed before its volume is read, because SetDecibels looks the group up by name.
        Groups.push_back({name, parent});
        if (const Data* decibels = group.Find("decibels")) SetDecibels(name, decibels->Float());
        if (const Data* inner = group.Find("groups")) AddGroups(*inner, name);
    }
}

const AudioMixer::Group* AudioMixer::Find(Name name) const {
    const auto found = std::ranges::find(Groups, name, &Group::GroupName);
    return found == Groups.end() ? nullptr : &*found;
}

void AudioMixer::SetDecibels(Name parameter, float decibels) {
    const auto group = std::ranges::find(Groups, parameter, &Group::GroupName);
    if (group != Groups.end()) group->Decibels = Clamp(decibels, Silence, Loudest);
}

void Encode(JsonWriter& out, const Asset<AudioMixer>& mixer) {
    if (!mixer) return out.Null();
    out.BeginRecord();
    for (const AudioMixer::Group& group : mixer->Groups) {
        out.Key(group.GroupName.Text());
        out.Float(group.Decibels);
    }
    out.EndRecord();
}

float AudioMixer::Decibels(Name parameter) const {
    const Group* group = Find(parameter);
    return group ? group->Decibels : 0;
}

float AudioMixer::Gain(Name name) const {
    float decibels = 0;
    for (const Group* group = Find(name); group; group = Find(group->Parent)) {
        // One silent group silences all below it. Summing alone would not: -80 inside a group at
        // +20 makes -60, still a gain of 0.001.
        if (group->Decibels <= Silence) return 0;
        decibels += group->Decibels;
    }
    // Adding decibels multiplies gains: -6 inside a group at -14 makes -20, a gain of 0.1.
    return std::pow(10.0f, decibels / 20);
}

void UseAudioMixer(Asset<AudioMixer> mixer) { Service<AudioSystem>().Mixer = std::move(mixer); }

} // namespace engine
