/*
 * Opens four FFmpeg libraries at run time and fills a table of function pointers from them. The
 * file names take the major versions of the headers compiled against, so the structs the decoder
 * reads directly have the layout the opened libraries use. OpenAll opens the libraries, lets
 * BindAll look up the functions and then quiets their logging; Get and IsLoaded only ask the
 * file-scope loader, which is given OpenAll as its work.
 */
#include "engine/video/FfmpegLibrary.h"

#include "engine/core/LoadedOnce.h"
#include "engine/core/SharedLibrary.h"

namespace Engine::Video {
namespace {

// The run-time names of the libraries the headers belong to.
#define RUMMY_FFMPEG_NAME(lib, major) "lib" #lib ".so." AV_STRINGIFY(major)
// The version argument is expanded before it is turned into text, so a header major of 60 gives
// "libavutil.so.60".
constexpr const char* kUtil = RUMMY_FFMPEG_NAME(avutil, LIBAVUTIL_VERSION_MAJOR);
constexpr const char* kCodec = RUMMY_FFMPEG_NAME(avcodec, LIBAVCODEC_VERSION_MAJOR);
constexpr const char* kFormat = RUMMY_FFMPEG_NAME(avformat, LIBAVFORMAT_VERSION_MAJOR);
constexpr const char* kScale = RUMMY_FFMPEG_NAME(swscale, LIBSWSCALE_VERSION_MAJOR);
#undef RUMMY_FFMPEG_NAME

// A bound pointer is only good while the library it came from stays open, so these handles must
// live as long as the table.
struct Libraries {
    SharedLibrary util, codec, format, scale;
};

// Stops at the first function that is missing, leaving the later pointers null, so the table may
// be used only when this returns true. Each name is asked of the library that defines it: the
// packet functions carry the av_ prefix but live in avcodec.
bool BindAll(const Libraries& l, FfmpegLibrary& f, std::string& e) {
    return l.util.Bind(f.strerror, "av_strerror", &e) &&
           l.util.Bind(f.log_set_level, "av_log_set_level", &e) &&
           l.util.Bind(f.dict_set, "av_dict_set", &e) &&
           l.util.Bind(f.dict_free, "av_dict_free", &e) &&
           l.util.Bind(f.frame_alloc, "av_frame_alloc", &e) &&
           l.util.Bind(f.frame_free, "av_frame_free", &e) &&
           l.util.Bind(f.frame_unref, "av_frame_unref", &e) &&
           l.format.Bind(f.format_open_input, "avformat_open_input", &e) &&
           l.format.Bind(f.format_find_stream_info, "avformat_find_stream_info", &e) &&
           l.format.Bind(f.format_close_input, "avformat_close_input", &e) &&
           l.format.Bind(f.find_best_stream, "av_find_best_stream", &e) &&
           l.format.Bind(f.guess_frame_rate, "av_guess_frame_rate", &e) &&
           l.format.Bind(f.read_frame, "av_read_frame", &e) &&
           l.format.Bind(f.seek_frame, "av_seek_frame", &e) &&
           l.codec.Bind(f.packet_alloc, "av_packet_alloc", &e) &&
           l.codec.Bind(f.packet_free, "av_packet_free", &e) &&
           l.codec.Bind(f.packet_unref, "av_packet_unref", &e) &&
           l.codec.Bind(f.codec_alloc_context3, "avcodec_alloc_context3", &e) &&
           l.codec.Bind(f.codec_free_context, "avcodec_free_context", &e) &&
           l.codec.Bind(f.codec_parameters_to_context, "avcodec_parameters_to_context", &e) &&
           l.codec.Bind(f.codec_open2, "avcodec_open2", &e) &&
           l.codec.Bind(f.codec_send_packet, "avcodec_send_packet", &e) &&
           l.codec.Bind(f.codec_receive_frame, "avcodec_receive_frame", &e) &&
           l.codec.Bind(f.codec_flush_buffers, "avcodec_flush_buffers", &e) &&
           l.scale.Bind(f.sws_getCachedContext, "sws_getCachedContext", &e) &&
           l.scale.Bind(f.sws_scale, "sws_scale", &e) &&
           l.scale.Bind(f.sws_freeContext, "sws_freeContext", &e);
}

bool OpenAll(Libraries& l, FfmpegLibrary& f, std::string& e) {
    if (!l.util.Open(kUtil, &e) || !l.codec.Open(kCodec, &e) || !l.format.Open(kFormat, &e) ||
        !l.scale.Open(kScale, &e) || !BindAll(l, f, e))
        return false;
    // The decoders' own diagnostics would go to the terminal; errors are
    // reported through the decoder's results instead.
    f.log_set_level(AV_LOG_QUIET);
    return true;
}

LoadedOnce<FfmpegLibrary, Libraries> ffmpeg("the video libraries", OpenAll);

}  // namespace

const FfmpegLibrary* FfmpegLibrary::Get(std::string& error) {
    return ffmpeg.Get(error);
}

bool FfmpegLibrary::IsLoaded() {
    return ffmpeg.IsLoaded();
}

}  // namespace Engine::Video
