#include "platform/key_shortcut.hpp"

#include <memory>

#include "platform/stage.hpp"

namespace v2 {

bool pressShortcut(Stage& stage, const std::string& clipName, const std::vector<EventKind>& kinds) {
  if (!stage.root()) return false;
  Clip* found = stage.root()->findDeep(clipName, true);
  if (!found || !stage.tapPoint(*found)) return false;
  // Held so that a handler removing it leaves the later calls harmless.
  const std::shared_ptr<Clip> clip = found->shared_from_this();
  for (EventKind kind : kinds) {
    if (!clip->attached()) break;
    stage.deliver(*clip, kind);
  }
  return true;
}

}  // namespace v2
