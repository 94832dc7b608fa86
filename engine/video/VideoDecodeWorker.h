#pragma once
// The thread behind VideoPlayer: opens a file and decodes a few pictures
// ahead into a small ring of reused buffers, which the main thread takes as
// their times come. A looping video starts again at its end, its times going
// on from where the last run ended. Private to engine/video.
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/video/VideoFrame.h"

namespace Engine::Video {

class VideoDecodeWorker {
public:
    enum class State { Opening, Ready, Failed };

    VideoDecodeWorker(std::filesystem::path path, int width, int height, bool looping);
    // Stops and joins the thread.
    ~VideoDecodeWorker();
    VideoDecodeWorker(const VideoDecodeWorker&) = delete;
    VideoDecodeWorker& operator=(const VideoDecodeWorker&) = delete;

    // Ready once the file is open and its first picture decoded; Failed with
    // the reason when the file cannot be opened or decoded.
    State GetState(std::string* error = nullptr) const;
    // Swaps the latest picture due at `time` into `frame` (the older due ones
    // are skipped); false when none is due yet.
    bool TakeFrameDue(double time, VideoFrame& frame);
    // A video that does not loop has ended and every picture was taken.
    bool Finished() const;

private:
    void Run(std::stop_token stop, std::filesystem::path path, int width, int height, bool looping);

    static constexpr std::size_t kAhead = 3;
    mutable std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<VideoFrame> ready_;
    std::vector<VideoFrame> spare_;
    State state_ = State::Opening;
    std::string error_;
    bool ended_ = false;
    std::jthread thread_;  // last: it stops before the members it uses go
};

}  // namespace Engine::Video
