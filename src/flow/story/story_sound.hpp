#pragma once

#include <string>

namespace v2 {
class GameRoot;
}

// The sound of the story: one looping bed (music or ambience) at a time, and
// one-shot cues.
namespace v2::story {

// Starts the loop `name` unless it is already the bed; "none" stops the bed.
void startBed(GameRoot& g, const std::string& name);
// Stops the bed, if one plays.
void stopBed(GameRoot& g);
// The name of the bed now playing ("" for none).
std::string currentBed(const GameRoot& g);
// Plays the sound `name` once.
void playCue(GameRoot& g, const std::string& name);

}  // namespace v2::story
