/*
 * Builds the three instruction panels as timeline clips from plain tables of pages. build turns a
 * Panel into a clip with its stops and its adjust label, and drawPanelFrame works out the whole
 * look of a frame from the frame number alone, with no state between frames. A panel with an
 * adjust part waits before it until something outside plays that label, and reaching it sets
 * instrRUN.
 */
#include "missions/tutorial/tutorial_instructions.hpp"

#include <memory>
#include <string>
#include <vector>

#include "content/motion.hpp"
#include "content/tutorial_art.hpp"
#include "game/game_root.hpp"
#include "platform/clip.hpp"

namespace v2::tutorial {

namespace {

// Characters typed per frame: a line of the panel appears in under a second.
constexpr double kTypeSpeed = 3;
// Only the first page slides in; later pages replace it in place with a flash.
constexpr int kSlideFrames = 10;

// One page of a panel and the frame on which it arrives.
struct Page {
  int first;
  InstructionPage text;
  int dot = 0;  // its place in a sequence of tips (0: not part of one)
};

// Frames count from 1, which lets 0 mean none. There must be at least one page, and pages must be
// in rising order of their first frame.
struct Panel {
  std::string symbol;
  int frames;
  std::vector<Page> pages;
  int waitAt = 0;    // where the intro stops and waits (0: none)
  int adjustAt = 0;  // the first frame of the "adjust" part (0: none)
  int dots = 0;      // how many tips the adjust part cycles through
};

void drawPanelFrame(Canvas& c, const Panel& p, int frame) {
  const Page* page = &p.pages.front();
  for (const Page& candidate : p.pages) {
    // The last page that has begun wins: in step 2, frame 104 still shows the first page and 105
    // the second.
    if (candidate.first <= frame) page = &candidate;
  }
  const bool firstPage = page == &p.pages.front();
  const double in = firstPage ? motion::progress(frame, 1, kSlideFrames) : 1;
  // The first page begins typing halfway through its slide, at frame 6; a later one waits 3
  // frames, so a page from 105 types from 108. At 3 characters a frame, a body of 90 takes 31
  // frames.
  const int typeFrom = page->first + (firstPage ? kSlideFrames / 2 : 3);
  const double chars = static_cast<double>(page->text.body.size());
  const double typed =
      motion::progress(frame, typeFrom, typeFrom + static_cast<int>(chars / kTypeSpeed) + 1);
  const double flash = firstPage ? 0 : 1 - motion::progress(frame, page->first, page->first + 12);
  // A page outside the tips has dot 0, which passes no dots and the index -1; tip 1 becomes index
  // 0.
  drawInstruction(c, page->text, in, typed, flash, page->dot > 0 ? p.dots : 0, page->dot - 1);
}

ClipDefPtr build(const Panel& panel) {
  // The drawing closure shares ownership of this copy, because the caller's panel is a temporary
  // that is gone before the clip is drawn.
  auto p = std::make_shared<const Panel>(panel);
  ClipBuilder b(panel.symbol);
  b.frames(panel.frames).script(panel.frames, [](Clip& c) { c.stop(); });
  if (panel.waitAt > 0) b.script(panel.waitAt, [](Clip& c) { c.stop(); });
  if (panel.adjustAt > 0) {
    b.label("adjust", panel.adjustAt).script(panel.adjustAt, [](Clip& c) {
      GameRoot::of(c).state.instrRUN = true;
    });
  }
  b.art([p](Canvas& c, const Clip& self) { drawPanelFrame(c, *p, self.currentFrame()); });
  return b.build();
}

}  // namespace

ClipDefPtr stepOneInstructionDef() {
  static const ClipDefPtr def =
      build({"instr_step1",
             60,
             {{1,
               {"STEP 1 OF 3", "AIM AND FIRE",
                "Drag anywhere on the screen to move the scope. Put the small centre ring on the "
                "dummy's chest, then touch FIRE."}}}});
  return def;
}

ClipDefPtr stepTwoInstructionDef() {
  // The wait at 104 sits right before the adjust part at 105, so the second page cannot appear by
  // the clip simply playing on.
  static const ClipDefPtr def = build(
      {"instr_step2",
       177,
       {{1,
         {"STEP 2 OF 3", "READ THE RANGE",
          "A bottle has popped up on the far roof. Sweep the scope over the far roof and hold "
          "it there: the range-finder reads the distance."}},
        {105,
         {"STEP 2 OF 3", "TRY THE RIFLES",
          "Range locked. The arrows at the bottom switch between all ten rifles: pick the one "
          "you like and break the bottle."}}},
       104,
       105});
  return def;
}

ClipDefPtr stepThreeInstructionDef() {
  // The tips start at 170, 294 and 418, 124 frames each, and the last one ends the clip at 541. A
  // new tip means moving the frame count and the number of dots too.
  static const ClipDefPtr def =
      build({"instr_step3",
             541,
             {{1,
               {"STEP 3 OF 3", "THE LAST SHOT",
                "A steel plate stands by the water tower. Find it in the scope and knock it down "
                "to finish the training."}},
              {170,
               {"STEP 3 OF 3", "SINGLE SHOTS",
                "Rifles 1 to 5 hold one round: touch RELOAD after every shot and wait for the "
                "bolt."},
               1},
              {294,
               {"STEP 3 OF 3", "MAGAZINES",
                "Rifles 6 to 10 fire several rounds before they run dry. Watch the counter at the "
                "bottom left."},
               2},
              {418,
               {"STEP 3 OF 3", "ON A CONTRACT",
                "Hit only your target. A miss or a bystander warns everyone, and the job is "
                "lost."},
               3}},
             169,
             170,
             3});
  return def;
}

}  // namespace v2::tutorial
