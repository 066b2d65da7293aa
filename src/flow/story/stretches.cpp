/*
 * Puts the story stretches on the root timeline and handles their skipping. A fixed table gives
 * each stretch its frames, label and handler; the scripts are parsed against the known sets, cast
 * and sounds, then laid out over those frames once and kept. Placement walks the table and the
 * parsed stretches side by side, adding panels, black, button and frame scripts. A click on the
 * button later sends the root to the label, where the same closing frames run as after a full
 * viewing.
 */
#include "flow/story/stretches.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "content/sound/sound_library.hpp"
#include "content/story_art.hpp"
#include "content/text_content.hpp"
#include "content/ui_clips.hpp"
#include "flow/story/story_panel.hpp"
#include "flow/story/story_sets.hpp"
#include "flow/story/story_sound.hpp"
#include "game/game_root.hpp"
#include "game/scenes.hpp"

namespace v2 {

namespace {
// The labels passed in must match the label column of stretchTable(), since placeStretches puts
// them on the root from there.
void playFromLabel(const Event& e, const char* label) {
  GameRoot::of(*e.current).gotoAndPlay(label);
}
}  // namespace

void skipFunctionCutscene(const Event& e) {
  playFromLabel(e, "skipshit1");
}
void skipFunctionCutscene0(const Event& e) {
  playFromLabel(e, "skipshit0");
}
void skipFunctionCutscene2(const Event& e) {
  playFromLabel(e, "skipshit2");
}
void skipFunctionCutscene3(const Event& e) {
  playFromLabel(e, "skipshit3");
}
void skipFunctionCutscene4(const Event& e) {
  playFromLabel(e, "skipshit4");
}
void skipFunctionCutscene5(const Event& e) {
  playFromLabel(e, "skipshit5");
}
void skipFunctionCutsceneFinal(const Event& e) {
  playFromLabel(e, "skipshitFinal");
}

}  // namespace v2

namespace v2::story {

const std::vector<StretchFrames>& stretchTable() {
  using namespace scenes;
  // Row order matters: loadedStretches() keeps it and placeStretches pairs both lists by index.
  // The first stretch ends on the frame where the second begins. Only opening1 and cutscene1 arm
  // the skip button on a frame constant of their own; the others arm it on their first frame.
  static const std::vector<StretchFrames> table = {
      {"opening1", "story/opening_1.story", kStoryPart1, kStoryPart2, kStoryPart1SkipArmed,
       "skipshit1", "skipFunctionCutscene", &skipFunctionCutscene},
      {"opening2", "story/opening_2.story", kStoryPart2, kTutorialFrame, kStoryPart2, "skipshit0",
       "skipFunctionCutscene0", &skipFunctionCutscene0},
      {"cutscene1", "story/cutscene_1.story", kCutscene1First, kCutscene1End, kCutscene1SkipArmed,
       "skipshit2", "skipFunctionCutscene2", &skipFunctionCutscene2},
      {"cutscene2", "story/cutscene_2.story", kCutscene2First, kCutscene2End, kCutscene2First,
       "skipshit3", "skipFunctionCutscene3", &skipFunctionCutscene3},
      {"cutscene3", "story/cutscene_3.story", kCutscene3First, kCutscene3End, kCutscene3First,
       "skipshit4", "skipFunctionCutscene4", &skipFunctionCutscene4},
      {"final1", "story/final_1.story", kFinal1First, kFinalMissionFrame, kFinal1First, "skipshit5",
       "skipFunctionCutscene5", &skipFunctionCutscene5},
      {"final2", "story/final_2.story", kFinal2First, kFinalScoreboard, kFinal2First,
       "skipshitFinal", "skipFunctionCutsceneFinal", &skipFunctionCutsceneFinal},
  };
  return table;
}

Vocabulary storyVocabulary() {
  Vocabulary v;
  for (const auto& [name, set] : storySets()) v.sets[name] = {set.width, set.height, set.params};
  v.cast = story_art::castNames();
  for (const auto name : kSoundNames) v.sounds.emplace_back(name);
  return v;
}

const std::vector<Stretch>& loadedStretches() {
  // The lambda runs on the first call only. If it throws, the static stays unset and the next call
  // reads the scripts again.
  static const std::vector<Stretch> stretches = [] {
    const Vocabulary vocab = storyVocabulary();
    std::vector<Stretch> out;
    for (const auto& s : stretchTable()) {
      Stretch stretch = parseStretch(loadText(s.file), s.file, vocab);
      // Catches a file paired with the wrong row, which would otherwise play under another
      // stretch's frames and label.
      if (stretch.id != s.id) {
        throw std::runtime_error(std::string(s.file) + ": names stretch '" + stretch.id +
                                 "', expected '" + s.id + "'");
      }
      // Panels get the frames up to the label, not up to the end. For opening2, with first 3032
      // and end 3574, the label is 3568, so 536 frames are shared out.
      layOut(stretch, s.first, labelFrame(s) - s.first);
      out.push_back(std::move(stretch));
    }
    return out;
  }();
  return stretches;
}

void placeStretches(ClipBuilder& root) {
  const auto& table = stretchTable();
  const auto& stretches = loadedStretches();
  const auto skipDef =
      makeButtonDef("skip_btn", story_art::kSkipButton.width, story_art::kSkipButton.height,
                    [](Canvas& c, bool pressed) { story_art::drawSkipButton(c, pressed); });
  const auto closingDef = makeArtDef("story_closing", [](Canvas& c, const Clip&) {
    c.fillRect(0, 0, 480, 320, Color::hex(0x000000));
  });
  for (std::size_t i = 0; i < table.size(); ++i) {
    const StretchFrames& s = table[i];
    const Stretch& stretch = stretches[i];
    int n = 0;
    for (const auto& panel : stretch.panels) {
      // Each panel clip gets its own shared copy, numbered from 1 within its stretch, as in
      // "story_opening1_1".
      auto shared = std::make_shared<const Panel>(panel);
      const std::string symbol = std::string("story_") + s.id + "_" + std::to_string(++n);
      // The last frame of a placement is inclusive, hence the minus one here and in the ranges
      // below.
      root.place("story_panel", storyPanelDef(shared, symbol), panel.first,
                 panel.first + panel.frames - 1);
    }
    const int label = labelFrame(s);
    root.label(s.label, label);
    // The black covers the label up to the frame before the end: 3026 to 3031 for opening1, which
    // ends at 3032. The end frame itself is left to its own actions.
    root.place("story_closing", closingDef, label, s.end - 1);
    // The skip button is there, and wired, only while it is armed.
    root.place("skip_btn", skipDef, s.armed, label - 1, story_art::kSkipButton.x,
               story_art::kSkipButton.y);
    // The handler is wired on the button's first frame, as the child exists only from there. Name
    // and function are captured by value, so the script doesn't depend on the loop's references.
    root.script(s.armed, [handler = std::string(s.handler), fn = s.skip](Clip& r) {
      if (Clip* b = r.child("skip_btn")) b->on(EventKind::Click, handler, fn);
    });
    // A stretch starts with no bed of an earlier one, and its label stops its
    // own, whether the stretch was watched to the end or skipped.
    root.script(s.first, [](Clip& r) { stopBed(GameRoot::of(r)); });
    root.script(label, [](Clip& r) { stopBed(GameRoot::of(r)); });
  }
}

}  // namespace v2::story
