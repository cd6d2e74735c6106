#pragma once

// The C interface of the video module, a shared library that the app opens only when it first
// plays a video: linking FFmpeg into the app would cost every start-up time and memory.

#include <stddef.h>
#include <stdint.h>

extern "C" {

struct PlinkoraVideo;

// The version of this interface; the loader refuses a module of another.
#define PLINKORA_VIDEO_API 1

int plinkora_video_api(void);
// Null when the file is no MP4 that can be decoded; `error` then says why.
PlinkoraVideo* plinkora_video_open(const char* path, char* error, size_t errorSize);
void plinkora_video_close(PlinkoraVideo* video);
int plinkora_video_width(const PlinkoraVideo* video);
int plinkora_video_height(const PlinkoraVideo* video);
// In seconds.
double plinkora_video_length(const PlinkoraVideo* video);
// Decodes the next frame into `rgba`, a picture of `width` x `height` with `pitch` bytes a row,
// fitted inside it and centred, and gives its time in seconds. False at the end or on damage.
int plinkora_video_next(PlinkoraVideo* video, uint8_t* rgba, int width, int height, int pitch,
                        double* seconds);
// The sound track as a WAV file, or null when there is none. Owned by the video.
const uint8_t* plinkora_video_audio(PlinkoraVideo* video, size_t* size);
}
