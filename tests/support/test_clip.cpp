/*
 * Encodes an MP4 file with FFmpeg: video that shows one flat colour and then another, and on
 * request a 440 Hz tone. The order of calls matters: streams are added and their encoders opened,
 * then come the header, the frames and the trailer. Pictures and sound both pass through Drain,
 * which encodes a frame and writes whatever packets are ready. Check turns a negative FFmpeg
 * result into an exception.
 */
#include "support/test_clip.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

namespace plinkora::test {
namespace {

void Check(int result, const char* step) {
  if (result < 0) throw std::runtime_error(std::string("encoding a test clip: ") + step);
}

struct Stream {
  AVStream* stream = nullptr;
  AVCodecContext* codec = nullptr;
};

Stream AddStream(AVFormatContext& format, AVCodecID id, auto configure) {
  const AVCodec* encoder = avcodec_find_encoder(id);
  if (!encoder) throw std::runtime_error("encoding a test clip: no encoder");
  Stream added{avformat_new_stream(&format, nullptr), avcodec_alloc_context3(encoder)};
  // Size, rate and format must be set before the encoder is opened, which reads them then.
  configure(*added.codec);
  // MP4 keeps the codec's setup data in its header. The flag must come before the opening, so that
  // the data is there when the parameters are copied to the stream.
  if (format.oformat->flags & AVFMT_GLOBALHEADER) added.codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  Check(avcodec_open2(added.codec, encoder, nullptr), "open the encoder");
  Check(avcodec_parameters_from_context(added.stream->codecpar, added.codec), "parameters");
  // Only a request: writing the header may choose another time base, which is why Drain rescales
  // the times of each packet.
  added.stream->time_base = added.codec->time_base;
  return added;
}

// One frame may yield no packet or several, as encoders hold frames back. A null frame tells the
// encoder that no more will come and brings out the rest, so it must be sent last.
void Drain(AVFormatContext& format, Stream& stream, AVFrame* frame) {
  Check(avcodec_send_frame(stream.codec, frame), "send a frame");
  AVPacket* packet = av_packet_alloc();
  while (avcodec_receive_packet(stream.codec, packet) == 0) {
    av_packet_rescale_ts(packet, stream.codec->time_base, stream.stream->time_base);
    packet->stream_index = stream.stream->index;
    Check(av_interleaved_write_frame(&format, packet), "write a packet");
  }
  av_packet_free(&packet);
}

// Channels run from 0 to 1 and the results stay in video range. Pure red gives a luma of 81 here,
// and 90 and 240 from the two functions below, with fractions dropped.
uint8_t Luma(const Color& color) {
  return static_cast<uint8_t>(16 + 65.481 * color.r + 128.553 * color.g + 24.966 * color.b);
}
uint8_t BlueDifference(const Color& color) {
  return static_cast<uint8_t>(128 - 37.797 * color.r - 74.203 * color.g + 112.0 * color.b);
}
uint8_t RedDifference(const Color& color) {
  return static_cast<uint8_t>(128 + 112.0 * color.r - 93.786 * color.g - 18.214 * color.b);
}

void WriteVideo(AVFormatContext& format, Stream& video, const TestClip& clip) {
  AVFrame* frame = av_frame_alloc();
  frame->format = AV_PIX_FMT_YUV420P;
  frame->width = clip.width;
  frame->height = clip.height;
  Check(av_frame_get_buffer(frame, 0), "frame buffer");
  const int frames = static_cast<int>(std::lround(clip.seconds * clip.framesPerSecond));
  for (int index = 0; index < frames; ++index) {
    // The encoder may still hold the last frame's buffer; if so, this gives the frame one of its
    // own to write in.
    Check(av_frame_make_writable(frame), "writable frame");
    // With 25 frames, the first 12 show the first colour and the other 13 the second.
    const Color& color = index < frames / 2 ? clip.first : clip.second;
    const uint8_t planes[3] = {Luma(color), BlueDifference(color), RedDifference(color)};
    for (int plane = 0; plane < 3; ++plane) {
      // The two colour planes have half the rows of the luma plane in this format.
      const int rows = plane == 0 ? clip.height : clip.height / 2;
      for (int row = 0; row < rows; ++row) {
        std::fill_n(frame->data[plane] + row * frame->linesize[plane], frame->linesize[plane],
                    planes[plane]);
      }
    }
    // Times count in frames, as the encoder's time base is one frame long.
    frame->pts = index;
    Drain(format, video, frame);
  }
  Drain(format, video, nullptr);
  av_frame_free(&frame);
}

void WriteSound(AVFormatContext& format, Stream& audio, const TestClip& clip) {
  AVFrame* frame = av_frame_alloc();
  frame->format = audio.codec->sample_fmt;
  // The encoder sets its frame size when opened, so this cannot be read earlier.
  frame->nb_samples = audio.codec->frame_size;
  frame->sample_rate = audio.codec->sample_rate;
  Check(av_channel_layout_copy(&frame->ch_layout, &audio.codec->ch_layout), "layout");
  Check(av_frame_get_buffer(frame, 0), "sound buffer");
  const auto total = static_cast<int64_t>(clip.seconds * audio.codec->sample_rate);
  // Whole frames are written, so the sound can run past the clip's length: at 1024 samples a
  // frame, one second of 44100 samples takes 44 frames, or 45056 samples.
  for (int64_t start = 0; start < total; start += frame->nb_samples) {
    Check(av_frame_make_writable(frame), "writable sound");
    auto* samples = reinterpret_cast<float*>(frame->data[0]);
    for (int index = 0; index < frame->nb_samples; ++index) {
      // The phase comes from the position in the whole clip, so the tone does not click where
      // frames meet.
      samples[index] = 0.2f * static_cast<float>(std::sin(2 * std::numbers::pi * 440.0 *
                                                          static_cast<double>(start + index) /
                                                          audio.codec->sample_rate));
    }
    frame->pts = start;
    Drain(format, audio, frame);
  }
  Drain(format, audio, nullptr);
  av_frame_free(&frame);
}

}  // namespace

void WriteTestClip(const std::filesystem::path& file, const TestClip& clip) {
  av_log_set_level(AV_LOG_ERROR);
  AVFormatContext* format = nullptr;
  Check(avformat_alloc_output_context2(&format, nullptr, "mp4", file.c_str()), "container");
  Stream video = AddStream(*format, AV_CODEC_ID_MPEG4, [&](AVCodecContext& codec) {
    codec.width = clip.width;
    codec.height = clip.height;
    codec.time_base = {1, clip.framesPerSecond};
    codec.framerate = {clip.framesPerSecond, 1};
    codec.pix_fmt = AV_PIX_FMT_YUV420P;
    codec.gop_size = 10;
  });
  Stream audio;
  if (clip.sound) {
    audio = AddStream(*format, AV_CODEC_ID_AAC, [](AVCodecContext& codec) {
      codec.sample_fmt = AV_SAMPLE_FMT_FLTP;
      codec.sample_rate = 44100;
      codec.bit_rate = 64000;
      codec.time_base = {1, 44100};
      av_channel_layout_default(&codec.ch_layout, 1);
    });
  }
  Check(avio_open(&format->pb, file.c_str(), AVIO_FLAG_WRITE), "open the file");
  Check(avformat_write_header(format, nullptr), "header");
  // All the pictures are sent before any sound; the interleaving writer can hold packets back to
  // put them in order of time.
  WriteVideo(*format, video, clip);
  if (clip.sound) WriteSound(*format, audio, clip);
  Check(av_write_trailer(format), "trailer");
  avio_closep(&format->pb);
  // The format context owns the streams but not the encoders, so these are freed on their own.
  avcodec_free_context(&video.codec);
  if (audio.codec) avcodec_free_context(&audio.codec);
  avformat_free_context(format);
}

}  // namespace plinkora::test
