#pragma once

#include "engine/canvas/Canvas.h"
#include "engine/data/Resources.h"

namespace engine {

class TheoraFile;
class VideoScreen;

/// A silent Theora film, "resources/<path>.ogv". A broken one is logged, and has no length.
struct VideoClip {
    static std::shared_ptr<VideoClip> FromResource(Resources& resources, std::string_view path);

    std::string Path;
    std::shared_ptr<const TheoraFile> Film; ///< null when broken
    float Length = 0;                       ///< seconds
};

/// Plays a film that covers its rectangle, cropped to keep its shape. Runs on unscaled time, and decodes only what
/// is drawn.
class VideoPlayer : public Graphic {
public:
    Asset<VideoClip> Clip;
    bool Loop = false;
    bool PlayOnStart = true;

    /// Called each time the film reaches its end, looping or not.
    std::function<void()> EndReached;

    /// Starts from the beginning, unless it is playing already.
    void Play();

    /// A stopped or ended player shows nothing.
    void Stop();
    bool IsPlaying() const { return Playing; }

    /// Seconds into the film.
    float Time() const { return static_cast<float>(Elapsed); }

    void OnStarted() override;
    void FrameTick() override;
    void Paint(Painter& painter) override;
    static void Register(ClassTable<VideoPlayer>& table);

private:
    bool Playing = false;
    double Elapsed = 0;
    std::shared_ptr<VideoScreen> Screen;
};

} // namespace engine
