#pragma once
// Plays a video file into a texture: Prepare opens it and decodes ahead on
// a worker thread; once the first picture is ready the prepare-completed
// listeners run (on the main thread, in a frame) and the texture shows that
// picture; Play shows each later picture as the frame time reaches it.
// Play before the video is prepared prepares it and plays once ready. A
// file that is missing or cannot be decoded is logged and reported to the
// error listeners; the texture keeps what it had. Disabling the player or
// its object stops it.
//
// Data fields: "url" (a file path; a relative one is read from the
// resources folder), "isLooping".
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldTable.h"
#include "engine/video/VideoFrame.h"

namespace Engine {
class Texture;
class World;
}  // namespace Engine

namespace Engine::Video {

class VideoDecodeWorker;

class VideoPlayer : public Component {
public:
    using Listener = std::function<void(VideoPlayer&)>;
    using ErrorListener = std::function<void(VideoPlayer&, const std::string& reason)>;

    VideoPlayer();
    ~VideoPlayer() override;
    static void DescribeFields(FieldTable<VideoPlayer>& t);

    const std::string& Url() const { return url_; }
    // A new file: a prepared or playing video stops.
    void SetUrl(std::string url);
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }
    // The texture the pictures are drawn into, at its size; set it before
    // Prepare.
    const std::shared_ptr<Texture>& TargetTexture() const { return target_; }
    void SetTargetTexture(std::shared_ptr<Texture> target) { target_ = std::move(target); }

    void Prepare();
    bool IsPrepared() const { return prepared_; }
    void Play();
    bool IsPlaying() const { return playing_; }
    // Stops playing and lets the video go: the next Prepare or Play starts
    // from the beginning.
    void Stop();
    // Seconds played.
    double Time() const { return time_; }

    void AddPrepareCompletedListener(Listener listener);
    void AddErrorListener(ErrorListener listener);

protected:
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

private:
    void Show();
    void Fail(const std::string& reason);

    std::string url_;
    bool looping_ = false;
    std::shared_ptr<Texture> target_;
    std::unique_ptr<VideoDecodeWorker> worker_;
    VideoFrame frame_;
    bool prepared_ = false;
    bool playing_ = false;
    bool playWhenPrepared_ = false;
    double time_ = 0.0;
    std::vector<Listener> preparedListeners_;
    std::vector<ErrorListener> errorListeners_;
};

// Registers VideoPlayer under its name for scene and template data.
void RegisterVideoTypes(World& world);

}  // namespace Engine::Video
