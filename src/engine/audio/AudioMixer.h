#pragma once

#include "engine/data/Resources.h"

namespace engine {

/// A tree of groups, each with a volume that is exposed as a parameter of the group's name.
class AudioMixer {
public:
    /// Decibels at or below which a group is silent.
    static constexpr float Silence = -80;

    static constexpr std::string_view Extension = ".mixer.json";
    static std::shared_ptr<AudioMixer> FromData(const Data& data);

    /// An unknown parameter is ignored.
    void SetDecibels(Name parameter, float decibels);
    float Decibels(Name parameter) const;

    /// The factor on a sound of that group, through all the groups above it; 1 for an unknown group.
    float Gain(Name group) const;

    /// For a trace: each group's decibels, by its name.
    friend void Encode(JsonWriter& out, const Asset<AudioMixer>& mixer);

private:
    struct Group {
        Name GroupName;
        Name Parent;
        float Decibels = 0;
    };

    void AddGroups(const Data& groups, Name parent);
    const Group* Find(Name name) const;

    std::vector<Group> Groups;
};

/// Sends every source of the current world through this mixer, by its `Group`. None leaves them unrouted.
void UseAudioMixer(Asset<AudioMixer> mixer);

} // namespace engine
