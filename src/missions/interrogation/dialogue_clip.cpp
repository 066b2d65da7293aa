/*
 * Builds the dialogue as one timeline whose frame scripts put lines into two speech panels and
 * halt wherever the player has to act. At a choice point a clicked answer button sets it going
 * again; at the two waiting frames it is the mission's push handler that does so, by jumping to a
 * label. Words travel through the clip's texts `line` and `bobLine`: a click stores them and the
 * script of a later frame shows them. Progress goes back to the mission as flags on the parent
 * clip.
 */
#include "missions/interrogation/dialogue_clip.hpp"

#include <string>

#include "missions/interrogation/dialogue_lines.hpp"
#include "missions/interrogation/interrogation_layout.hpp"
#include "missions/interrogation/workshop_art.hpp"
#include "platform/clip.hpp"

namespace v2::interrogation {

namespace {

namespace L = layout;

// A panel keeps its text until the next call replaces it, and an empty text makes drawSpeechPanel
// draw nothing at all.
void show(Clip& inter, const char* field, const std::string& text) {
  if (Clip* f = inter.child(field)) f->text = text;
}

// The mission clip's flag `name`.
void setMissionFlag(Clip& inter, const char* name, bool value) {
  if (Clip* m = inter.parent()) m->vars[name] = value ? 1 : 0;
}

// Wires the three answers of choice point `point` (0-based) to their own
// buttons, which stand on that frame only: the buttons of an earlier point
// are gone, and with them its answers.
void offerAnswers(Clip& inter, int point) {
  const DialogueLines& lines = dialogueLines();
  for (int i = 0; i < 3; ++i) {
    const std::string name = "a" + std::to_string(i + 1);
    Clip* button = inter.child(name);
    if (!button) continue;
    button->text = lines.answers[point][i];
    button->on(EventKind::Click, name + "handler", [point, i](const Event& e) {
      Clip* dialogue = e.current ? e.current->parent() : nullptr;
      if (!dialogue) return;
      const DialogueLines& said = dialogueLines();
      // The texts are stored before the timeline moves, because the scripts ahead read them. Only
      // the first point branches: its second answer (i = 1) stores replies[1] and jumps to frame
      // 44, while a click at frame 158 just plays on into 159, which shows `line`.
      dialogue->texts["line"] = said.answers[point][i];
      if (point > 0) {
        dialogue->play();
        return;
      }
      dialogue->texts["bobLine"] = said.replies[i];
      dialogue->gotoAndPlay(i == 0 ? "whereisshe" : "youcanttouchme");
    });
  }
}

ClipDefPtr speechDef(const char* symbol, bool hero, const Rect& box) {
  return ClipBuilder(symbol)
      .art([hero, box](Canvas& c, const Clip& self) {
        drawSpeechPanel(c, hero, self.text, box.width, box.height);
      })
      .shape({0, 0, box.width, box.height})
      .build();
}

ClipDefPtr answerDef(int index) {
  const Rect box = L::answerBox(index);
  const std::string symbol = "a" + std::to_string(index + 1);
  return ClipBuilder(symbol)
      .art([index, box](Canvas& c, const Clip& self) {
        drawAnswerButton(c, index, self.text, box.width, box.height, self.pressed());
      })
      .hit({0, 0, box.width, box.height})
      .build();
}

}  // namespace

// Matches the exact frame only: 577 gives 3, 578 gives 0.
int choicePointAt(int frame) {
  for (int i = 0; i < 5; ++i) {
    if (kChoiceFrames[i] == frame) return i + 1;
  }
  return 0;
}

ClipDefPtr dialogueClipDef() {
  static const ClipDefPtr def = [] {
    ClipBuilder b("inter");
    b.frames(kDialogueFrames)
        .label("whereisshe", kWhereIsShe)
        .label("youcanttouchme", kYouCantTouchMe)
        .label("scared1", kScared1)
        .label("notafraid", kNotAfraid)
        .label("scared2", kScared2);
    b.place("bob", speechDef("bob", false, L::kBobPanel), 1, kDialogueFrames, L::kBobPanel.x,
            L::kBobPanel.y);
    b.place("tyler", speechDef("tyler", true, L::kTylerPanel), 1, kDialogueFrames, L::kTylerPanel.x,
            L::kTylerPanel.y);
    for (int frame : kChoiceFrames) {
      for (int i = 0; i < 3; ++i) {
        const Rect box = L::answerBox(i);
        b.place("a" + std::to_string(i + 1), answerDef(i), frame, frame, box.x, box.y);
      }
    }

    // The course of the dialogue.
    b.script(1, [](Clip& inter) {
      inter.stop();
      inter.texts["line"] = "";
      inter.texts["bobLine"] = "";
      show(inter, "bob", dialogueLines().opening);
      show(inter, "tyler", "");
      offerAnswers(inter, 0);
    });
    // Each opening starts with the hero's question.
    for (int frame : {kWhereIsShe, kYouCantTouchMe}) {
      b.script(frame, [](Clip& inter) { show(inter, "tyler", inter.texts["line"]); });
    }
    // Both openings meet here. The one from frame 2 passes 44 on its way, where the same `line` is
    // shown a second time.
    b.script(kReply, [](Clip& inter) { show(inter, "bob", inter.texts["bobLine"]); });
    for (int point = 1; point < 5; ++point) {
      const int frame = kChoiceFrames[point];
      b.script(frame, [point](Clip& inter) {
        inter.stop();
        offerAnswers(inter, point);
      });
      b.script(frame + 1, [](Clip& inter) { show(inter, "tyler", inter.texts["line"]); });
    }
    // No answer button stands on this frame; movingRight moves the dialogue on, by jumping to
    // "scared1" past kFearZone.
    b.script(kWaitFirst, [](Clip& inter) { inter.stop(); });
    b.script(kScared1, [](Clip& inter) { show(inter, "tyler", inter.texts["line"]); });
    b.script(kToNotAfraid, [](Clip& inter) { inter.gotoAndPlay("notafraid"); });
    b.script(kNotAfraid, [](Clip& inter) { setMissionFlag(inter, "interrogation2done", true); });
    // Lowering the flag opens the second stage: a push past kSecondZone may now jump to "scared2",
    // whose script raises the flag again so that further steps don't restart the scene.
    b.script(kWaitSecond, [](Clip& inter) {
      inter.stop();
      setMissionFlag(inter, "interrogation3", false);
    });
    b.script(kScared2, [](Clip& inter) { setMissionFlag(inter, "interrogation3", true); });
    // throughTheBlade reads this flag: until it is set, his death fails the attempt.
    b.script(kConfessed, [](Clip& inter) { setMissionFlag(inter, "interDone", true); });
    b.script(kDialogueFrames, [](Clip& inter) { inter.stop(); });

    // The lines said between the choices, after the frame's own work.
    for (const TimedLine& line : dialogueLines().timed) {
      const std::string text = line.text;
      const bool hero = line.hero;
      b.script(line.frame,
               [text, hero](Clip& inter) { show(inter, hero ? "tyler" : "bob", text); });
    }
    return b.build();
  }();
  return def;
}

}  // namespace v2::interrogation
