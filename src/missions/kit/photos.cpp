#include "missions/kit/photos.hpp"

namespace v2::mission_kit {

void drawScenePhoto(Canvas& c, const std::string& key, double zoom, Point centre,
                    const std::function<void(Canvas&)>& draw) {
  constexpr double kWidth = 156;
  constexpr double kHeight = 110;
  c.cached(key, {0, 0, kWidth, kHeight}, [&](Canvas& cc) {
    cc.beginPath();
    cc.rect(0, 0, kWidth, kHeight);
    cc.clip();
    cc.save();
    cc.translate(kWidth / 2, kHeight / 2);
    cc.scale(zoom, zoom);
    cc.translate(-centre.x, -centre.y);
    draw(cc);
    cc.restore();
  });
}

void drawPersonAt(Canvas& c, Point feet, const PersonLook& look, Pose pose, double t,
                  double facing) {
  c.save();
  c.translate(feet.x, feet.y);
  drawPerson(c, look, pose, t, facing);
  c.restore();
}

}  // namespace v2::mission_kit
