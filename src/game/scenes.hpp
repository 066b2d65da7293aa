#pragma once

// Root frames of the scenes of the game's timeline and of the frames that
// several screens refer to.
namespace v2::scenes {

constexpr const char* kMenu = "Menu";
constexpr const char* kAppartment = "Appartment";
constexpr const char* kMissions = "Missions";
constexpr const char* kCutscene1 = "Cutscene1";
constexpr const char* kCutscene2 = "Cutscene2";
constexpr const char* kCutscene3 = "Cutscene3";
constexpr const char* kFinalCutscene1 = "FinalCutscene1";
constexpr const char* kFinalCutscene2 = "FinalCutscene2";

constexpr int kBootLast = 226;
constexpr int kMenuFrame = 227;     // "Menu" frame 1
constexpr int kNewGameReset = 256;  // "Menu" frame 30
constexpr int kStoryPart1 = 257;
constexpr int kStoryPart1SkipArmed = 412;
constexpr int kStoryPart2 = 3032;
constexpr int kTutorialFrame = 3574;
constexpr int kAppartmentFrame = 3575;
constexpr int kMissionsFrame = 3576;  // the dispatch; mission n is on 3577 + n
constexpr int kMissionFrameFirst = 3577;
constexpr int kMissionFrameLast = 3601;
constexpr int kCutscene1First = 3602;
constexpr int kCutscene1SkipArmed = 3621;
constexpr int kCutscene1End = 5014;
constexpr int kCutscene2First = 5015;
constexpr int kCutscene2End = 8056;
constexpr int kCutscene3First = 8057;
constexpr int kCutscene3End = 9785;
constexpr int kFinal1First = 9786;
constexpr int kFinalMissionFrame = 11227;
constexpr int kFinal2First = 11228;
constexpr int kFinalScoreboard = 13650;
constexpr int kRootLast = 13669;

// "Menu" frame n is root frame kBootLast + n.
constexpr int menuFrame(int n) {
  return kBootLast + n;
}

}  // namespace v2::scenes
