#pragma once

#include <string>
#include <vector>

#include "content/apartment_art.hpp"

namespace v2 {

// The Port Vance Courier on the apartment's table: one page per progress
// count 0 to 24, each reporting the player's last contract.
inline constexpr int kNewspaperPages = 25;

// The file of the page for `count`: "newspapers/page_NN.txt".
std::string newspaperPageFile(int count);

// Reads one page (its date is left to the caller). The text has header lines "HEADLINE: ...",
// "DECK: ...", "PHOTO: city|tower|sea|forest|harbour" and then two or three
// articles, each opened by a line "== Title" and followed by its paragraphs. A page without a
// headline or with fewer than two or more than three articles throws std::runtime_error naming
// `name`.
NewspaperPage parseNewspaperPage(const std::string& text, const std::string& name);

// Every page from the content folder, dated by the story's calendar, read once per run; a missing
// or malformed page throws std::runtime_error naming its file.
const std::vector<NewspaperPage>& newspaperPages();
// The same, read afresh from the content folder (no caching).
std::vector<NewspaperPage> loadNewspaperPages();

}  // namespace v2
