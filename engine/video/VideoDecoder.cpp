/*
 * Opens a local video file and turns its pictures one at a time into RGBA frames of a fixed size,
 * with times in seconds counted from the stream's start. Open builds a State and stores it only
 * when every step has succeeded, so state_ is either null or complete. Next draws a picture from
 * Receive, converts it and gives it a time; Rewind puts the same State back at the start for
 * another pass.
 */
#include "engine/video/VideoDecoder.h"

#include <algorithm>

#include "engine/video/FfmpegLibrary.h"

namespace Engine::Video {

namespace {

std::string Describe(const FfmpegLibrary& ff, int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    ff.strerror(code, text, sizeof text);
    return text;
}

bool Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return false;
}

}  // namespace

struct VideoDecoder::State {
    explicit State(const FfmpegLibrary& library) : ff(library) {}
    const FfmpegLibrary& ff;
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    SwsContext* scaler = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* picture = nullptr;
    int stream = -1;
    int width = 0, height = 0;  // of the pictures handed out
    double timeBase = 0.0;
    double startTime = 0.0;
    std::int64_t startStamp = 0;
    double frameDuration = 1.0 / 25.0;
    double nextTime = 0.0;  // for pictures without a timestamp
    bool draining = false;

    // The free functions accept null, so a State that Open gave up on halfway is released here as
    // well.
    ~State() {
        ff.sws_freeContext(scaler);
        ff.frame_free(&picture);
        ff.packet_free(&packet);
        ff.codec_free_context(&codec);
        ff.format_close_input(&format);
    }

    // The decoder's next picture into `picture`: 1 got one, 0 end, < 0 error.
    int Receive() {
        for (;;) {
            const int got = ff.codec_receive_frame(codec, picture);
            if (got == 0) return 1;
            if (got == AVERROR_EOF) return 0;
            if (got != AVERROR(EAGAIN)) return got;
            if (draining) return 0;
            const int read = ff.read_frame(format, packet);
            if (read == AVERROR_EOF) {
                draining = true;
                // The null packet tells the codec that input is over, so the pictures it still
                // holds back come out before the end is reported.
                ff.codec_send_packet(codec, nullptr);
                continue;
            }
            if (read < 0) return read;
            int sent = 0;
            if (packet->stream_index == stream) sent = ff.codec_send_packet(codec, packet);
            // Released before `sent` is looked at, so an error does not leak the packet's data.
            ff.packet_unref(packet);
            if (sent < 0 && sent != AVERROR(EAGAIN)) return sent;
        }
    }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::IsOpen() const {
    return state_ != nullptr;
}
int VideoDecoder::SourceWidth() const {
    return state_ ? state_->codec->width : 0;
}
int VideoDecoder::SourceHeight() const {
    return state_ ? state_->codec->height : 0;
}
double VideoDecoder::FrameDuration() const {
    return state_ ? state_->frameDuration : 0.0;
}

bool VideoDecoder::Open(const std::filesystem::path& path, int width, int height,
                        std::string* error) {
    state_.reset();
    if (path.empty()) return Fail(error, "no file named");
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return Fail(error, "no such file");
    std::string loadError;
    const FfmpegLibrary* library = FfmpegLibrary::Get(loadError);
    if (!library) return Fail(error, loadError);
    const FfmpegLibrary& ff = *library;

    auto s = std::make_unique<State>(ff);
    AVDictionary* options = nullptr;
    // A file that refers to further inputs can then open them through the file protocol only.
    ff.dict_set(&options, "protocol_whitelist", "file", 0);
    // The prefix keeps a colon in the path from being read as the end of a protocol name.
    const std::string url = "file:" + path.string();
    int rc = ff.format_open_input(&s->format, url.c_str(), nullptr, &options);
    ff.dict_free(&options);
    if (rc < 0) return Fail(error, Describe(ff, rc));
    if ((rc = ff.format_find_stream_info(s->format, nullptr)) < 0)
        return Fail(error, Describe(ff, rc));
    const AVCodec* decoder = nullptr;
    s->stream = ff.find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (s->stream < 0 || !decoder) return Fail(error, "no video stream that can be decoded");
    AVStream* stream = s->format->streams[s->stream];
    s->codec = ff.codec_alloc_context3(decoder);
    if (!s->codec) return Fail(error, "out of memory");
    if ((rc = ff.codec_parameters_to_context(s->codec, stream->codecpar)) < 0)
        return Fail(error, Describe(ff, rc));
    if ((rc = ff.codec_open2(s->codec, decoder, nullptr)) < 0) return Fail(error, Describe(ff, rc));
    if (s->codec->width <= 0 || s->codec->height <= 0 || s->codec->width > kMaxSize ||
        s->codec->height > kMaxSize)
        return Fail(error, "the video's size is out of range");
    // Each side falls back on its own: 320 by 0 for a 640 by 480 video gives 320 by 480, not 320
    // by 240.
    s->width = width > 0 ? std::min(width, kMaxSize) : s->codec->width;
    s->height = height > 0 ? std::min(height, kMaxSize) : s->codec->height;
    s->timeBase = av_q2d(stream->time_base);
    s->startStamp = stream->start_time != AV_NOPTS_VALUE ? stream->start_time : 0;
    // With a time base of 1/90000 a start stamp of 126000 is 1.4 seconds; the stamp itself is kept
    // for Rewind, which seeks in stream units.
    s->startTime = static_cast<double>(s->startStamp) * s->timeBase;
    const AVRational rate = ff.guess_frame_rate(s->format, stream, nullptr);
    if (rate.num > 0 && rate.den > 0) s->frameDuration = av_q2d(av_inv_q(rate));
    s->packet = ff.packet_alloc();
    s->picture = ff.frame_alloc();
    if (!s->packet || !s->picture) return Fail(error, "out of memory");
    state_ = std::move(s);
    return true;
}

// False without a text in `error` is the plain end. `error` is left untouched then, so the caller
// must pass it in empty to tell the end from a failure.
bool VideoDecoder::Next(VideoFrame& frame, std::string* error) {
    if (!state_) return Fail(error, "not open");
    State& s = *state_;
    const int got = s.Receive();
    if (got == 0) return false;
    if (got < 0) return Fail(error, Describe(s.ff, got));
    AVFrame* p = s.picture;
    // Gives back the same context while sizes and format stay the same and replaces it when they
    // change, so the result must be stored each time.
    s.scaler = s.ff.sws_getCachedContext(s.scaler, p->width, p->height,
                                         static_cast<AVPixelFormat>(p->format), s.width, s.height,
                                         AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
        s.ff.frame_unref(p);
        return Fail(error, "the picture format cannot be converted");
    }
    frame.width = s.width;
    frame.height = s.height;
    frame.pixels.resize(static_cast<std::size_t>(s.width) * static_cast<std::size_t>(s.height));
    std::uint8_t* planes[4] = {reinterpret_cast<std::uint8_t*>(frame.pixels.data()), nullptr,
                               nullptr, nullptr};
    int strides[4] = {s.width * 4, 0, 0, 0};
    s.ff.sws_scale(s.scaler, p->data, p->linesize, 0, p->height, planes, strides);
    const std::int64_t stamp = p->best_effort_timestamp;
    // Stamp 129600 at 1/90000 less a start of 1.4 seconds gives 0.04; a picture without a stamp
    // follows the one before it by one frame duration.
    frame.time = stamp != AV_NOPTS_VALUE ? static_cast<double>(stamp) * s.timeBase - s.startTime
                                         : s.nextTime;
    s.nextTime = frame.time + s.frameDuration;
    s.ff.frame_unref(p);
    return true;
}

bool VideoDecoder::Rewind(std::string* error) {
    if (!state_) return Fail(error, "not open");
    State& s = *state_;
    const int rc = s.ff.seek_frame(s.format, s.stream, s.startStamp, AVSEEK_FLAG_BACKWARD);
    if (rc < 0) return Fail(error, Describe(s.ff, rc));
    // Drops pictures from before the seek and lets a codec that has reached its end take packets
    // again.
    s.ff.codec_flush_buffers(s.codec);
    // Left true, this would make Receive report the end as soon as the codec asks for input.
    s.draining = false;
    s.nextTime = 0.0;
    return true;
}

}  // namespace Engine::Video
