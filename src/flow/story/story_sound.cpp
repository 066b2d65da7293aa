/*
 * Keeps at most one looping bed running and plays one-shot cues over it. The bed's state lives in
 * two variables on the root, so it is read back from there on each call, and starting or stopping
 * a bed rewrites both together.
 */
#include "flow/story/story_sound.hpp"

#include <algorithm>

#include "content/sound/sound_library.hpp"
#include "game/game_root.hpp"

namespace v2::story {

namespace {

// The bed is kept on the root's own fields: its sound (the index in the
// library's names, plus one) and its channel.
constexpr const char* kBedVar = "story.bed";
constexpr const char* kChannelVar = "story.bedChannel";

int indexOf(const std::string& name) {
  const auto it = std::find(kSoundNames.begin(), kSoundNames.end(), name);
  return it == kSoundNames.end() ? -1 : static_cast<int>(it - kSoundNames.begin());
}

}  // namespace

std::string currentBed(const GameRoot& g) {
  // The stored value is the index plus one, so 0 means no bed: 1 reads back as kSoundNames[0].
  const int i = static_cast<int>(g.var(kBedVar)) - 1;
  return i >= 0 && i < static_cast<int>(kSoundNames.size()) ? std::string(kSoundNames[i]) : "";
}

void stopBed(GameRoot& g) {
  const auto channel = static_cast<Channel>(g.var(kChannelVar));
  if (channel != 0 && g.audio()) g.audio()->stop(channel);
  g.vars[kBedVar] = 0;
  g.vars[kChannelVar] = 0;
}

void startBed(GameRoot& g, const std::string& name) {
  if (name.empty() || name == currentBed(g)) return;
  // Stopping comes before the lookup, so a name missing from kSoundNames, unlike an empty one,
  // still ends the old bed.
  stopBed(g);
  const int index = indexOf(name);
  if (index < 0) return;
  const Channel channel = g.playSound(g.soundLibrary().byName(name), -1);
  g.vars[kBedVar] = index + 1;
  g.vars[kChannelVar] = channel;
}

void playCue(GameRoot& g, const std::string& name) {
  g.playSound(g.soundLibrary().byName(name));
}

}  // namespace v2::story
