#pragma once

#include <filesystem>

struct Mix_Chunk;

namespace zelvanta {

// Plays one WAV file at a time through SDL2_mixer. The sound goes out on SDL's
// own audio thread, so it keeps sounding while the window thread waits. The
// audio device is opened on the first Open and closed with the player; the
// program keeps one player for its whole run.
inline constexpr char kMixerLibrary[] = "libSDL2_mixer-2.0.so.0";

class SoundPlayer {
 public:
  // library: the file name of SDL2_mixer.
  explicit SoundPlayer(const char* library = kMixerLibrary);
  ~SoundPlayer();
  SoundPlayer(const SoundPlayer&) = delete;
  SoundPlayer& operator=(const SoundPlayer&) = delete;

  // Loads a sound, closing the one open before even when the new one fails.
  // False when the file is missing or unreadable, there is no audio device
  // or the sound library is not installed.
  bool Open(const std::filesystem::path& file);
  // Starts the open sound from its beginning and returns at once. False with
  // nothing open.
  bool Play();
  // Stops and drops the open sound, if any.
  void Close();

  // Loudness of what it plays, in percent of the full level (100 at first).
  void SetVolume(int percent);
  int Volume() const { return volume_; }

  bool IsOpen() const { return chunk_ != nullptr; }
  // True while the open sound is still being played out.
  bool IsPlaying() const;
  // An Open failed because SDL or its mixer is not installed.
  bool LibraryMissing() const { return libraryMissing_; }

 private:
  bool StartAudio();

  void ApplyVolume() const;

  const char* library_;
  bool audioStarted_ = false;
  bool libraryMissing_ = false;
  int volume_ = 100;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace zelvanta
