#pragma once

#include <filesystem>
#include <theora/theoradec.h>
#include <vector>

namespace engine {

/// The Theora stream of an Ogg file, in memory and still compressed.
class TheoraFile {
public:
    /// Throws an `Error` that says what is wrong with the file.
    explicit TheoraFile(const std::filesystem::path& file);

    const th_info& Format() const { return Headers.Info; }
    const th_setup_info* Setup() const { return Headers.Setup; }
    int FrameCount() const { return static_cast<int>(Frames.size()); }
    double FramesPerSecond() const;

    ogg_packet Packet(int frame) const;

    /// The last frame, up to this one, that can be decoded without those before it.
    int KeyFrameFor(int frame) const;

private:
    struct StreamHeaders {
        StreamHeaders();
        ~StreamHeaders();
        StreamHeaders(const StreamHeaders&) = delete;
        StreamHeaders& operator=(const StreamHeaders&) = delete;

        th_info Info;
        th_comment Comment;
        th_setup_info* Setup = nullptr;
    };

    void Take(ogg_packet& packet);

    StreamHeaders Headers;
    std::vector<std::vector<unsigned char>> Frames;
};

} // namespace engine
