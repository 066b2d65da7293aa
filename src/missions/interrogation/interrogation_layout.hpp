#pragma once

#include "platform/geometry.hpp"

// Where the interrogation's pieces stand on the 480 by 320 stage.
namespace v2::interrogation::layout {

// Dialogue: the prisoner's panel, the hero's below it, the answers low in
// the middle between the two push buttons.
inline constexpr Rect kBobPanel{92, 6, 296, 50};
inline constexpr Rect kTylerPanel{92, 60, 296, 50};
inline constexpr Rect kAnswer{104, 222, 272, 28};
inline constexpr double kAnswerGap = 4;
inline Rect answerBox(int i) {
  return {kAnswer.x, kAnswer.y + i * (kAnswer.height + kAnswerGap), kAnswer.width, kAnswer.height};
}

// Push buttons: big enough for a thumb, in the bottom corners.
inline constexpr Rect kLeftButton{8, 226, 88, 88};
inline constexpr Rect kRightButton{384, 226, 88, 88};

// The saw: the blade's centre and radius; the table it stands in.
inline constexpr double kBladeX = 338;
inline constexpr double kBladeY = 252;
inline constexpr double kBladeR = 62;
inline constexpr double kTableLeft = 58;
inline constexpr double kTableRight = 472;
inline constexpr double kTableFront = 22;  // the height of the table's front face

// The hero stands by the door at the left, on the floor behind the table.
inline constexpr double kHeroX = 38;
inline constexpr double kHeroY = 262;

}  // namespace v2::interrogation::layout
