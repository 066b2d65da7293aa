#pragma once

#include <string>

namespace v2 {

// The folder the game keeps its saved data in, without a trailing slash:
// $XDG_DATA_HOME/varnley2, or ~/.local/share/varnley2 when XDG_DATA_HOME is
// unset, empty or not absolute. This is the preference path SDL gives for
// the game, and the path SDL gives is used when it agrees. The folder may not
// exist yet; the store creates it on its first write. Empty when there is no
// home folder at all.
std::string defaultDataDir();

// The folder to save in: `chosen` when given, else defaultDataDir(), else
// (no home folder) ".varnley2" in the current folder, with `fellBack` set so
// the caller can say where the game saves.
std::string saveFolder(const std::string& chosen, bool& fellBack);

}  // namespace v2
