#pragma once

#include "platform/clip_def.hpp"

namespace v2 {

// The award notice `achievement_mc`. Frame 1 (idle) and frame 2 stop and show
// nothing. Each medal has a labelled frame that stops the notice and shows
// that medal: gunnut 4, silentkiller 6, stayfocused 8, moneymaker 10,
// luckycharm 12, elitehitman 14, kingofthemedals 16, safetyfirst 18, topgun
// 20, vip 22 and firstkill 24. A medal frame sends the picture `a.a2` to the
// frame of the same label; the firstkill frame leaves it on its frame 1,
// which shows the first kill.
//
// The animated child `a` is placed anew on every medal frame, so each award
// plays it from the start: the card drops in at the top centre of the stage
// with "MEDAL EARNED", the picture and the medal's name, holds for 2.5 s,
// slides back up and stays hidden. The notice takes no input. An award made
// while the player looks through a scope, or while a screen that holds
// notices shows (the results, the final scoreboard), keeps its card hidden
// until they are gone; a card showing when one comes up goes at once and comes
// in afresh after.
ClipDefPtr achievementNoticeDef();

// Frames of `a`: arrived, starts to leave, gone (hidden and stopped).
namespace notice_anim {
inline constexpr int kArrived = 12;
inline constexpr int kLeave = 88;
inline constexpr int kGone = 99;
}  // namespace notice_anim

}  // namespace v2
