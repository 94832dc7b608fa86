/*
 * Plays a video by polling a VideoDecodeWorker from the world's frames and copying each picture
 * that falls due into the target texture. Prepare creates the worker, OnFrame waits for it to be
 * ready and then moves time_ forward, and Stop destroys it and clears the flags. Errors, disabling
 * and destruction all end in Stop, so a player without a worker is back at its start state.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/render/Texture.h"
#include "engine/video/VideoDecodeWorker.h"
#include "foundations/logging/KVTLogger.h"

namespace Engine::Video {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::DescribeFields(FieldTable<VideoPlayer>& t) {
    t.Field("url", &VideoPlayer::url_).Field("isLooping", &VideoPlayer::looping_);
}

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    // Prepare returns early while a worker exists, so the old one has to go before the new url can
    // be opened.
    Stop();
    url_ = std::move(url);
}

void VideoPlayer::Prepare() {
    if (worker_) return;
    std::filesystem::path path(url_);
    // An empty url stays empty here; joined to the root it would name the resources folder itself.
    if (!url_.empty() && path.is_relative()) path = GetWorld().GetResources().Root() / path;
    const int width = target_ ? target_->Width() : 0;
    const int height = target_ ? target_->Height() : 0;
    prepared_ = false;
    time_ = 0.0;
    worker_ = std::make_unique<VideoDecodeWorker>(std::move(path), width, height, looping_);
}

void VideoPlayer::Play() {
    if (playing_) return;
    // The wish to play is kept in a flag that OnFrame turns into playing_ once the worker is
    // ready. If the worker is already opening, Prepare does nothing and the flag alone is enough.
    if (!prepared_) {
        playWhenPrepared_ = true;
        Prepare();
        return;
    }
    playing_ = true;
}

void VideoPlayer::Stop() {
    worker_.reset();
    prepared_ = playing_ = playWhenPrepared_ = false;
    time_ = 0.0;
}

void VideoPlayer::AddPrepareCompletedListener(Listener listener) {
    if (listener) preparedListeners_.push_back(std::move(listener));
}

void VideoPlayer::AddErrorListener(ErrorListener listener) {
    if (listener) errorListeners_.push_back(std::move(listener));
}

void VideoPlayer::OnFrame() {
    if (!worker_) return;
    if (!prepared_) {
        std::string reason;
        switch (worker_->GetState(&reason)) {
            case VideoDecodeWorker::State::Opening:
                return;
            case VideoDecodeWorker::State::Failed:
                Fail(reason);
                return;
            case VideoDecodeWorker::State::Ready:
                break;
        }
        prepared_ = true;
        Show();  // the first picture
        if (playWhenPrepared_) playing_ = true, playWhenPrepared_ = false;
        // A listener may add listeners or stop the player.
        const auto listeners = preparedListeners_;
        for (const auto& l : listeners) l(*this);
        // The frame that shows the first picture adds no time, so playback counts from 0 on the
        // next frame.
        return;
    }
    if (!playing_) return;
    std::string reason;
    if (worker_->GetState(&reason) == VideoDecodeWorker::State::Failed) return Fail(reason);
    time_ += GetWorld().Clock().RealStep();
    Show();
    // Checked after Show, so the last picture reaches the texture before playing ends.
    if (worker_->Finished()) playing_ = false;
}

void VideoPlayer::Show() {
    if (!worker_->TakeFrameDue(time_, frame_) || !target_) return;
    // The copy below needs as many texture pixels as frame pixels. A texture of another size set
    // after Prepare is left alone.
    if (frame_.width != target_->Width() || frame_.height != target_->Height()) return;
    std::copy(frame_.pixels.begin(), frame_.pixels.end(), target_->Pixels().begin());
    target_->Apply();
}

void VideoPlayer::Fail(const std::string& reason) {
    // Stopping first lets an error listener call Play or SetUrl without its new worker being
    // thrown away afterwards.
    Stop();
    KVT::Common::KVTLogger::LogError("Video: cannot play " + url_ + ": " + reason);
    const auto listeners = errorListeners_;
    for (const auto& l : listeners) l(*this, reason);
}

void VideoPlayer::OnDisabled() {
    Stop();
}

void VideoPlayer::OnDestroyed() {
    Stop();
}

void RegisterVideoTypes(World& world) {
    world.Registry().Register<VideoPlayer>("VideoPlayer");
}

}  // namespace Engine::Video
