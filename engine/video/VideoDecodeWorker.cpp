/*
 * Decodes on a thread of its own and passes pictures to the taking side through a queue. Run waits
 * for room, decodes without holding the lock and appends to ready_; TakeFrameDue hands buffers
 * back through spare_ and wakes it. mutex_ guards everything the two sides share, while the
 * decoder is touched by the thread alone.
 */
#include "engine/video/VideoDecodeWorker.h"

#include <algorithm>

#include "engine/video/VideoDecoder.h"

namespace Engine::Video {

VideoDecodeWorker::VideoDecodeWorker(std::filesystem::path path, int width, int height,
                                     bool looping)
    : thread_([this, path = std::move(path), width, height, looping](std::stop_token stop) {
          Run(stop, path, width, height, looping);
      }) {}

VideoDecodeWorker::~VideoDecodeWorker() {
    thread_.request_stop();
    wake_.notify_all();
}

VideoDecodeWorker::State VideoDecodeWorker::GetState(std::string* error) const {
    std::lock_guard lock(mutex_);
    if (error) *error = error_;
    return state_;
}

bool VideoDecodeWorker::Finished() const {
    std::lock_guard lock(mutex_);
    return ended_ && ready_.empty();
}

// With pictures at 0.00, 0.04 and 0.08 waiting and a time of 0.05, two swaps leave 0.04 in
// `frame`; the caller's old buffer and the 0.00 picture go to spare_.
bool VideoDecodeWorker::TakeFrameDue(double time, VideoFrame& frame) {
    std::unique_lock lock(mutex_);
    bool took = false;
    while (!ready_.empty() && ready_.front().time <= time) {
        std::swap(frame, ready_.front());
        spare_.push_back(std::move(ready_.front()));
        ready_.pop_front();
        took = true;
    }
    lock.unlock();
    if (took) wake_.notify_all();
    return took;
}

void VideoDecodeWorker::Run(std::stop_token stop, std::filesystem::path path, int width, int height,
                            bool looping) {
    VideoDecoder decoder;
    std::string error;
    auto fail = [&] {
        std::lock_guard lock(mutex_);
        state_ = State::Failed;
        error_ = error;
    };
    if (!decoder.Open(path, width, height, &error)) return fail();
    double offset = 0.0;  // added to the times of this run of a looping video
    double runEnd = 0.0;
    bool decodedAny = false;
    for (;;) {
        VideoFrame frame;
        {
            std::unique_lock lock(mutex_);
            // Only this thread adds pictures, so the room found here still holds after the decode.
            // False means a stop came while the queue was full.
            if (!wake_.wait(lock, stop, [&] { return ready_.size() < kAhead; })) return;
            if (!spare_.empty()) {
                frame = std::move(spare_.back());
                spare_.pop_back();
            }
        }
        if (!decoder.Next(frame, &error)) {
            if (!error.empty()) return fail();
            if (!decodedAny) {
                error = "the video holds no picture";
                return fail();
            }
            // A run without length would leave the offset in place and restart at the same times,
            // so it ends even a looping video.
            if (!looping || runEnd <= 0.0) {
                std::lock_guard lock(mutex_);
                ended_ = true;
                return;
            }
            // Two pictures at 0.00 and 0.04, each 0.04 long, give an end of 0.08, so the next
            // run's times are 0.08 and 0.12.
            offset += runEnd;
            runEnd = 0.0;
            if (!decoder.Rewind(&error)) return fail();
            std::lock_guard lock(mutex_);
            spare_.push_back(std::move(frame));
            continue;
        }
        runEnd = std::max(runEnd, frame.time + decoder.FrameDuration());
        frame.time += offset;
        std::lock_guard lock(mutex_);
        ready_.push_back(std::move(frame));
        if (!decodedAny) state_ = State::Ready;
        decodedAny = true;
    }
}

}  // namespace Engine::Video
