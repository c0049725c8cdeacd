/*
 * Decodes the video stream of an MP4 file into frames that own their pixels, with FFmpeg functions
 * looked up at run time. NextFrame asks the codec for a frame and, as long as there is none, feeds
 * it packets or rewinds the file, so the video repeats without end. Each failure is thrown as a
 * runtime error with a short reason.
 */
#include "engine/video/video_decoder.h"

#include <stdexcept>

#include <SDL_loadso.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

// FFmpeg brings over a hundred libraries with it, so it is loaded only when a video plays.
#define FFMPEG(function) (reinterpret_cast<decltype(&(function))>(FindFunction(#function)))

namespace engine {
namespace {

void* FindFunction(const char* name) {
    // Loaded once per process, and a failed load is not tried again. The major version must match
    // the headers, as the code reads FFmpeg's structs directly. Functions of the libraries that
    // libavformat depends on are found through the same handle.
    static void* const library = SDL_LoadObject("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR));
    void* function = library ? SDL_LoadFunction(library, name) : nullptr;
    if (!function) throw std::runtime_error("libavformat is not installed");
    return function;
}

void Require(bool condition, const char* fault) {
    if (!condition) throw std::runtime_error(fault);
}

}  // namespace

struct VideoDecoder::State {
    ~State() {
        // Without an open file nothing else was allocated, and FFmpeg may not be there at all. A
        // lookup would then throw out of the destructor and end the program.
        if (!file) return;
        FFMPEG(av_frame_free)(&frame);
        FFMPEG(av_packet_free)(&packet);
        FFMPEG(avcodec_free_context)(&codec);
        FFMPEG(avformat_close_input)(&file);
    }

    AVFormatContext* file = nullptr;
    AVCodecContext* codec = nullptr;
    AVPacket* packet = nullptr;
    AVFrame* frame = nullptr;
    int stream = 0;
    std::int64_t framesRead = 0;
    std::int64_t framesAtRestart = 0;
};

VideoDecoder::VideoDecoder(const std::filesystem::path& file) : state_(std::make_unique<State>()) {
    Require(std::filesystem::is_regular_file(file), "there is no such file");
    State& state = *state_;
    FFMPEG(av_log_set_level)(AV_LOG_QUIET);
    // The prefix names the protocol, so a colon in the path is not read as one.
    const std::string address = "file:" + file.string();
    Require(
        FFMPEG(avformat_open_input)(&state.file, address.c_str(), FFMPEG(av_find_input_format)("mp4"), nullptr) == 0,
        "it is not an MP4 file");

    const AVCodec* codec = nullptr;
    state.stream = FFMPEG(av_find_best_stream)(state.file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    Require(state.stream >= 0, "it holds no video");
    state.codec = FFMPEG(avcodec_alloc_context3)(codec);
    state.packet = FFMPEG(av_packet_alloc)();
    state.frame = FFMPEG(av_frame_alloc)();
    Require(state.codec && state.packet && state.frame &&
                FFMPEG(avcodec_parameters_to_context)(state.codec, state.file->streams[state.stream]->codecpar) >= 0 &&
                FFMPEG(avcodec_open2)(state.codec, codec, nullptr) == 0,
            "its codec cannot be opened");
}

VideoDecoder::~VideoDecoder() = default;

VideoFrame VideoDecoder::NextFrame() {
    State& state = *state_;
    // A packet need not yield a frame, so this repeats until one comes. EAGAIN asks for more
    // input; AVERROR_EOF says that the codec is drained.
    while (const int result = FFMPEG(avcodec_receive_frame)(state.codec, state.frame)) {
        Require(result == AVERROR(EAGAIN) || result == AVERROR_EOF, "a frame is damaged");
        result == AVERROR_EOF ? Restart() : Feed();
    }
    const AVFrame& source = *state.frame;
    Require(source.format == AV_PIX_FMT_YUV420P, "its pixels are not yuv420p");

    const AVRational rate = state.file->streams[state.stream]->avg_frame_rate;
    // A file that gives no frame rate is taken to run at 30 per second; a rate of 25 gives 0.04
    // seconds.
    VideoFrame frame{source.width, source.height, state.framesRead++, rate.num > 0 ? 1 / av_q2d(rate) : 1. / 30};
    for (int plane = 0; plane < 3; ++plane) {
        // The colour planes have half the rows, rounded up: 5 rows of Y go with 3 of U and V.
        const std::ptrdiff_t rows = plane == 0 ? source.height : (source.height + 1) / 2;
        // The bytes are copied, row padding included, because the codec reuses the frame on the
        // next call.
        frame.planes[plane] = {{source.data[plane], source.data[plane] + rows * source.linesize[plane]},
                               source.linesize[plane]};
    }
    return frame;
}

void VideoDecoder::Feed() {
    State& state = *state_;
    const bool atEnd = FFMPEG(av_read_frame)(state.file, state.packet) < 0;
    const bool wanted = atEnd || state.packet->stream_index == state.stream;
    // A null packet at the end of the file makes the codec hand out the frames it still holds
    // back. Packets of other streams are skipped.
    const int result = wanted ? FFMPEG(avcodec_send_packet)(state.codec, atEnd ? nullptr : state.packet) : 0;
    FFMPEG(av_packet_unref)(state.packet);
    Require(result == 0, "a packet is damaged");
}

void VideoDecoder::Restart() {
    State& state = *state_;
    // A round that gave no frame would otherwise repeat forever.
    Require(state.framesRead > state.framesAtRestart, "it has no frames");
    state.framesAtRestart = state.framesRead;
    Require(FFMPEG(av_seek_frame)(state.file, state.stream, 0, AVSEEK_FLAG_BACKWARD) >= 0, "it cannot be rewound");
    // The drained codec takes new packets only after a flush.
    FFMPEG(avcodec_flush_buffers)(state.codec);
}

}  // namespace engine
