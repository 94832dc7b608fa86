// Writes the test clip: kFrames pictures of kWidth x kHeight at kRate per
// second, MPEG-4 in an MP4 file. Picture i is the flat colour kColours[i]
// under a white band across its top quarter, so a test can tell the
// pictures apart and see which way up they came out.
//
// Usage: test-video OUTPUT.mp4
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <cstdio>
#include <vector>

namespace {

constexpr int kWidth = 96;
constexpr int kHeight = 64;
constexpr int kRate = 10;
constexpr std::uint8_t kColours[][3] = {
    {220, 30, 30}, {30, 200, 40}, {30, 50, 220}, {230, 210, 40}, {40, 200, 210}, {200, 40, 190},
};
constexpr int kFrames = static_cast<int>(sizeof kColours / sizeof kColours[0]);

bool Check(int rc, const char* what) {
    if (rc >= 0) return true;
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(rc, text, sizeof text);
    std::fprintf(stderr, "test-video: %s: %s\n", what, text);
    return false;
}

// Sends one picture (null: the end) and writes every packet that comes out.
bool Encode(AVCodecContext* codec, AVFormatContext* format, AVStream* stream, AVFrame* picture) {
    if (!Check(avcodec_send_frame(codec, picture), "encoding")) return false;
    AVPacket* packet = av_packet_alloc();
    bool ok = packet != nullptr;
    while (ok) {
        const int rc = avcodec_receive_packet(codec, packet);
        if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) break;
        if (!(ok = Check(rc, "encoding"))) break;
        // Each picture stands one tick: without it the file's edit list
        // would end before the last one.
        packet->duration = 1;
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        ok = Check(av_interleaved_write_frame(format, packet), "writing");
    }
    av_packet_free(&packet);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: test-video OUTPUT.mp4\n");
        return 2;
    }
    const char* path = argv[1];
    AVFormatContext* format = nullptr;
    if (!Check(avformat_alloc_output_context2(&format, nullptr, "mp4", path), "output")) return 1;
    const AVCodec* encoder = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
    if (!encoder) {
        std::fprintf(stderr, "test-video: no MPEG-4 encoder\n");
        return 1;
    }
    AVStream* stream = avformat_new_stream(format, nullptr);
    AVCodecContext* codec = avcodec_alloc_context3(encoder);
    codec->width = kWidth;
    codec->height = kHeight;
    codec->time_base = {1, kRate};
    codec->framerate = {kRate, 1};
    codec->pix_fmt = AV_PIX_FMT_YUV420P;
    codec->gop_size = 1;
    // A fixed fine quantiser: flat colours come back within a few levels.
    codec->flags |= AV_CODEC_FLAG_QSCALE;
    codec->global_quality = FF_QP2LAMBDA * 2;
    if (format->oformat->flags & AVFMT_GLOBALHEADER) codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (!Check(avcodec_open2(codec, encoder, nullptr), "opening the encoder")) return 1;
    avcodec_parameters_from_context(stream->codecpar, codec);
    stream->time_base = codec->time_base;
    if (!Check(avio_open(&format->pb, path, AVIO_FLAG_WRITE), path)) return 1;
    if (!Check(avformat_write_header(format, nullptr), "writing the header")) return 1;

    SwsContext* toYuv = sws_getContext(kWidth, kHeight, AV_PIX_FMT_RGB24, kWidth, kHeight,
                                       AV_PIX_FMT_YUV420P, SWS_POINT, nullptr, nullptr, nullptr);
    AVFrame* picture = av_frame_alloc();
    picture->format = codec->pix_fmt;
    picture->width = kWidth;
    picture->height = kHeight;
    if (!toYuv || !Check(av_frame_get_buffer(picture, 0), "a picture")) return 1;
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(kWidth * kHeight * 3));
    for (int i = 0; i < kFrames; ++i) {
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                std::uint8_t* p = &rgb[static_cast<std::size_t>((y * kWidth + x) * 3)];
                for (int c = 0; c < 3; ++c) p[c] = y < kHeight / 4 ? 255 : kColours[i][c];
            }
        if (!Check(av_frame_make_writable(picture), "a picture")) return 1;
        const std::uint8_t* src[1] = {rgb.data()};
        const int srcStride[1] = {kWidth * 3};
        sws_scale(toYuv, src, srcStride, 0, kHeight, picture->data, picture->linesize);
        picture->pts = i;
        if (!Encode(codec, format, stream, picture)) return 1;
    }
    if (!Encode(codec, format, stream, nullptr)) return 1;
    if (!Check(av_write_trailer(format), "writing the trailer")) return 1;
    av_frame_free(&picture);
    sws_freeContext(toYuv);
    avcodec_free_context(&codec);
    avio_closep(&format->pb);
    avformat_free_context(format);
    return 0;
}
