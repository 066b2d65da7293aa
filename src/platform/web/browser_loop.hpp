#pragma once

#include <functional>

#include "platform/sdl/desktop.hpp"

namespace v2 {

class Stage;

// Plays the game in the page: the desktop's session stepped by the browser
// once a display frame, saving in local storage. When the page is hidden or
// left, the game quits as it does when sent to the background (unsaved
// progress is dropped); when the page shows again a new game starts.
// Returns only when the window cannot be opened (the exit code); otherwise
// the browser keeps calling the step after main has returned.
int runInBrowser(const DesktopOptions& options, std::function<void(Stage&)> build);

// The stage of the game in the page; null while there is none.
Stage* browserStage();

}  // namespace v2
