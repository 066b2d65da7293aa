#pragma once

#include <string>
#include <vector>

#include "flow/story/story_script.hpp"
#include "platform/clip.hpp"

namespace v2 {
class ClipBuilder;
}

namespace v2::story {

// Where a stretch lies on the root timeline and how it is skipped.
struct StretchFrames {
  const char* id;       // the name on the script's 'stretch' line
  const char* file;     // under content/story/
  int first;            // root frame of its first panel
  int end;              // root frame whose actions end it
  int armed;            // root frame that arms skip_btn
  const char* label;    // the skip label
  const char* handler;  // the skip handler's name
  void (*skip)(const Event&);
};

// Frames of black between a skip label and its stretch's end frame.
inline constexpr int kClosingFrames = 6;
inline int labelFrame(const StretchFrames& s) {
  return s.end - kClosingFrames;
}

// The seven stretches in timeline order.
const std::vector<StretchFrames>& stretchTable();

// The names the scripts may use.
Vocabulary storyVocabulary();

// Every stretch's script, read and laid out over its frames once per run
// (the first call reads the files; a bad script throws, naming its line).
const std::vector<Stretch>& loadedStretches();

// Puts the stretches on the root: one panel clip per panel on its frames, the
// skip button over each armed range with its handler, the skip labels, the
// closing black and the bed's stops.
void placeStretches(ClipBuilder& root);

}  // namespace v2::story

namespace v2 {

// The skip handlers: a click on skip_btn makes the root play from the label.
void skipFunctionCutscene(const Event& e);       // "skipshit1"
void skipFunctionCutscene0(const Event& e);      // "skipshit0"
void skipFunctionCutscene2(const Event& e);      // "skipshit2"
void skipFunctionCutscene3(const Event& e);      // "skipshit3"
void skipFunctionCutscene4(const Event& e);      // "skipshit4"
void skipFunctionCutscene5(const Event& e);      // "skipshit5"
void skipFunctionCutsceneFinal(const Event& e);  // "skipshitFinal"

}  // namespace v2
