#include "platform/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <system_error>

namespace zelvanta {
namespace {
// One sound at a time, always on the same channel, so playing again restarts it.
constexpr int kChannel = 0;
// The cues are made at 22050 Hz; 512 frames keep the start of a cue within
// about 25 ms of the call, well inside one step of a walk.
constexpr int kFrequency = 22050;
constexpr int kChunkFrames = 512;
}  // namespace

SoundPlayer::~SoundPlayer() {
  Close();
  if (audioStarted_) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SoundPlayer::StartAudio() {
  if (audioStarted_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audioStarted_ = true;
  return true;
}

bool SoundPlayer::Open(const std::filesystem::path& file) {
  Close();
  // SDL's error for a missing file does not name it; look first.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  if (!StartAudio()) return false;
  chunk_ = Mix_LoadWAV(file.c_str());
  return chunk_ != nullptr;
}

bool SoundPlayer::Play() {
  if (chunk_ == nullptr) return false;
  return Mix_PlayChannel(kChannel, chunk_, 0) == kChannel;
}

void SoundPlayer::Close() {
  if (chunk_ == nullptr) return;
  Mix_HaltChannel(kChannel);
  Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

bool SoundPlayer::IsPlaying() const { return chunk_ != nullptr && Mix_Playing(kChannel) != 0; }

}  // namespace zelvanta
