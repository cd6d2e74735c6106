// The video module: FFmpeg behind the small C interface of video_module_api.h. Only MP4 files
// are opened, and only as local files, so that a clip cannot make the decoder read anything else.

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/media/video_module/video_module_api.h"

namespace {

// Larger pictures are refused rather than decoded into memory that a phone does not have.
constexpr int kMaxSide = 4096;
// Sound beyond this is left out, for the same reason.
constexpr double kMaxAudioSeconds = 300.0;
constexpr int kAudioRate = 44100;
constexpr int kAudioChannels = 2;
// What the letterbox around a scaled frame is filled with.
constexpr std::array<uint8_t, 4> kOpaqueBlack{0, 0, 0, 0xff};

struct FormatCloser {
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
struct CodecCloser {
  void operator()(AVCodecContext* context) const { avcodec_free_context(&context); }
};
struct FrameCloser {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
struct PacketCloser {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct ScaleCloser {
  void operator()(SwsContext* context) const { sws_freeContext(context); }
};
struct ResampleCloser {
  void operator()(SwrContext* context) const { swr_free(&context); }
};

using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Frame = std::unique_ptr<AVFrame, FrameCloser>;
using Packet = std::unique_ptr<AVPacket, PacketCloser>;
using Resampler = std::unique_ptr<SwrContext, ResampleCloser>;

// Thrown while a video is being opened and turned into the caller's error text by
// plinkora_video_open. It is no std::exception, so it needs a catch of its own.
struct Failure {
  std::string reason;
};

// Lowest byte first, as WAV wants: 44100 is 0xAC44, so four bytes of it are 44 AC 00 00.
void AppendLe(std::vector<uint8_t>& bytes, uint32_t value, int size) {
  for (int index = 0; index < size; ++index)
    bytes.push_back(static_cast<uint8_t>(value >> (8 * index)));
}

void AppendTag(std::vector<uint8_t>& bytes, const char* tag) {
  bytes.insert(bytes.end(), tag, tag + 4);
}

// The 44 bytes before the samples. The RIFF size leaves out its own tag and size field, so it is
// 44 - 8 = 36 plus the data; the format number 1 marks plain PCM, and the byte rate is 44100 * 2 *
// 2 = 176400.
std::vector<uint8_t> WavHeader(size_t dataSize) {
  std::vector<uint8_t> wav;
  AppendTag(wav, "RIFF");
  AppendLe(wav, static_cast<uint32_t>(36 + dataSize), 4);
  AppendTag(wav, "WAVE");
  AppendTag(wav, "fmt ");
  AppendLe(wav, 16, 4);
  AppendLe(wav, 1, 2);
  AppendLe(wav, kAudioChannels, 2);
  AppendLe(wav, kAudioRate, 4);
  AppendLe(wav, kAudioRate * kAudioChannels * 2, 4);
  AppendLe(wav, kAudioChannels * 2, 2);
  AppendLe(wav, 16, 2);
  AppendTag(wav, "data");
  AppendLe(wav, static_cast<uint32_t>(dataSize), 4);
  return wav;
}

Codec OpenDecoder(const AVStream& stream) {
  const AVCodec* decoder = avcodec_find_decoder(stream.codecpar->codec_id);
  if (!decoder) throw Failure{"no decoder for the stream"};
  Codec codec(avcodec_alloc_context3(decoder));
  if (!codec || avcodec_parameters_to_context(codec.get(), stream.codecpar) < 0 ||
      avcodec_open2(codec.get(), decoder, nullptr) < 0) {
    throw Failure{"the decoder does not open"};
  }
  return codec;
}

Format OpenMp4(const char* path) {
  AVDictionary* options = nullptr;
  // Local files only, and none of the references to other files that the format allows.
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  av_dict_set(&options, "enable_drefs", "0", 0);
  av_dict_set(&options, "use_absolute_path", "0", 0);
  AVFormatContext* raw = nullptr;
  // Naming the demuxer keeps FFmpeg from probing for another format. A failed open frees the
  // context itself, so `raw` needs no cleanup, but the options left over are ours to free in both
  // cases, hence before the throw.
  const int opened = avformat_open_input(&raw, path, av_find_input_format("mp4"), &options);
  av_dict_free(&options);
  if (opened < 0) throw Failure{"not an MP4 file"};
  Format format(raw);
  if (avformat_find_stream_info(format.get(), nullptr) < 0) throw Failure{"no streams"};
  return format;
}

// Converts the track to stereo 16-bit samples at kAudioRate; null where it cannot.
Resampler OpenResampler(AVCodecContext& codec) {
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  SwrContext* raw = nullptr;
  if (swr_alloc_set_opts2(&raw, &stereo, AV_SAMPLE_FMT_S16, kAudioRate, &codec.ch_layout,
                          codec.sample_fmt, codec.sample_rate, 0, nullptr) < 0 ||
      swr_init(raw) < 0) {
    swr_free(&raw);
    return nullptr;
  }
  return Resampler(raw);
}

// Appends the samples that the decoder has ready, converted, while `pcm` is under `limit` bytes.
void DrainAudio(AVCodecContext& codec, AVFrame& frame, SwrContext& resampler,
                std::vector<uint8_t>& pcm, size_t limit) {
  // The limit is tested before a frame is added, so `pcm` can end up past it by part of one
  // frame's output. A frame received once the limit is reached is dropped.
  while (avcodec_receive_frame(&codec, &frame) == 0 && pcm.size() < limit) {
    const int room = swr_get_out_samples(&resampler, frame.nb_samples);
    if (room <= 0) continue;
    const size_t start = pcm.size();
    // `room` is an upper bound, so the buffer grows for it and is then cut to what was made: room
    // for 1100 samples and 1024 made means 4400 bytes added and 4096 kept. A failed conversion
    // gives a negative count and keeps nothing. `out` is taken after the resize, which may move
    // the buffer.
    pcm.resize(start + static_cast<size_t>(room) * kAudioChannels * 2);
    uint8_t* out = pcm.data() + start;
    const int made = swr_convert(
        &resampler, &out, room, const_cast<const uint8_t**>(frame.extended_data), frame.nb_samples);
    pcm.resize(start + static_cast<size_t>(std::max(made, 0)) * kAudioChannels * 2);
  }
}

}  // namespace

// One open video, with everything it owns. A call for a picture pulls packets from `format` into
// the `video` decoder until a frame comes out, which `scaler` then fits into the caller's buffer.
// If the constructor throws, the members built so far release what they hold.
struct PlinkoraVideo {
  explicit PlinkoraVideo(const char* path) : format(OpenMp4(path)) {
    videoIndex = av_find_best_stream(format.get(), AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
    if (videoIndex < 0) throw Failure{"no video stream"};
    video = OpenDecoder(*format->streams[videoIndex]);
    if (video->width <= 0 || video->height <= 0 || video->width > kMaxSide ||
        video->height > kMaxSide) {
      throw Failure{"the picture size is out of bounds"};
    }
    length = StreamLength(*format->streams[videoIndex]);
    ReadAudio(path);
  }

  // A stream counts its duration in units of its time base: 90000 at 1/30000 is 3 seconds. Without
  // one the container's duration in microseconds serves, and 0 means that neither is known.
  double StreamLength(const AVStream& stream) const {
    if (stream.duration > 0) return static_cast<double>(stream.duration) * av_q2d(stream.time_base);
    return format->duration > 0 ? static_cast<double>(format->duration) / AV_TIME_BASE : 0.0;
  }

  // The whole sound track, read up front from a second opening of the file, so that playing
  // needs no clock of its own for it.
  void ReadAudio(const char* path) {
    // Reading packets moves the file position on, so sharing `format` would use up video packets
    // before playback.
    Format file = OpenMp4(path);
    const int index = av_find_best_stream(file.get(), AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
    if (index < 0) return;
    Codec codec;
    try {
      codec = OpenDecoder(*file->streams[index]);
    } catch (const Failure&) {
      return;
    }
    const Resampler resampler = OpenResampler(*codec);
    if (!resampler) return;
    std::vector<uint8_t> pcm;
    const size_t limit = static_cast<size_t>(kMaxAudioSeconds * kAudioRate) * kAudioChannels * 2;
    const Packet packet(av_packet_alloc());
    const Frame frame(av_frame_alloc());
    const auto drain = [&] { DrainAudio(*codec, *frame, *resampler, pcm, limit); };
    while (av_read_frame(file.get(), packet.get()) >= 0 && pcm.size() < limit) {
      if (packet->stream_index == index && avcodec_send_packet(codec.get(), packet.get()) >= 0)
        drain();
      av_packet_unref(packet.get());
    }
    avcodec_send_packet(codec.get(), nullptr);
    drain();
    if (pcm.empty()) return;
    audio = WavHeader(pcm.size());
    audio.insert(audio.end(), pcm.begin(), pcm.end());
  }

  // The next decoded picture, or false at the end.
  bool NextFrame(AVFrame& out) {
    // EAGAIN means that the decoder wants more input. When the file has run out, a null packet
    // starts the flush, and the loop goes on to collect the pictures held back, until AVERROR_EOF.
    // `flushed` keeps that packet from being sent twice. Other errors end the video too.
    while (true) {
      const int received = avcodec_receive_frame(video.get(), &out);
      if (received == 0) return true;
      if (received == AVERROR_EOF) return false;
      if (received != AVERROR(EAGAIN)) return false;
      if (flushed) return false;
      if (!SendNextPacket()) {
        avcodec_send_packet(video.get(), nullptr);
        flushed = true;
      }
    }
  }

  // Skips packets of other streams and those the decoder refuses, so one bad packet does not end
  // the video. Each packet is released before the next read.
  bool SendNextPacket() {
    const Packet packet(av_packet_alloc());
    while (av_read_frame(format.get(), packet.get()) >= 0) {
      const bool ours = packet->stream_index == videoIndex;
      const bool sent = ours && avcodec_send_packet(video.get(), packet.get()) >= 0;
      av_packet_unref(packet.get());
      if (sent) return true;
    }
    return false;
  }

  // A 1280 x 720 frame in a 640 x 640 picture gets scale 0.5, so it is drawn at 640 x 360 with
  // `left` 0 and `top` 140.
  bool Draw(const AVFrame& frame, uint8_t* rgba, int width, int height, int pitch) {
    const double scale = std::min(static_cast<double>(width) / frame.width,
                                  static_cast<double>(height) / frame.height);
    const int drawnWidth = std::max(1, static_cast<int>(frame.width * scale));
    // A very flat frame would round down to nothing: 4096 x 2 in 512 x 512 gives a height of 0.25,
    // raised to 1.
    const int drawnHeight = std::max(1, static_cast<int>(frame.height * scale));
    // The call either returns the old context or frees it and makes a new one, so ownership is
    // released first; otherwise the old one could be freed twice.
    scaler.reset(sws_getCachedContext(
        scaler.release(), frame.width, frame.height, static_cast<AVPixelFormat>(frame.format),
        drawnWidth, drawnHeight, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return false;
    for (int row = 0; row < height; ++row) {
      uint8_t* line = rgba + static_cast<ptrdiff_t>(row) * pitch;
      for (int x = 0; x < width; ++x)
        std::memcpy(line + x * 4, kOpaqueBlack.data(), kOpaqueBlack.size());
    }
    const int left = (width - drawnWidth) / 2;
    const int top = (height - drawnHeight) / 2;
    // Starts at the top left pixel of the fitted area but steps by the full row pitch, so the
    // scaled rows land inside the larger picture and the border stays black.
    uint8_t* target[4] = {rgba + static_cast<ptrdiff_t>(top) * pitch + left * 4};
    const int targetPitch[4] = {pitch};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, target, targetPitch);
    return true;
  }

  Format format;
  Codec video;
  int videoIndex = -1;
  double length = 0.0;
  bool flushed = false;
  std::unique_ptr<SwsContext, ScaleCloser> scaler;
  std::vector<uint8_t> audio;
};

extern "C" {

int plinkora_video_api(void) { return PLINKORA_VIDEO_API; }

// Exceptions must not cross the C interface, so both kinds are turned into text here. The caller
// owns the result and gives it back through plinkora_video_close.
PlinkoraVideo* plinkora_video_open(const char* path, char* error, size_t errorSize) {
  av_log_set_level(AV_LOG_QUIET);
  try {
    return new PlinkoraVideo(path);
  } catch (const Failure& failure) {
    std::snprintf(error, errorSize, "%s", failure.reason.c_str());
  } catch (const std::exception& other) {
    std::snprintf(error, errorSize, "%s", other.what());
  }
  return nullptr;
}

void plinkora_video_close(PlinkoraVideo* video) { delete video; }
int plinkora_video_width(const PlinkoraVideo* video) { return video->video->width; }
int plinkora_video_height(const PlinkoraVideo* video) { return video->video->height; }
double plinkora_video_length(const PlinkoraVideo* video) { return video->length; }

int plinkora_video_next(PlinkoraVideo* video, uint8_t* rgba, int width, int height, int pitch,
                        double* seconds) {
  const Frame frame(av_frame_alloc());
  if (!frame || !video->NextFrame(*frame)) return 0;
  const AVStream& stream = *video->format->streams[video->videoIndex];
  // A stamp of 45000 at a time base of 1/90000 is 0.5 seconds. A frame without a timestamp gets 0,
  // which makes it due at once in VideoClip::AdvanceTo.
  const int64_t stamp = frame->best_effort_timestamp;
  *seconds = stamp == AV_NOPTS_VALUE ? 0.0 : static_cast<double>(stamp) * av_q2d(stream.time_base);
  return video->Draw(*frame, rgba, width, height, pitch) ? 1 : 0;
}

const uint8_t* plinkora_video_audio(PlinkoraVideo* video, size_t* size) {
  *size = video->audio.size();
  return video->audio.empty() ? nullptr : video->audio.data();
}
}
