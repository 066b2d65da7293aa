#pragma once

#include <array>
#include <string>
#include <vector>

namespace v2::interrogation {

// What is said at the saw. The answers of a choice point are the hero's
// lines offered on the three buttons; a timed line is said by the prisoner
// (or the hero) when the dialogue reaches its frame.
struct TimedLine {
  int frame;
  bool hero;  // false: the prisoner speaks
  const char* text;
};

struct DialogueLines {
  // The prisoner's taunt while the first choice is offered.
  const char* opening;
  // Choice points 1 to 5, answers 1 to 3.
  std::array<std::array<const char*, 3>, 5> answers;
  // The prisoner's replies to the three answers of the first choice point.
  std::array<const char*, 3> replies;
  // Everything else, in order of frames.
  std::vector<TimedLine> timed;
};

const DialogueLines& dialogueLines();

}  // namespace v2::interrogation
