#include "content/sound/sound_library.hpp"

#include <filesystem>
#include <system_error>

#include "content/sound/sound_assets.hpp"
#include "platform/wav.hpp"

namespace v2 {

Sound SoundLibrary::byName(std::string_view name) const {
  for (const Sound& sound : all()) {
    if (sound && sound->name == name) return sound;
  }
  return nullptr;
}

std::vector<Sound> SoundLibrary::all() const {
  return {cityMapSound, ak47,  airyWhoosh, squeakyWhoosh,
          hightension,  click, rifleShot,  reloadClick};
}

SoundLibrary synthesiseSounds() {
  auto make = [](SoundBuffer buffer) -> Sound {
    return std::make_shared<const SoundBuffer>(std::move(buffer));
  };
  SoundLibrary library;
  library.cityMapSound = make(sounds::cityMapSound());
  library.ak47 = make(sounds::ak47());
  library.airyWhoosh = make(sounds::airyWhoosh());
  library.squeakyWhoosh = make(sounds::squeakyWhoosh());
  library.hightension = make(sounds::hightension());
  library.click = make(sounds::click());
  library.rifleShot = make(sounds::rifleShot());
  library.reloadClick = make(sounds::reloadClick());
  return library;
}

bool renderSoundsToDir(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  if (error) return false;
  bool ok = true;
  for (const Sound& sound : synthesiseSounds().all()) {
    const std::filesystem::path file = std::filesystem::path(dir) / (sound->name + ".wav");
    ok = writeWav(file.string(), *sound) && ok;
  }
  return ok;
}

}  // namespace v2
