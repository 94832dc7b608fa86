#pragma once
// FFmpeg's libraries, opened the first time a video is opened: only message
// boxes with an animated picture play video, so most runs never map these
// libraries and the hundred codec libraries they pull in. Any thread.
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

namespace Engine::Video {

struct FfmpegLibrary {
    decltype(&::av_strerror) strerror = nullptr;
    decltype(&::av_log_set_level) log_set_level = nullptr;
    decltype(&::av_dict_set) dict_set = nullptr;
    decltype(&::av_dict_free) dict_free = nullptr;
    decltype(&::av_frame_alloc) frame_alloc = nullptr;
    decltype(&::av_frame_free) frame_free = nullptr;
    decltype(&::av_frame_unref) frame_unref = nullptr;
    decltype(&::avformat_open_input) format_open_input = nullptr;
    decltype(&::avformat_find_stream_info) format_find_stream_info = nullptr;
    decltype(&::avformat_close_input) format_close_input = nullptr;
    decltype(&::av_find_best_stream) find_best_stream = nullptr;
    decltype(&::av_guess_frame_rate) guess_frame_rate = nullptr;
    decltype(&::av_read_frame) read_frame = nullptr;
    decltype(&::av_seek_frame) seek_frame = nullptr;
    decltype(&::av_packet_alloc) packet_alloc = nullptr;
    decltype(&::av_packet_free) packet_free = nullptr;
    decltype(&::av_packet_unref) packet_unref = nullptr;
    decltype(&::avcodec_alloc_context3) codec_alloc_context3 = nullptr;
    decltype(&::avcodec_free_context) codec_free_context = nullptr;
    decltype(&::avcodec_parameters_to_context) codec_parameters_to_context = nullptr;
    decltype(&::avcodec_open2) codec_open2 = nullptr;
    decltype(&::avcodec_send_packet) codec_send_packet = nullptr;
    decltype(&::avcodec_receive_frame) codec_receive_frame = nullptr;
    decltype(&::avcodec_flush_buffers) codec_flush_buffers = nullptr;
    decltype(&::sws_getCachedContext) sws_getCachedContext = nullptr;
    decltype(&::sws_scale) sws_scale = nullptr;
    decltype(&::sws_freeContext) sws_freeContext = nullptr;

    // The libraries with every function bound, opened on the first call and
    // kept for the process; null with the reason in `error` when one cannot
    // be opened or lacks a function.
    static const FfmpegLibrary* Get(std::string& error);
    // Whether an earlier Get opened them (for checks that they stay unopened).
    static bool IsLoaded();
};

}  // namespace Engine::Video
