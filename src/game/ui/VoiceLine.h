#pragma once

#include "engine/audio/AudioClip.h"
#include "game/core/options/Settings.h"

namespace game {

/// A spoken line in the language of the options; none when it has not been recorded.
inline Asset<AudioClip> LoadVoiceLine(std::string_view name) {
    return Load<AudioClip>(Format("Win32-Xenon/sound/voice/{}/{}", Settings::Instance()->AudioLanguage(), name));
}

} // namespace game
