#include "platform/SoundPlayer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <system_error>

namespace zelvanta {
namespace {

// SDL and its mixer are opened with the first sound, not at start: the two
// libraries bring some forty more with them, which would slow the first
// window down and hold memory in a game played in silence.
struct Mixer {
  decltype(&SDL_SetHint) setHint = nullptr;
  decltype(&SDL_InitSubSystem) initSubSystem = nullptr;
  decltype(&SDL_QuitSubSystem) quitSubSystem = nullptr;
  decltype(&Mix_OpenAudio) openAudio = nullptr;
  decltype(&Mix_CloseAudio) closeAudio = nullptr;
  decltype(&Mix_LoadWAV) loadWav = nullptr;
  decltype(&Mix_PlayChannel) playChannel = nullptr;
  decltype(&Mix_Playing) playing = nullptr;
  decltype(&Mix_HaltChannel) haltChannel = nullptr;
  decltype(&Mix_FreeChunk) freeChunk = nullptr;
  decltype(&Mix_Volume) volume = nullptr;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(::dlsym(library, name));
  return function != nullptr;
}

// The mixer's functions, or null when the libraries are missing. Opened once
// and kept: the audio thread SDL starts runs their code until the end. Only
// the window thread calls this.
const Mixer* LoadMixer(const char* library) {
  static std::map<std::string, std::optional<Mixer>, std::less<>> loaded;
  const auto [entry, added] = loaded.try_emplace(library);
  if (added) {
    void* sdl = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    void* mixer = sdl ? ::dlopen(library, RTLD_NOW | RTLD_LOCAL) : nullptr;
    Mixer m;
    if (mixer && Find(sdl, "SDL_SetHint", m.setHint) && Find(sdl, "SDL_InitSubSystem", m.initSubSystem) &&
        Find(sdl, "SDL_QuitSubSystem", m.quitSubSystem) && Find(mixer, "Mix_OpenAudio", m.openAudio) &&
        Find(mixer, "Mix_CloseAudio", m.closeAudio) && Find(mixer, "Mix_LoadWAV", m.loadWav) &&
        Find(mixer, "Mix_PlayChannel", m.playChannel) && Find(mixer, "Mix_Playing", m.playing) &&
        Find(mixer, "Mix_HaltChannel", m.haltChannel) && Find(mixer, "Mix_FreeChunk", m.freeChunk) &&
        Find(mixer, "Mix_Volume", m.volume)) {
      entry->second = m;
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

// One sound at a time, always on the same channel, so playing again restarts it.
constexpr int kChannel = 0;
// The cues are made at 22050 Hz; 512 frames keep the start of a cue within
// about 25 ms of the call, well inside one step of a walk.
constexpr int kFrequency = 22050;
constexpr int kChunkFrames = 512;
}  // namespace

SoundPlayer::SoundPlayer(const char* library) : library_(library) {}

SoundPlayer::~SoundPlayer() {
  Close();
  if (audioStarted_) {
    const Mixer& mix = *LoadMixer(library_);
    mix.closeAudio();
    mix.quitSubSystem(SDL_INIT_AUDIO);
  }
}

bool SoundPlayer::StartAudio() {
  if (audioStarted_) return true;
  const Mixer* mix = LoadMixer(library_);
  if (!mix) {
    libraryMissing_ = true;
    return false;
  }
  // SDL would otherwise take SIGINT and SIGTERM for itself, and the program
  // would no longer end on them.
  mix->setHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (mix->initSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (mix->openAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkFrames) != 0) {
    mix->quitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  audioStarted_ = true;
  ApplyVolume();
  return true;
}

void SoundPlayer::SetVolume(int percent) {
  volume_ = std::clamp(percent, 0, 100);
  if (audioStarted_) ApplyVolume();
}

void SoundPlayer::ApplyVolume() const { LoadMixer(library_)->volume(kChannel, MIX_MAX_VOLUME * volume_ / 100); }

bool SoundPlayer::Open(const std::filesystem::path& file) {
  Close();
  // SDL's error for a missing file does not name it; look first.
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return false;
  if (!StartAudio()) return false;
  chunk_ = LoadMixer(library_)->loadWav(file.c_str());
  return chunk_ != nullptr;
}

bool SoundPlayer::Play() {
  if (chunk_ == nullptr) return false;
  return LoadMixer(library_)->playChannel(kChannel, chunk_, 0) == kChannel;
}

void SoundPlayer::Close() {
  if (chunk_ == nullptr) return;
  const Mixer& mix = *LoadMixer(library_);
  mix.haltChannel(kChannel);
  mix.freeChunk(chunk_);
  chunk_ = nullptr;
}

bool SoundPlayer::IsPlaying() const { return chunk_ != nullptr && LoadMixer(library_)->playing(kChannel) != 0; }

}  // namespace zelvanta
