#pragma once

#include <functional>

#include "platform/clip_def.hpp"

namespace v2 {

// The results screen `foto_anim_holder` of the mission clip's "success"
// frame, placed at the stage origin; it covers the stage. Frame 1 settles the
// mission (pay, score, lifetime totals); after a 50-frame entrance frame 51
// stops, wires `goHome_btn`, advances the progress counters and saves.
// Children: `foto_holder` (frame = mission index + 1), `mission_title` (the
// name card), the text fields `shotsfired_txt`, `shotshit_txt`,
// `civilianskilled_txt`, `missionfails_txt`, `accuracy_txt`, `score_txt`,
// `moneyearned_txt`, and `goHome_btn`.
// `photo` draws the mission's picture in the photo window
// (mission_ui_layout::kPhotoWindow-sized) from its origin; without one the
// window shows a stock surveillance picture.
using PhotoFn = std::function<void(Canvas&)>;
ClipDefPtr resultsScreenDef(PhotoFn photo = {});

// The interrogation's variant: `foto_holder` always shows frame 1, there is
// no `accuracy_txt`, the score grows by 8500 per target less 2600 per failed
// attempt and 1000 per bystander, and the medal `moneymaker` is not checked.
ClipDefPtr interrogationResultsDef(PhotoFn photo);

// The mission name card: frame 1 stops and fills `title_txt` with
// `missionTitle` and `punchline_txt` with `punchline`.
ClipDefPtr missionNameCardDef();

}  // namespace v2
