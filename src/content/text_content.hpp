#pragma once

#include <string>
#include <vector>

namespace v2 {

// The folder of the game's text data (mails, newspapers, story, credits):
// the VARNLEY_CONTENT environment variable when set, else the installed
// content beside the running binary, else the source tree's.
std::string contentDir();
// The installed content for a binary at `exe` (EXE_DIR/../share/varnley2)
// when that folder holds the game's content, else `fallback`.
std::string contentDirBeside(const std::string& exe, const std::string& fallback);
// The whole file `name` of the content folder; a missing file throws
// std::runtime_error naming it.
std::string loadText(const std::string& name);
// The file's lines, without line ends.
std::vector<std::string> loadTextLines(const std::string& name);

}  // namespace v2
