// The process's synthesizer: loaded once, in the background when asked early, and kept.
// Everything here runs on the window thread; the loading thread hands its synthesizer
// over through the future.
#include <future>

#include "platform/audio/Synthesizer.h"
#include "platform/host/Host.h"

namespace {

struct TLoader {
  std::string SoundFontPath;
  std::future<std::shared_ptr<TSynthesizer>> Loading;
  std::shared_ptr<TSynthesizer> Loaded;
};

TLoader& Loader() {
  static TLoader loader;
  return loader;
}

}  // namespace

void SetSoundFontPath(std::string path) {
  TLoader& l = Loader();
  if (path == l.SoundFontPath) return;
  // A load of the old font still running is waited for and dropped.
  l.Loading = {};
  l.Loaded.reset();
  l.SoundFontPath = std::move(path);
}

void StartSynthesizerLoading() {
  TLoader& l = Loader();
  if (l.Loaded || l.Loading.valid()) return;
  l.Loading = std::async(std::launch::async, LoadSynthesizer, l.SoundFontPath, kAudioSampleRate);
}

std::shared_ptr<TSynthesizer> LoadedSynthesizer(int sampleRate) {
  TLoader& l = Loader();
  if (l.Loading.valid()) {
    // A failure is not kept: the next open tries again, perhaps after an install.
    std::future<std::shared_ptr<TSynthesizer>> loading = std::move(l.Loading);
    l.Loaded = loading.get();
  }
  if (!l.Loaded || l.Loaded->SampleRate() != sampleRate)
    l.Loaded = LoadSynthesizer(l.SoundFontPath, sampleRate);
  return l.Loaded;
}
