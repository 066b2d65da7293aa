#pragma once

#include <string>
#include <vector>

namespace v2 {

// The folder of the game's text data (mails, newspapers, story, credits).
// VARNLEY_CONTENT environment variable overrides the built-in place.
std::string contentDir();
// The whole file `name` of the content folder; a missing file throws
// std::runtime_error naming it.
std::string loadText(const std::string& name);
// The file's lines, without line ends.
std::vector<std::string> loadTextLines(const std::string& name);

}  // namespace v2
