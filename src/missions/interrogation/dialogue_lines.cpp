/*
 * Holds the spoken lines of the dialogue as one constant table, apart from the timeline that plays
 * them. The dialogue clip uses it in two ways: answers and replies are looked up by index when a
 * choice is offered or clicked, while the timed lines are turned into frame scripts when the clip
 * is built. Changing a wording here needs no change there, but moving a line in time has to fit
 * the frames of that timeline.
 */
#include "missions/interrogation/dialogue_lines.hpp"

namespace v2::interrogation {

// The table is built on the first call and every caller gets a reference to the same one. Indices
// count from 0 while the notes inside count from 1: answers[2][0] is the first answer of point 3,
// offered at frame 577. replies[i] belongs to answers[0][i], and only replies[0] follows the
// "whereisshe" opening. The timed frames are plain numbers: 407 and 835 have to stay equal to
// kScared1 and kScared2, or the cries come apart from the pushes that cause them.
const DialogueLines& dialogueLines() {
  static const DialogueLines lines{
      "Untie me and walk away. You have no idea who I carry for.",
      {{
          // 1: the opening question.
          {"Where is she, Nico? The boat you meet every night.",
           "Nobody can help you in here. Not even Sand.",
           "Sand pays you to carry bags. I'm here about the bags."},
          // 2: the files.
          {"Harlow sends me the contracts. Who sends Harlow?",
           "Every name on my list once worked for Meridian. Why?",
           "I read the files, Nico. Tell me what I missed."},
          // 3: after his courage comes back.
          {"Try me. Count the teeth on that blade.",
           "You're right. I don't do slow. Tonight I'll learn.",
           "Keep talking. The saw doesn't mind waiting."},
          // 4: Harlow.
          {"Harlow works for Sand. Then what am I for?",
           "Every contract came through Harlow. Why me?",
           "Slower, Nico. What does Sand want with me?"},
          // 5: the end of the line.
          {"Finished how? Say it.", "Who finishes me? Sand's gunmen?",
           "Say it plainly. What happens to me?"},
      }},
      {"What boat? I carry envelopes. Paper. That's all I do.",
       "You can't touch me. Victor Sand owns this city, and the police in it.",
       "You can't touch me. Lay a finger on Sand's courier and you're fish food."},
      {
          {230, false, "I told you. Envelopes. Go and ask your fixer."},
          {300, false, "Whatever you think you know, it dies with you."},
          // The first fear stage.
          {407, false, "Wait. Wait! What are you doing?"},
          {420, false, "Hey! HEY! Turn that thing off!"},
          {455, false, "You're insane! Okay, okay, I'll talk! Just stop it!"},
          // He gets his nerve back.
          {500, false, "Ha. You stopped. You won't do it. I see it in your face."},
          {536, false, "Men like you need a rifle and half a mile. Not this."},
          {620, false, "You're bluffing. You pull triggers, you don't push chairs."},
          {700, false, "Sand pays me to carry bags, not to bleed for him."},
          {770, false, "Go on, then. Push. I dare you."},
          // The second fear stage.
          {835, false, "No. No, no, no..."},
          {845, false, "NO! STOP! Please, stop, I'll tell you everything!"},
          {878, false, "Harlow! It's Harlow! He's been Sand's man from the start!"},
          {940, false, "You're the broom. Everyone who saw the night shipments, you swept up."},
          {1030, false, "And when the last shipment is safe, the broom goes in the fire."},
          // The confession.
          {1140, false, "Harlow sold you. Sand hands you to Calder as the Ghost, every file."},
          {1210, false, "That's all of it, I swear. The papers are at the tower. Let me go."},
          {1262, true, "Sand, then. The tower. And after him, nobody."},
          {1320, false, "Please... I told you everything. Please."},
      },
  };
  return lines;
}

}  // namespace v2::interrogation
