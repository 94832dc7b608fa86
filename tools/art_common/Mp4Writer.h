#pragma once
// The media tools' one way of writing a clip: RGB pictures of one size at a
// fixed rate, encoded as MPEG-4 (every picture a key frame, a fixed fine
// quantiser) into an MP4 file. Failures are said on stderr with the tool's
// name; after one, every later call answers false.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

#include <cstdint>
#include <cstdio>
#include <string>

namespace ArtTools {

class Mp4Writer {
public:
    Mp4Writer(std::string tool, const std::string& path, int width, int height, int rate)
        : tool_(std::move(tool)), width_(width), height_(height) {
        ok_ =
            Check(avformat_alloc_output_context2(&format_, nullptr, "mp4", path.c_str()), "output");
        const AVCodec* encoder = ok_ ? avcodec_find_encoder(AV_CODEC_ID_MPEG4) : nullptr;
        if (ok_ && !encoder) {
            std::fprintf(stderr, "%s: no MPEG-4 encoder\n", tool_.c_str());
            ok_ = false;
        }
        if (!ok_) return;
        stream_ = avformat_new_stream(format_, nullptr);
        codec_ = avcodec_alloc_context3(encoder);
        codec_->width = width;
        codec_->height = height;
        codec_->time_base = {1, rate};
        codec_->framerate = {rate, 1};
        codec_->pix_fmt = AV_PIX_FMT_YUV420P;
        codec_->gop_size = 1;
        // Flat colours come back within a few levels.
        codec_->flags |= AV_CODEC_FLAG_QSCALE;
        codec_->global_quality = FF_QP2LAMBDA * 2;
        if (format_->oformat->flags & AVFMT_GLOBALHEADER)
            codec_->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        ok_ = Check(avcodec_open2(codec_, encoder, nullptr), "opening the encoder");
        if (!ok_) return;
        avcodec_parameters_from_context(stream_->codecpar, codec_);
        stream_->time_base = codec_->time_base;
        ok_ = Check(avio_open(&format_->pb, path.c_str(), AVIO_FLAG_WRITE), path.c_str()) &&
              Check(avformat_write_header(format_, nullptr), "writing the header");
        if (!ok_) return;
        toYuv_ = sws_getContext(width, height, AV_PIX_FMT_RGB24, width, height, AV_PIX_FMT_YUV420P,
                                SWS_POINT, nullptr, nullptr, nullptr);
        picture_ = av_frame_alloc();
        picture_->format = codec_->pix_fmt;
        picture_->width = width;
        picture_->height = height;
        ok_ = toYuv_ && Check(av_frame_get_buffer(picture_, 0), "a picture");
    }
    ~Mp4Writer() {
        av_frame_free(&picture_);
        sws_freeContext(toYuv_);
        avcodec_free_context(&codec_);
        if (format_ && format_->pb) avio_closep(&format_->pb);
        avformat_free_context(format_);
    }
    Mp4Writer(const Mp4Writer&) = delete;
    Mp4Writer& operator=(const Mp4Writer&) = delete;

    // One picture: width x height pixels of red, green and blue, row by row.
    bool AddFrame(const std::uint8_t* rgb) {
        if (!ok_ || !(ok_ = Check(av_frame_make_writable(picture_), "a picture"))) return false;
        const std::uint8_t* src[1] = {rgb};
        const int srcStride[1] = {width_ * 3};
        sws_scale(toYuv_, src, srcStride, 0, height_, picture_->data, picture_->linesize);
        picture_->pts = frames_++;
        return ok_ = Encode(picture_);
    }
    // The encoder's last packets and the file's end.
    bool Finish() {
        if (!ok_ || !(ok_ = Encode(nullptr))) return false;
        return ok_ = Check(av_write_trailer(format_), "writing the trailer");
    }

private:
    bool Check(int rc, const char* what) const {
        if (rc >= 0) return true;
        char text[AV_ERROR_MAX_STRING_SIZE] = {};
        av_strerror(rc, text, sizeof text);
        std::fprintf(stderr, "%s: %s: %s\n", tool_.c_str(), what, text);
        return false;
    }
    // Sends one picture (null: the end) and writes every packet that comes out.
    bool Encode(AVFrame* picture) {
        if (!Check(avcodec_send_frame(codec_, picture), "encoding")) return false;
        AVPacket* packet = av_packet_alloc();
        bool ok = packet != nullptr;
        while (ok) {
            const int rc = avcodec_receive_packet(codec_, packet);
            if (rc == AVERROR(EAGAIN) || rc == AVERROR_EOF) break;
            if (!(ok = Check(rc, "encoding"))) break;
            // Each picture stands one tick: without it the file's edit list
            // would end before the last one.
            packet->duration = 1;
            av_packet_rescale_ts(packet, codec_->time_base, stream_->time_base);
            packet->stream_index = stream_->index;
            ok = Check(av_interleaved_write_frame(format_, packet), "writing");
        }
        av_packet_free(&packet);
        return ok;
    }

    std::string tool_;
    int width_, height_;
    bool ok_ = false;
    std::int64_t frames_ = 0;
    AVFormatContext* format_ = nullptr;
    AVStream* stream_ = nullptr;
    AVCodecContext* codec_ = nullptr;
    SwsContext* toYuv_ = nullptr;
    AVFrame* picture_ = nullptr;
};

}  // namespace ArtTools
