#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The dialogue clip `inter` of the interrogation (1376 frames): five choice
// points with the answer buttons `a1`..`a3`, the prisoner's lines in `bob`
// and the hero's in `tyler`, and the two fear stages that the pushes start.
// Its text fields (Clip::texts): `line`, the hero's last chosen line, and
// `bobLine`, the prisoner's reply to the first choice.
namespace interrogation {

constexpr int kDialogueFrames = 1376;
// Choice points, in order.
constexpr int kChoiceFrames[5] = {1, 158, 577, 920, 1123};
constexpr int kReply = 85;         // `bob` shows `bobLine`
constexpr int kWaitFirst = 406;    // waits for the first fear stage
constexpr int kScared1 = 407;      // "scared1"
constexpr int kToNotAfraid = 491;  // goes to "notafraid"
constexpr int kNotAfraid = 492;    // "notafraid": the first stage is closed
constexpr int kWaitSecond = 834;   // waits for the second fear stage
constexpr int kScared2 = 835;      // "scared2": the second stage is closed
constexpr int kConfessed = 1196;   // `interDone`
constexpr int kWhereIsShe = 2;
constexpr int kYouCantTouchMe = 44;

ClipDefPtr dialogueClipDef();

// The choice point the dialogue stands at (1..5), or 0 between them.
int choicePointAt(int frame);

}  // namespace interrogation
}  // namespace v2
