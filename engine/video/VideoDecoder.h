#pragma once
// Reads the first video stream of a local file with FFmpeg's libraries and
// hands out its pictures one by one, converted to RGBA8 at a chosen size.
// Only the file protocol is allowed, so a path can never make it reach the
// network. One thread uses a decoder at a time.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/video/VideoFrame.h"

namespace Engine::Video {

class VideoDecoder {
public:
    // Videos wider or taller than this are refused, as images are.
    static constexpr int kMaxSize = 8192;

    VideoDecoder();
    ~VideoDecoder();
    VideoDecoder(const VideoDecoder&) = delete;
    VideoDecoder& operator=(const VideoDecoder&) = delete;

    // Opens the file; the pictures come out `width` x `height` (0 or less:
    // the video's own size). False with a reason when the file is missing or
    // holds no video that can be decoded.
    bool Open(const std::filesystem::path& path, int width, int height, std::string* error);
    bool IsOpen() const;
    // The video's own size.
    int SourceWidth() const;
    int SourceHeight() const;
    // Seconds one picture stands when the file gives no timing.
    double FrameDuration() const;

    // Decodes the next picture into `frame`, reusing its pixel buffer. False
    // at the end of the stream, or with *error set when decoding failed.
    bool Next(VideoFrame& frame, std::string* error);
    // Back to the first picture.
    bool Rewind(std::string* error);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace Engine::Video
