/*
 * Draws the story scenes on a fixed stage of 480 by 320 units: people as colour tables or black
 * outlines, texts over the picture, weather and light, props, and the final scoreboard. Nothing
 * here keeps animation state: moving parts are computed from the time passed in, and scattered
 * ones from fixed noise seeds, so the same arguments give the same picture. The costlier pictures
 * that hold still go through the canvas's named cache, while their fades and moving pieces are
 * drawn live. Some drawings are split so that a caller can put light or darkness between the
 * layers, and the later layer then takes colours already dimmed to match. Such pairs repeat each
 * other's layout numbers and must be changed together.
 */
#include "content/story_art.hpp"
#include "content/art_kit.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

#include "content/art_noise.hpp"
#include "content/medal_art.hpp"
#include "content/ui_kit.hpp"

namespace v2::story_art {

namespace {

constexpr double kPi = std::numbers::pi;
// The stage in canvas units. The letterbox, text shade, wash, rain and scoreboard are laid out
// against these two sizes, so they expect a canvas whose origin is the stage's top left corner.
constexpr double kW = 480;
constexpr double kH = 320;

using art::hash32;
using art::noise;

// The first word of a speaker's label, in capitals: "HARLOW (PHONE)" -> "HARLOW".
std::string speakerKey(const std::string& speaker) {
  // Stops at the first space or bracket, so "Radio 2" gives "RADIO". An empty label, or one that
  // starts with a space, gives an empty key, which speakerColor does not find and answers with its
  // default.
  std::string key;
  for (const char ch : speaker) {
    if (ch == ' ' || ch == '(') break;
    // The cast matters: std::toupper is undefined for negative values, which a plain char can hold
    // for bytes outside ASCII.
    key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  }
  return key;
}

}  // namespace

// --- Cast ------------------------------------------------------------------------

PersonLook castLook(const std::string& name) {
  // Starts from PersonLook's own defaults, and the branches overwrite just the fields they name. A
  // field missing from a branch, such as the cleaner's skin, therefore follows the defaults and
  // changes when they do.
  PersonLook l;
  if (name == "varnley" || name == "varnley_home") {
    l.skin = Color::hex(0xd7a07f);
    l.hair = Color::hex(0x2a211c);
    l.hairStyle = HairStyle::Short;
    l.beard = true;
    l.top = Color::hex(0x2f3541);
    l.topType = TopType::Coat;
    l.shirt = Color::hex(0x6f7d8f);
    l.trousers = Color::hex(0x22262e);
    l.shoes = Color::hex(0x17181b);
    l.height = 1.05;
    // The clothes for home are laid over the full look set above, so this must come after it.
    // Face, hair, beard, trousers, shoes and height stay shared, which keeps him recognisable in
    // both outfits.
    if (name == "varnley_home") {
      l.topType = TopType::Shirt;
      l.top = Color::hex(0x4f5f74);
      l.shirt = Color::hex(0x3a4657);
    }
  } else if (name == "calder") {
    l.skin = Color::hex(0xe6b592);
    l.hair = Color::hex(0x7a3b22);
    l.hairStyle = HairStyle::Ponytail;
    l.top = Color::hex(0xa88c5e);
    l.topType = TopType::Coat;
    l.shirt = Color::hex(0xeae6dc);
    l.trousers = Color::hex(0x2e3441);
    l.shoes = Color::hex(0x2a1f1a);
    l.build = Build::Slim;
    l.height = 0.97;
  } else if (name == "sand") {
    l.skin = Color::hex(0xe0ae8e);
    l.hair = Color::hex(0xb9b6b0);
    l.hairStyle = HairStyle::Short;
    l.top = Color::hex(0x1b1e29);
    l.topType = TopType::SuitJacket;
    l.shirt = Color::hex(0xf1efe9);
    l.tie = true;
    l.tieColor = Color::hex(0x8d1a2b);
    l.trousers = Color::hex(0x1b1e29);
    l.build = Build::Heavy;
  } else if (name == "nico") {
    l.skin = Color::hex(0xcf9a74);
    l.hair = Color::hex(0x1d1a17);
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0x252c26);
    l.top = Color::hex(0x5a3b2a);
    l.topType = TopType::Hoodie;
    l.shirt = Color::hex(0x3b2a20);
    l.trousers = Color::hex(0x34465f);
    l.shoes = Color::hex(0xd9d4c8);
    l.build = Build::Slim;
    l.backpack = true;
    l.backpackColor = Color::hex(0x2b2f33);
  } else if (name == "cop" || name == "cop2") {
    // The two officers share one uniform and differ in skin here and in build below. The test on
    // the name is needed twice because both come through the same branch.
    l.skin = name == "cop" ? Color::hex(0xc98f6b) : Color::hex(0x8d5a3e);
    l.hair = Color::hex(0x1f1a16);
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0x15233b);
    l.top = Color::hex(0x22395e);
    l.topType = TopType::Uniform;
    l.shirt = Color::hex(0xd8dde6);
    l.trousers = Color::hex(0x1a2336);
    l.build = name == "cop" ? Build::Heavy : Build::Average;
  } else if (name == "gunman") {
    l.skin = Color::hex(0xd3a07e);
    l.hair = Color::hex(0x111111);
    l.hairStyle = HairStyle::Bald;
    l.top = Color::hex(0x15171c);
    l.topType = TopType::Coat;
    l.shirt = Color::hex(0x15171c);
    l.trousers = Color::hex(0x15171c);
    l.sunglasses = true;
    l.item = Item::Rifle;
    l.build = Build::Heavy;
  } else if (name == "cleaner") {
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0x2d4f7c);
    l.topType = TopType::Overalls;
    l.top = Color::hex(0x3e6fa0);
    l.vest = true;
  } else if (name == "guard") {
    l.skin = Color::hex(0xb07a58);
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0x1e2a3a);
    l.topType = TopType::Uniform;
    l.top = Color::hex(0x3a4a5e);
  } else if (name == "diver") {
    l.hairStyle = HairStyle::Short;
    l.hair = Color::hex(0xc9a05a);
    l.topType = TopType::Shirt;
    l.top = Color::hex(0xe2563a);
    l.skin = Color::hex(0xe8b48e);
  } else if (name == "hunter") {
    l.hairStyle = HairStyle::Hat;
    l.hat = Color::hex(0x4a5a2e);
    l.topType = TopType::Coat;
    l.top = Color::hex(0x5e6b38);
    l.beard = true;
  } else if (name == "painter") {
    l.hairStyle = HairStyle::Cap;
    l.hat = Color::hex(0xeeeeee);
    l.topType = TopType::Overalls;
    l.top = Color::hex(0xe8e4da);
  } else if (name == "passerby") {
    // The whole look comes from casualLook with a fixed number, and nothing set in l is used. The
    // other passer-by differs just in that number.
    return casualLook(17);
  } else if (name == "passerby2") {
    return casualLook(42);
  }
  // A name without a branch ends here with the plain defaults and no error. That includes the
  // three names of isSilhouette, whose figures are drawn by drawSilhouette without asking for a
  // look.
  return l;
}

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid. Each name in it has either a branch in castLook or a place in isSilhouette, and a
// new one needs the same, or it shows up with default looks.
const std::vector<std::string>& castNames() {
  static const std::vector<std::string> names = {
      "varnley", "varnley_home", "varnley_shadow", "harlow", "calder",   "sand",      "sand_shadow",
      "nico",    "cop",          "cop2",           "gunman", "passerby", "passerby2", "cleaner",
      "guard",   "diver",        "hunter",         "painter"};
  return names;
}

// Tells which cast members are drawn as dark outlines instead of coloured people. The comparison
// is exact and in lower case, unlike speakerColor, which folds its label to capitals.
bool isSilhouette(const std::string& name) {
  return name == "harlow" || name == "varnley_shadow" || name == "sand_shadow";
}

namespace {

// The outline of a standing figure: legs, coat or jacket, arms, head, and a
// hat for Harlow. Drawn as one fill so that a shifted copy makes a rim.
void silhouetteShape(Canvas& c, const std::string& name, Pose pose, double t, const Color& ink) {
  // Harlow and Sand's shadow have proportions of their own. Any other name takes the remaining
  // variant: the narrowest shoulders, a long coat and a turned-up collar.
  const bool harlow = name == "harlow";
  const bool sand = name == "sand_shadow";
  // Breathing lifts and lowers the shoulder line by 0.35 units, once in about 79 units of t. Arms,
  // neck, head and hat are placed from that line and move with it, while hem and feet stay put.
  const double breathe = std::sin(t * 0.08) * 0.35;
  // The feet stand at y 0 and up is negative, so the shoulders are near -46 and a bare head ends
  // near -61.
  const double shoulder = -46 + breathe;
  // Half the width of the shoulders. The coat and both arms are built outwards from it, so this
  // one number makes a figure broader.
  const double half = sand ? 10.5 : harlow ? 10 : 8.5;
  // Legs, scissoring when walking.
  const double stride = pose == Pose::Walk || pose == Pose::Run ? std::sin(t * 0.42) * 6 : 0;
  // Just the feet take the stride; the hips at y -24 stay fixed, so the legs swing like scissors.
  // At a full stride of 6 the left foot spans -10.5 to -7.5 and the right one 7.5 to 11. In other
  // poses the stride is 0.
  art::polygonPath(c, {{-4.5 - stride, 0}, {-1.5 - stride, 0}, {0.5, -24}, {-5, -24}});
  // The second leg is added to the path begun for the first, so that one fill covers both.
  c.moveTo(1.5 + stride, 0);
  c.lineTo(5 + stride, 0);
  c.lineTo(5.5, -24);
  c.lineTo(-0.5, -24);
  c.closePath();
  c.fill(ink);
  // Shoes.
  c.roundedRect(-6 - stride, -2.2, 7.5, 2.4, 1);
  c.fill(ink);
  c.roundedRect(1 + stride, -2.2, 7.5, 2.4, 1);
  c.fill(ink);
  // Coat (long for Harlow and Varnley, a jacket for Sand).
  const double hem = sand ? -22 : -15;
  c.beginPath();
  c.moveTo(-half, shoulder + 2);
  c.curveTo(-half - 1, shoulder - 1, half + 1, shoulder - 1, half, shoulder + 2);
  // The long coats flare by 2.5 units at the hem and the jacket falls straight. Either hem, at -22
  // or -15, lies below the tops of the legs at -24, so no gap opens at the waist.
  c.lineTo(half + (sand ? 0 : 2.5), hem);
  c.lineTo(-half - (sand ? 0 : 2.5), hem);
  c.closePath();
  c.fill(ink);
  // Arms hang at the sides, a little apart from the body.
  c.beginPath();
  c.moveTo(half - 1, shoulder + 2);
  c.curveTo(half + 3, shoulder + 10, half + 3, shoulder + 20, half + 1.5, shoulder + 24);
  c.moveTo(-half + 1, shoulder + 2);
  c.curveTo(-half - 3, shoulder + 10, -half - 3, shoulder + 20, -half - 1.5, shoulder + 24);
  // Both arms are open curves in one path and get their thickness from this stroke.
  c.stroke(ink, 4.2);
  // Neck and head.
  c.fillRect(-2, shoulder - 5, 4, 6, ink);
  // The head sits 0.6 units forward of the middle, so the figure faces right until drawSilhouette
  // mirrors it.
  c.ellipse(0.6, shoulder - 9, 5.2, 6);
  c.fill(ink);
  if (harlow) {
    // A wide-brimmed hat, pulled low.
    c.ellipse(0.6, shoulder - 12.5, 9.5, 1.8);
    c.fill(ink);
    c.roundedRect(-4.6, shoulder - 19.5, 10.4, 7.5, 2.5);
    c.fill(ink);
  } else if (!sand) {
    // Collar turned up.
    art::polygon(c, {{-5, shoulder + 1}, {-4, shoulder - 5}, {5, shoulder - 5}, {6, shoulder + 1}},
                 ink);
  }
}

// A scoped bolt-action rifle as one outline, butt at x -22, muzzle at x 31,
// the bore on y 0: stock with its comb, wrist and pistol grip, forend,
// tapering barrel, the bolt's knob and the scope on two rings. Every part
// winds the same way, so where they overlap the fill stays solid.
void rifleShape(Canvas& c) {
  // Builds the path and leaves it unfilled, because drawSilhouette needs the same outline in two
  // colours. Any path the caller had begun is dropped here.
  c.beginPath();
  // Stock and forend.
  c.moveTo(-22, -2.4);
  c.curveTo(-16, -2.2, -11, -1.8, -8, -1.2);
  c.lineTo(12, -0.9);
  c.lineTo(12.6, 0.2);
  c.lineTo(12, 1.5);
  c.lineTo(-1, 1.7);
  c.curveTo(-2.5, 1.8, -3.2, 2.4, -3.4, 3.1);
  c.lineTo(-4.2, 5.2);
  c.lineTo(-6.2, 4.9);
  c.curveTo(-6.4, 3.3, -7.2, 2.3, -9, 2.2);
  c.lineTo(-22, 3.6);
  c.closePath();
  // Barrel, thinning to the muzzle, and its crown.
  c.moveTo(11, -0.75);
  // The barrel starts at x 11, inside the forend that reaches 12.6, and the crown starts at 29.6,
  // before the barrel ends at 30. The overlaps keep seams from showing between the parts.
  c.lineTo(30, -0.5);
  c.lineTo(30, 0.5);
  c.lineTo(11, 0.75);
  c.closePath();
  c.moveTo(29.6, -0.75);
  c.lineTo(31.2, -0.75);
  c.lineTo(31.2, 0.75);
  c.lineTo(29.6, 0.75);
  c.closePath();
  // The bolt's handle and knob.
  c.moveTo(-4.6, 0.4);
  c.lineTo(-3.8, 0.6);
  c.lineTo(-5.0, 2.9);
  c.lineTo(-5.8, 2.6);
  c.closePath();
  c.moveTo(-4.3, 3.1);
  // The circle's centre is -5.4 and its radius 1.1, so it begins at x -4.3, exactly where the
  // moveTo stands. Another start point would add a stray line to the outline.
  c.arc(-5.4, 3.1, 1.1, 0, 2 * std::numbers::pi);
  c.closePath();
  // The scope: eyepiece bell, tube, objective bell, on two rings.
  c.moveTo(-7, -4.7);
  c.lineTo(-4.2, -4.7);
  c.lineTo(-3.2, -4.1);
  c.lineTo(5, -4.1);
  c.lineTo(7.2, -5.3);
  c.lineTo(9.6, -5.3);
  c.lineTo(9.6, -1.5);
  c.lineTo(7.2, -1.5);
  c.lineTo(5, -2.5);
  c.lineTo(-3.2, -2.5);
  c.lineTo(-4.2, -1.9);
  c.lineTo(-7, -1.9);
  c.closePath();
  // The rings join the scope to the stock: they begin at y -2.7, inside the tube whose underside
  // is at -2.5, and end at -0.8, just inside the stock's top edge.
  for (const double x : {-1.6, 3.6}) {
    c.moveTo(x, -2.7);
    c.lineTo(x + 1.6, -2.7);
    c.lineTo(x + 1.9, -0.8);
    c.lineTo(x - 0.3, -0.8);
    c.closePath();
  }
}

}  // namespace

void drawSilhouette(Canvas& c, const std::string& name, Pose pose, double t, double facing,
                    const Color& rim, bool rifle) {
  // Draws the figure twice, first in the rim colour and shifted, then in near-black at its true
  // place. What the second copy leaves uncovered is a thin lit edge. The feet stand at the
  // canvas's origin, so the caller moves the canvas to where the figure should be.
  c.save();
  // Mirroring comes before the rim's shift, so the lit edge is on the side the figure faces. A
  // facing of 0 counts as right.
  c.scale(facing < 0 ? -1 : 1, 1);
  c.save();
  c.translate(0.9, -0.5);
  silhouetteShape(c, name, pose, t, rim);
  c.restore();
  silhouetteShape(c, name, pose, t, Color::hex(0x06080d));
  if (rifle) {
    // The rifle on the shoulder, muzzle up in front: a rim of light along
    // its top edge, as on the figure.
    c.save();
    c.translate(4, -40);
    // A turn of about 41 degrees, counter-clockwise on the screen. It takes the muzzle from (31,
    // 0) to roughly (27, -60) in the figure's units and the butt to about (-12, -26), so the rifle
    // crosses the body with the muzzle level with the head.
    c.rotate(-0.72);
    c.save();
    // The shift is made in the turned frame, so the rim follows the rifle's upper edge rather than
    // the figure's. The inner save and restore undo it before the dark copy is filled.
    c.translate(0.5, -0.6);
    rifleShape(c);
    c.fill(rim);
    c.restore();
    rifleShape(c);
    c.fill(Color::hex(0x06080d));
    c.restore();
  }
  if (name == "harlow") {
    // The glow of his cigarette.
    const double glow = 0.6 + 0.4 * std::sin(t * 0.05);
    // The glow swings between 0.2 and 1.0, once in about 126 units of t. The core and its larger
    // halo share it, the halo at a quarter of the strength. Both are drawn before the last
    // restore, so the cigarette turns with the face.
    c.circle(4.8, -50.5, 0.8);
    c.fill(Color::hex(0xff7a3a, glow));
    c.circle(4.8, -50.5, 2.6);
    c.fill(Color::hex(0xff7a3a, 0.25 * glow));
  }
  c.restore();
}

// Looks up the label's first word, so "Harlow (phone)" and "HARLOW" share one colour. A speaker
// missing from the table gets the dim ink and no error. Keys must be in capitals, since speakerKey
// returns nothing else for plain letters.
Color speakerColor(const std::string& speaker) {
  static const std::map<std::string, Color> colors = {
      {"VARNLEY", palette::amber},      {"HARLOW", palette::tealBright},
      {"CALDER", Color::hex(0x8fc2ff)}, {"SAND", Color::hex(0xff7a6a)},
      {"NICO", Color::hex(0xa6e07a)},   {"SERGEANT", Color::hex(0xc6ccd8)},
      {"RADIO", Color::hex(0xc6ccd8)},  {"MAIL", palette::windowCool}};
  const auto it = colors.find(speakerKey(speaker));
  return it == colors.end() ? palette::inkDim : it->second;
}

// --- Text over the picture --------------------------------------------------

// The texts' drawings, blitted by their callers once they hold still.
static void drawPlaceStampLive(Canvas& c, const std::string& text, std::size_t n, double alpha,
                               double x, double y, double full);
static void drawCaptionBox(Canvas& c, const std::vector<std::string>& lines, double x, double y,
                           double boxW, double boxH, double size, double lineH, double alpha);
static void drawSubtitleLines(Canvas& c, const std::string& speaker,
                              const std::vector<std::string>& lines, double y, double size,
                              double lineH, double alpha);

// Two black bars across the full width, each kLetterbox high. The place stamp, captions and
// subtitles measure their distance from the same constant, so a change of the bars moves the texts
// too.
void drawLetterbox(Canvas& c) {
  c.fillRect(0, 0, kW, kLetterbox, Color::hex(0x000000));
  c.fillRect(0, kH - kLetterbox, kW, kLetterbox, Color::hex(0x000000));
}

void drawTextShade(Canvas& c, double alpha) {
  if (alpha <= 0) return;
  // Fully in, it is the same picture under every line: blitted.
  if (alpha >= 1) {
    // One fixed key is enough, because at full strength the picture depends on no argument. It
    // covers the lowest 110 units, from y 210 to 320.
    c.cached("story.textShade", {0, kH - 110, kW, 110}, [](Canvas& cc) {
      cc.beginPath();
      cc.rect(0, kH - 110, kW, 110);
      cc.fill(Gradient::linear(0, kH - 110, 0, kH,
                               {{0, Color::hex(0x000000, 0)},
                                {0.55, Color::hex(0x000000, 0.45)},
                                {1, Color::hex(0x000000, 0.7)}}));
    });
    return;
  }
  // The same ramp with its alphas scaled: at alpha 0.5 the stops are 0, 0.225 and 0.35. At 1 they
  // would equal the cached picture, so the change from drawing to blitting does not show. The two
  // sets of numbers have to stay the same.
  c.beginPath();
  c.rect(0, kH - 110, kW, 110);
  c.fill(Gradient::linear(0, kH - 110, 0, kH,
                          {{0, Color::hex(0x000000, 0)},
                           {0.55, Color::hex(0x000000, 0.45 * alpha)},
                           {1, Color::hex(0x000000, 0.7 * alpha)}}));
}

void drawPlaceStamp(Canvas& c, const std::string& text, double reveal, double alpha) {
  if (alpha <= 0 || text.empty()) return;
  // The number of bytes typed so far, with reveal clamped to 0 to 1, which keeps n within the
  // text. A text of 12 bytes at reveal 0.6 gives 7.2 and shows 7.
  const std::size_t n = static_cast<std::size_t>(
      std::round(std::clamp(reveal, 0.0, 1.0) * static_cast<double>(text.size())));
  const double x = 22;
  const double y = kLetterbox + 22;
  // Measured from the whole text, not the shown part, so the box has its final width from the
  // first letter on.
  const double full = measureTrackedText(c, text, 9.5, Font::CondensedBold, 1.6);
  // Typed in and shown in full, the stamp holds still: blitted.
  if (n >= text.size() && alpha >= 1) {
    // The cached area is one unit larger on each side than the box the live drawing fills. The
    // text is part of the key because both the letters and the width come from it. Alpha goes in
    // as 1, since values above 1 reach this branch as well.
    c.cached("story.placeStamp:" + text, {x - 9, y - 14, full + 22, 21},
             [&](Canvas& cc) { drawPlaceStampLive(cc, text, n, 1, x, y, full); });
    return;
  }
  drawPlaceStampLive(c, text, n, alpha, x, y, full);
}

static void drawPlaceStampLive(Canvas& c, const std::string& text, std::size_t n, double alpha,
                               double x, double y, double full) {
  // Called with n at most the text's length. The box uses the full width passed in, while letters
  // and cursor use the shown part.
  const std::string shown = text.substr(0, n);
  const bool fading = alpha < 1;
  // The layer makes box, bar and letters fade as one picture. With the alpha on each piece, the
  // box would show through the letters during a fade.
  if (fading) c.beginLayer();
  c.beginPath();
  c.rect(x - 8, y - 13, full + 20, 19);
  c.fill(Gradient::linear(x - 8, 0, x + full + 12, 0,
                          {{0, Color::hex(0x000000, 0.55)},
                           {0.8, Color::hex(0x000000, 0.35)},
                           {1, Color::hex(0x000000, 0)}}));
  c.fillRect(x - 8, y - 13, 2.5, 19, palette::accent);
  drawTrackedText(c, shown, x, y, 9.5, Font::CondensedBold, palette::amber, 1.6);
  // The cursor of the typing.
  if (n < text.size()) {
    // The cursor stands 2 units behind the last shown letter. It disappears once the last one is
    // typed, and this is what lets the finished stamp be cached as a still picture.
    const double cx = x + measureTrackedText(c, shown, 9.5, Font::CondensedBold, 1.6) + 2;
    c.fillRect(cx, y - 8, 4.5, 9, palette::amber.withAlpha(0.8));
  }
  if (fading) c.endLayer(alpha);
}

void drawCaption(Canvas& c, const std::string& text, double alpha) {
  if (alpha <= 0) return;
  constexpr double size = 12.5;
  constexpr double lineH = 16.5;
  constexpr double maxW = 380;
  const auto lines = c.wrap(text, maxW, size, Font::Serif);
  double w = 0;
  // The box fits the longest wrapped line and not the 380 units allowed, so a short caption gets a
  // small box.
  for (const auto& l : lines) w = std::max(w, c.measureText(l, size, Font::Serif));
  // The 30 units are the 17 to the left of the text, where drawCaptionBox puts it, and 13 to the
  // right.
  const double boxW = w + 30;
  const double boxH = static_cast<double>(lines.size()) * lineH + 14;
  const double x = (kW - boxW) / 2;
  // The box is anchored by its lower edge, 10 units above the bottom bar, and more lines push its
  // top upwards. Two lines make it 2 * 16.5 + 14 = 47 high.
  const double y = kH - kLetterbox - 10 - boxH;
  auto draw = [&](Canvas& on) { drawCaptionBox(on, lines, x, y, boxW, boxH, size, lineH, alpha); };
  // Fully in, the caption holds still: blitted; its fades are drawn.
  if (alpha >= 1) {
    // The margin of 10 on each side leaves room for the soft shadow, which reaches beyond the box.
    // The text alone identifies the picture, because the lines and all sizes follow from it and
    // from constants.
    c.cached("story.caption:" + text, {x - 10, y - 10, boxW + 20, boxH + 20}, draw);
  } else {
    draw(c);
  }
}

static void drawCaptionBox(Canvas& c, const std::vector<std::string>& lines, double x, double y,
                           double boxW, double boxH, double size, double lineH, double alpha) {
  // A group only while fading: a layer costs a whole-stage surface.
  const bool fading = alpha < 1;
  if (fading) c.beginLayer();
  drawSoftShadow(c, x, y, boxW, boxH, 3, 4, 0.35);
  c.roundedRect(x, y, boxW, boxH, 3);
  c.fill(Color::hex(0x0b1322, 0.88));
  c.roundedRect(x, y, boxW, boxH, 3);
  c.stroke(palette::amber.withAlpha(0.35), 0.8);
  c.fillRect(x, y + 3, 3, boxH - 6, palette::amber);
  // The first baseline, 19 units below the top of the box for a line height of 16.5. The loop then
  // steps down by one line height for each line.
  double by = y + 7 + lineH - 4.5;
  for (const auto& l : lines) {
    c.text(l, x + 17, by, size, Font::Serif, palette::moon);
    by += lineH;
  }
  if (fading) c.endLayer(alpha);
}

void drawSubtitle(Canvas& c, const std::string& speaker, const std::string& text, double alpha) {
  if (alpha <= 0) return;
  constexpr double size = 13.5;
  constexpr double lineH = 17;
  const auto lines = c.wrap(text, 410, size, Font::SansBold);
  const double bottom = kH - kLetterbox - 10;
  // The baseline of the first line, counted upwards from the last, which keeps its place. Two
  // lines start 17 units higher than one, so long subtitles do not run into the bottom bar.
  const double top = bottom - (static_cast<double>(lines.size()) - 1) * lineH;
  auto draw = [&](Canvas& on) { drawSubtitleLines(on, speaker, lines, top, size, lineH, alpha); };
  // Fully in, the line holds still: blitted; its fades are drawn.
  if (alpha >= 1) {
    // The top of the speaker's name: its baseline lies size + 5 above the first line, and 12 more
    // make room for its letters. The 5 repeats the one in drawSubtitleLines, and if they drift
    // apart, the cached picture can cut the name off.
    const double nameTop = top - size - 5 - 12;
    // The speaker is in the key beside the text, because the same words from another speaker have
    // a different name and colour. The 8 units below the last baseline hold the descenders and the
    // outline.
    c.cached("story.subtitle:" + speaker + ":" + text, {0, nameTop, kW, bottom + 8 - nameTop},
             draw);
  } else {
    draw(c);
  }
}

static void drawSubtitleLines(Canvas& c, const std::string& speaker,
                              const std::vector<std::string>& lines, double y, double size,
                              double lineH, double alpha) {
  const bool fading = alpha < 1;
  // Outlines and letters overlap, so a fade is applied to the finished group. At full alpha the
  // layer is left out to save its cost.
  if (fading) c.beginLayer();
  const std::string name = speaker;
  const double nameY = y - size - 5;
  const double nameW = measureTrackedText(c, name, 8.5, Font::CondensedBold, 1.4);
  const Color col = speakerColor(speaker);
  // A dash 8 units long on either side of the name, with a gap of 6. The left one starts 14 units
  // out because a rectangle is placed by its left edge.
  c.fillRect(kW / 2 - nameW / 2 - 14, nameY - 4, 8, 1.4, col);
  c.fillRect(kW / 2 + nameW / 2 + 6, nameY - 4, 8, 1.4, col);
  drawTrackedText(c, name, kW / 2, nameY, 8.5, Font::CondensedBold, col, 1.4, Align::Center);
  for (const auto& l : lines) {
    drawOutlinedText(c, l, kW / 2, y, size, Font::SansBold, palette::ink,
                     Color::hex(0x000000, 0.85), 1.1, Align::Center);
    y += lineH;
  }
  if (fading) c.endLayer(alpha);
}

void drawWindowSky(Canvas& c, const Rect& area, uint32_t seed) {
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.fill(Gradient::linear(0, area.y, 0, area.bottom(),
                          {{0, Color::hex(0x050a16)}, {1, Color::hex(0x173f5a)}}));
  c.beginPath();
  // One star for each 400 square units, so a window of 80 by 60 gets 12. An area smaller than 400
  // gets none.
  const int n = static_cast<int>(area.width * area.height / 400);
  for (int i = 0; i < n; ++i) {
    // The places come from the seed and the star's number, so the stars stay still from frame to
    // frame. The height uses the next seed so that it does not follow x, and the factor 0.6 keeps
    // the stars out of the lowest part of the sky.
    const double x = area.x + noise(seed, static_cast<uint32_t>(i)) * area.width;
    const double y = area.y + noise(seed + 1, static_cast<uint32_t>(i)) * area.height * 0.6;
    c.rect(x, y, 0.7, 0.7);
  }
  c.fill(Color::hex(0xe4eeff, 0.6));
}

// --- Effects -------------------------------------------------------------------

void drawRain(Canvas& c, double t, double alpha) {
  if (alpha <= 0) return;
  // No drops are stored. Each position is worked out from the drop's number and t, so any moment
  // can be drawn by itself. The streaks share one path and are stroked once.
  c.beginPath();
  for (uint32_t i = 0; i < 140; ++i) {
    const double speed = 9 + 5 * noise(91, i);
    const double len = 7 + 8 * noise(92, i);
    const double x0 = noise(93, i) * (kW + 80);
    // The fall wraps around over 350 units, from y -15 to 335. A streak is at most 15 long, so the
    // jump from the bottom back to the top happens off the stage.
    const double y = std::fmod(noise(94, i) * kH + t * speed, kH + 30) - 15;
    // A drop drifts left by 0.22 for each unit it falls. Adding kW + 80 keeps the value given to
    // fmod positive, since the drift is at most 77. A start at 0 after a fall of 100 gives 538,
    // and less the 40 it is drawn at 498.
    const double x = std::fmod(x0 - (y + 15) * 0.22 + kW + 80, kW + 80) - 40;
    c.moveTo(x, y);
    // The slope is the same 0.22 as the drift, so the streak points along its own path.
    c.lineTo(x - len * 0.22, y + len);
  }
  c.stroke(Color::hex(0xbcd4ee, 0.28 * alpha), 0.7);
}

namespace {

// The two ramps of a light's falloff: the darkness at the left, at the light
// and at the right (and at the top, the light and the bottom), and where the
// light stands across each.
struct Falloff {
  Color dark = Color::hex(0x05070d);
  // The light's place as fractions of the area, not in canvas units, so they can serve directly as
  // gradient stops.
  double fx, fy;
  double left, right, top, bottom;
};

Falloff falloff(const Rect& area, double cx, double cy, double strength) {
  Falloff f;
  // A light at or beyond the edge is treated as standing 8 % inside it. This keeps the gradient's
  // stops in order and the divisions in ramp away from zero. With an area from x 100 and 200 wide,
  // a light at x 50 would be at -0.25 and becomes 0.08.
  f.fx = std::clamp((cx - area.x) / area.width, 0.08, 0.92);
  f.fy = std::clamp((cy - area.y) / area.height, 0.08, 0.92);
  f.left = f.right = 0.6 * strength;
  f.top = 0.55 * strength;
  f.bottom = 0.4 * strength;
  return f;
}

// The darkness of a ramp from `a` at 0 through none at `at` to `b` at 1.
double ramp(double t, double at, double a, double b) {
  // With the light at 0.25 and 0.6 at both ends, t 0.125 gives 0.3 on the left and t 0.625 gives
  // 0.3 on the right. It needs `at` strictly between 0 and 1, which the clamp in falloff provides.
  t = std::clamp(t, 0.0, 1.0);
  return t < at ? a * (1 - t / at) : b * (t - at) / (1 - at);
}

}  // namespace

void drawLightFalloff(Canvas& c, const Rect& area, double cx, double cy, double strength) {
  // The test for an empty area has to come first, because falloff divides by its width and height.
  if (strength <= 0 || area.empty()) return;
  const Falloff f = falloff(area, cx, cy, strength);
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  // One ramp across and one down, laid over each other, so the corners get both. At strength 1 the
  // top left corner is darkened by 1 - 0.4 * 0.45 = 0.82.
  c.fill(Gradient::linear(area.x, 0, area.right(), 0,
                          {{0, f.dark.withAlpha(f.left)},
                           {f.fx, f.dark.withAlpha(0)},
                           {1, f.dark.withAlpha(f.right)}}));
  c.beginPath();
  c.rect(area.x, area.y, area.width, area.height);
  c.fill(Gradient::linear(0, area.y, 0, area.bottom(),
                          {{0, f.dark.withAlpha(f.top)},
                           {f.fy, f.dark.withAlpha(0)},
                           {1, f.dark.withAlpha(f.bottom)}}));
}

// Gives a colour as it would look under drawLightFalloff, for pieces drawn after the falloff is
// already in the picture. It uses the same falloff numbers and applies the two ramps in the same
// order. The arguments must match the ones given to drawLightFalloff, or the piece stands out from
// its surroundings.
Color throughLightFalloff(const Color& color, Point at, const Rect& area, double cx, double cy,
                          double strength) {
  if (strength <= 0 || area.empty()) return color;
  const Falloff f = falloff(area, cx, cy, strength);
  const double across = ramp((at.x - area.x) / area.width, f.fx, f.left, f.right);
  const double down = ramp((at.y - area.y) / area.height, f.fy, f.top, f.bottom);
  // The darkness is given the colour's own alpha before mixing, so that the tone changes and the
  // transparency does not. At the left edge, level with the light and at strength 1, the colour
  // moves 60 % towards the dark one and the second mix adds nothing.
  const Color seen =
      color.mix(f.dark.withAlpha(color.a), across).mix(f.dark.withAlpha(color.a), down);
  return seen;
}

void drawWash(Canvas& c, const Color& color, double alpha) {
  if (alpha <= 0) return;
  // The colour's own alpha is the upper limit: 0.8 at alpha 0.5 gives 0.4, and an alpha above 1
  // still gives 0.8.
  c.fillRect(0, 0, kW, kH, color.withAlpha(color.a * std::clamp(alpha, 0.0, 1.0)));
}

// --- The skip button ----------------------------------------------------------

void drawSkipButton(Canvas& c, bool pressed) {
  const double w = kSkipButton.width;
  const double h = kSkipButton.height;
  // The button is drawn from the origin, and the caller places it. When pressed, shape, text and
  // chevrons all move down by this one unit.
  const double dy = pressed ? 1 : 0;
  c.roundedRect(0, dy, w, h, h / 2);
  c.fill(pressed ? Color::hex(0x000000, 0.75) : Color::hex(0x05080f, 0.55));
  // Half a unit inside the filled shape, radius included, so that the stroke of width 1 ends at
  // the button's edge.
  c.roundedRect(0.5, dy + 0.5, w - 1, h - 1, h / 2 - 0.5);
  c.stroke(Color::hex(0xffffff, pressed ? 0.5 : 0.3), 1);
  drawTrackedText(c, "SKIP", 11, dy + h / 2 + 3.6, 10, Font::CondensedBold, palette::ink, 1.5);
  // Two chevrons.
  for (int k = 0; k < 2; ++k) {
    const double x = 45 + k * 6;
    c.beginPath();
    c.moveTo(x, dy + h / 2 - 4.5);
    c.lineTo(x + 4.5, dy + h / 2);
    c.lineTo(x, dy + h / 2 + 4.5);
    c.stroke(k == 0 ? palette::ink : palette::accent, 1.8);
  }
}

// --- Props ---------------------------------------------------------------------

namespace {

// One photo on the board. The place is a fraction of the board's size, so the layout fits boards
// of any shape. The angle is in radians, `cast` is a name for castLook, and `bg` is the picture's
// backdrop as a hex colour.
struct Pin {
  double x, y, angle;
  const char* cast;
  const char* label;
  uint32_t bg;
};

// The order here is the order in which photos appear: a count of 3 shows the first three. The
// count is clamped to 8 in both corkboard functions, so a new entry needs that limit raised in
// both.
constexpr Pin kPins[] = {
    {0.16, 0.24, -0.08, "cleaner", "WINDOW CLEANER", 0x8fb8d8},
    {0.16, 0.72, 0.06, "guard", "GATE GUARD", 0x9aa090},
    {0.84, 0.24, 0.07, "diver", "CLIFF DIVER", 0x7ac0d0},
    {0.84, 0.72, -0.05, "hunter", "HUNTER", 0x8a9a6a},
    {0.38, 0.14, 0.04, "painter", "PAINTER", 0xd0c8b0},
    {0.62, 0.86, -0.06, "passerby", "PARTY GUEST", 0xc0a0b8},
    {0.62, 0.14, -0.03, "passerby2", "LIFT RIDER", 0xa8b8c8},
    {0.38, 0.86, 0.05, "nico", "?", 0x9a8a7a},
};

}  // namespace

// Draws the whole board in one go, with the lighting left at its default. A caller that wants
// something between photos and strings calls the two halves itself, photos first.
void drawCorkboard(Canvas& c, const Rect& a, int photos, double strings, bool question) {
  drawCorkboardPhotos(c, a, photos, strings > 0);
  drawCorkboardStrings(c, a, photos, strings, question);
}

// The lower layer of the board: frame, cork, card and photos. The frame reaches 5 units beyond the
// given area. Strings and pins are left to drawCorkboardStrings, so that they lie over all the
// photos.
void drawCorkboardPhotos(Canvas& c, const Rect& a, int photos, bool card) {
  // Frame and cork.
  c.fillRect(a.x - 5, a.y - 5, a.width + 10, a.height + 10, Color::hex(0x5a3e28));
  c.fillRect(a.x, a.y, a.width, a.height, Color::hex(0xb58a58));
  c.beginPath();
  // Fixed seeds keep the specks of the cork in the same places on each call, so the board does not
  // shimmer when redrawn.
  for (uint32_t i = 0; i < 220; ++i) {
    c.rect(a.x + noise(71, i) * a.width, a.y + noise(72, i) * a.height, 1.2, 1.2);
  }
  c.fill(Color::hex(0x8a6236, 0.6));
  const Pin* pins = kPins;
  const int n = std::clamp(photos, 0, 8);
  // A photo is a fifth of the board's shorter side. drawCorkboardStrings works out the same size
  // to find where the pins go, so the two formulas have to agree.
  const double size = std::min(a.width, a.height) * 0.2;
  const Point centre{a.x + a.width / 2, a.y + a.height / 2};
  auto pinAt = [&](const Pin& p) { return Point{a.x + p.x * a.width, a.y + p.y * a.height}; };
  if (card) {
    // The card in the middle.
    const double cw = a.width * 0.3;
    const double ch = a.height * 0.18;
    c.fillRect(centre.x - cw / 2 + 1.5, centre.y - ch / 2 + 2, cw, ch, Color::hex(0x000000, 0.25));
    c.fillRect(centre.x - cw / 2, centre.y - ch / 2, cw, ch, Color::hex(0xf6f2e6));
    drawMeridianMark(c, centre.x - cw / 2 + ch / 2, centre.y, ch * 0.6, palette::accentDark);
    // The mark fills a square as wide as the card is high, at the left. The name is shrunk to fit
    // what remains, less 6 units, and centred in that remainder below.
    const double ts =
        fitTextSize(c, "MERIDIAN HOLDINGS", ch * 0.34, Font::CondensedBold, cw - ch - 6);
    c.text("MERIDIAN HOLDINGS", centre.x + ch / 2 - 2, centre.y + ts * 0.36, ts,
           Font::CondensedBold, Color::hex(0x1b2230), Align::Center);
  }
  for (int i = 0; i < n; ++i) {
    const Pin& p = pins[i];
    const Point at = pinAt(p);
    // The photo tilts and its label does not. The label lies on the white strip below the picture,
    // whose lower edge is 0.42 of the size from the centre, while the paper goes on to 0.68.
    drawPhoto(c, at.x, at.y, size, p.angle, p.cast, Color::hex(p.bg));
    const double ls = size * 0.13;
    c.text(p.label, at.x, at.y + size * 0.55 + ls * 0.5, ls, Font::Condensed, Color::hex(0x2a2420),
           Align::Center);
  }
}

void drawCorkboardStrings(Canvas& c, const Rect& a, int photos, double strings, bool question,
                          const Lighting& light) {
  // The upper layer. Board layout, photo size and pin places repeat those of drawCorkboardPhotos,
  // and a change in one of them has to be made in both.
  const Pin* pins = kPins;
  const int n = std::clamp(photos, 0, 8);
  const double size = std::min(a.width, a.height) * 0.2;
  const Point centre{a.x + a.width / 2, a.y + a.height / 2};
  auto pinAt = [&](const Pin& p) { return Point{a.x + p.x * a.width, a.y + p.y * a.height}; };
  // Without a light the colour passes through unchanged, so the pins and the note need no separate
  // code for the unlit board.
  auto lit = [&light](const Color& color, Point at) { return light ? light(color, at) : color; };
  // Strings and pins on top.
  const Color red = Color::hex(0xc0202a);
  const double width = std::max(0.8, size * 0.04);
  const double grow = std::clamp(strings, 0.0, 1.0);
  // Unlit strings share one colour, so they go into one path with one stroke.
  if (grow > 0 && !light) {
    c.beginPath();
    for (int i = 0; i < n; ++i) {
      const Point at = pinAt(pins[i]);
      // The pin's place, near the top of the paper, whose edge is at half the size. The pins
      // further down use the same 0.42.
      const Point from{at.x, at.y - size * 0.42};
      // The strings meet above the card's middle. The card reaches 0.09 of the board's height
      // upwards, so the knot at 0.07 is still on it.
      const Point to{centre.x, centre.y - a.height * 0.07};
      c.moveTo(from.x, from.y);
      // The strings grow from the photos towards the card: at grow 0.5 each one ends halfway.
      c.lineTo(from.x + (to.x - from.x) * grow, from.y + (to.y - from.y) * grow);
    }
    c.stroke(red, width);
  } else if (grow > 0) {
    // Each string shades along its length: a ramp of the colours the light
    // gives it, a few units apart.
    for (int i = 0; i < n; ++i) {
      const Point at = pinAt(pins[i]);
      const Point from{at.x, at.y - size * 0.42};
      const Point to{centre.x, centre.y - a.height * 0.07};
      const Point end{from.x + (to.x - from.x) * grow, from.y + (to.y - from.y) * grow};
      const double length = std::hypot(end.x - from.x, end.y - from.y);
      // A string that has barely begun has almost no direction for a gradient to run along, so it
      // is stroked in the single colour at its start.
      if (length < 1) {
        c.beginPath();
        c.moveTo(from.x, from.y);
        c.lineTo(end.x, end.y);
        c.stroke(lit(red, from), width);
        continue;
      }
      constexpr int kStops = 12;
      std::vector<GradientStop> stops;
      // Thirteen stops for twelve equal pieces, both ends included. Each asks the light for the
      // colour at its own point on the part of the string drawn so far.
      for (int k = 0; k <= kStops; ++k) {
        const double t = static_cast<double>(k) / kStops;
        stops.push_back(
            {t, lit(red, {from.x + (end.x - from.x) * t, from.y + (end.y - from.y) * t})});
      }
      // The outline of the round-capped stroke, filled with the ramp (which
      // holds its end colours over the caps).
      const double angle = std::atan2(end.y - from.y, end.x - from.x);
      const double r = width / 2;
      const double quarter = std::numbers::pi / 2;
      c.beginPath();
      // For a string running to the right, the angle is 0: the path goes along the upper side at y
      // - r, around the end through its rightmost point, back along the lower side at y + r, and
      // around the start through its leftmost point.
      c.moveTo(from.x + r * std::cos(angle - quarter), from.y + r * std::sin(angle - quarter));
      c.lineTo(end.x + r * std::cos(angle - quarter), end.y + r * std::sin(angle - quarter));
      c.arc(end.x, end.y, r, angle - quarter, angle + quarter);
      c.lineTo(from.x + r * std::cos(angle + quarter), from.y + r * std::sin(angle + quarter));
      c.arc(from.x, from.y, r, angle + quarter, angle + 3 * quarter);
      c.closePath();
      c.fill(Gradient::linear(from.x, from.y, end.x, end.y, std::move(stops)));
    }
  }
  const Color pin = Color::hex(0xd8283a);
  // Each photo gets its pin whatever the strings do, and the pins are drawn after the strings to
  // cover their ends.
  for (int i = 0; i < n; ++i) {
    const Point at = pinAt(pins[i]);
    c.circle(at.x, at.y - size * 0.42, size * 0.06);
    c.fill(lit(pin, {at.x, at.y - size * 0.42}));
  }
  // The knot appears as soon as there is any string. The test is the same one by which
  // drawCorkboard decides on the card, so the knot has a card beneath it.
  if (strings > 0) {
    const Point knot{centre.x, centre.y - a.height * 0.07};
    c.circle(knot.x, knot.y, size * 0.06);
    c.fill(lit(pin, knot));
  }
  if (question) {
    const Point note{centre.x + a.width * 0.02, centre.y + a.height * 0.2};
    c.save();
    c.translate(note.x, note.y);
    c.rotate(-0.08);
    // The note is lit as a whole from its centre. Its own coordinates start there, after the move
    // and the tilt, while the light is asked with the board's coordinates.
    c.fillRect(-size * 0.9, -size * 0.22, size * 1.8, size * 0.42, lit(Color::hex(0xf2e36a), note));
    c.text("WITNESSES?", 0, size * 0.08, size * 0.24, Font::SerifBold,
           lit(Color::hex(0xa01822), note), Align::Center);
    c.restore();
  }
}

// A ring with an M in it. The line widths are shares of the size, so the mark keeps its look on a
// card or a tower. The M's corners lie at about 0.7 of the radius, clear of the ring.
void drawMeridianMark(Canvas& c, double cx, double cy, double size, const Color& color) {
  const double r = size / 2;
  c.circle(cx, cy, r);
  c.stroke(color, size * 0.09);
  c.beginPath();
  c.moveTo(cx - r * 0.52, cy + r * 0.45);
  c.lineTo(cx - r * 0.52, cy - r * 0.42);
  c.lineTo(cx, cy + r * 0.15);
  c.lineTo(cx + r * 0.52, cy - r * 0.42);
  c.lineTo(cx + r * 0.52, cy + r * 0.45);
  c.stroke(color, size * 0.11);
}

void drawMeridianTower(Canvas& c, const Rect& area, scene::TimeOfDay time, double t, bool topLit) {
  const double x = area.x;
  const double w = area.width;
  // The crown takes 16 % of the height, but no more than 0.9 of the width, so that a slim tower
  // does not get a crown taller than it is wide. An area of 26 by 110 gives min(17.6, 23.4) =
  // 17.6.
  const double crownH = std::min(area.height * 0.16, w * 0.9);
  const double bodyTop = area.y + crownH;
  scene::drawGlassTower(c, {x, bodyTop, w, area.bottom() - bodyTop}, time, 77, w / 6, w / 8);
  // The crown: the tower narrows in two steps to a spire.
  const Color crown = scene::tint(Color::hex(0x3a4c63), time);
  const Color crownEdge = scene::tint(Color::hex(0x6d87a6), time);
  // The crown's foot goes one unit below the top of the glass body, so that no line of sky shows
  // between them.
  art::polygon(c,
               {{x, bodyTop + 1},
                {x + w * 0.12, area.y + crownH * 0.45},
                {x + w * 0.88, area.y + crownH * 0.45},
                {x + w, bodyTop + 1}},
               crown);
  c.fillRect(x + w * 0.12, area.y + crownH * 0.45, w * 0.76, 1.2, crownEdge);
  // The chairman's floor: a band of glass near the top.
  const double bandY = bodyTop + 2;
  const double bandH = w / 8;
  c.beginPath();
  c.rect(x + 1, bandY, w - 2, bandH);
  if (topLit) {
    c.fill(Gradient::linear(0, bandY, 0, bandY + bandH,
                            {{0, Color::hex(0xffd28a)}, {1, Color::hex(0xe59a45)}}));
  } else {
    c.fill(scene::tint(Color::hex(0x2c3e55), time));
  }
  // Five bars divide the band into six panes.
  for (int k = 1; k < 6; ++k) c.fillRect(x + w * k / 6.0, bandY, 0.8, bandH, Color::hex(0x1a2230));
  // Spire with its blinking light.
  const double spireTop = area.y - crownH * 0.2;
  // The spire rises a fifth of the crown's height above the given area, so the caller has to leave
  // room there. Its foot stands on the crown's flat top.
  c.fillRect(x + w / 2 - 1, spireTop, 2, area.y + crownH * 0.45 - spireTop, crown);
  // Lit for the first 25 of every 50 units of t. The scoreboard relies on this: it draws the tower
  // at t 25 to have the light out, and repeats the same test for the light it draws itself.
  const bool on = std::fmod(t, 50) < 25;
  if (on) {
    c.circle(x + w / 2, spireTop, 5);
    c.fill(Color::hex(0xff3b2a, 0.25));
  }
  c.circle(x + w / 2, spireTop, 1.8);
  c.fill(on ? Color::hex(0xff5a40) : Color::hex(0x7a2a20));
  // The mark on the crown.
  drawMeridianMark(c, x + w / 2, area.y + crownH * 0.75, std::min(w * 0.32, crownH * 0.45),
                   time == scene::TimeOfDay::Day ? Color::hex(0xe8eef6) : palette::accentLight);
}

void drawCrane(Canvas& c, double x, double groundY, double height, double facing,
               scene::TimeOfDay time, double t) {
  const Color steel = time == scene::TimeOfDay::Day ? Color::hex(0xc0392b)
                                                    : scene::tint(Color::hex(0x8a3a2c), time);
  const double legW = height * 0.42;
  const double top = groundY - height;
  // Two A-frame legs with cross bracing.
  c.beginPath();
  c.moveTo(x - legW / 2, groundY);
  // The legs lean inwards and stop at the height of the boom, 28 % of the way down from the top.
  // The part above belongs to the mast and the stays.
  c.lineTo(x - legW * 0.32, top + height * 0.28);
  c.moveTo(x + legW / 2, groundY);
  c.lineTo(x + legW * 0.32, top + height * 0.28);
  c.moveTo(x - legW * 0.44, groundY - height * 0.2);
  c.lineTo(x + legW * 0.44, groundY - height * 0.2);
  c.moveTo(x - legW * 0.38, groundY - height * 0.45);
  c.lineTo(x + legW * 0.38, groundY - height * 0.45);
  c.moveTo(x - legW * 0.44, groundY - height * 0.2);
  c.lineTo(x + legW * 0.38, groundY - height * 0.45);
  c.stroke(steel, std::max(1.0, height * 0.025));
  // The boom, reaching out over the water, and the back stay.
  const double boomY = top + height * 0.28;
  // The sign of `facing` turns the crane: at -1 the long arm points left and the short counter-arm
  // right. The stays and the trolley use the same reach and turn with it.
  const double reach = height * 0.95 * facing;
  art::line(c, x - reach * 0.35, boomY, x + reach, boomY, steel, std::max(1.2, height * 0.04));
  c.beginPath();
  c.moveTo(x, top);
  c.lineTo(x + reach, boomY);
  c.moveTo(x, top);
  c.lineTo(x - reach * 0.35, boomY);
  c.moveTo(x, top);
  c.lineTo(x, boomY);
  c.stroke(steel, std::max(0.6, height * 0.012));
  // The trolley and its hanging cable sway a little.
  const double tx = x + reach * (0.55 + 0.05 * std::sin(t * 0.02));
  // The trolley moves between 0.50 and 0.60 of the reach, and the cable is drawn from the same tx,
  // so the two stay together.
  c.fillRect(tx - height * 0.03, boomY, height * 0.06, height * 0.03, steel);
  art::line(c, tx, boomY + height * 0.03, tx, boomY + height * 0.38, Color::hex(0x111111, 0.8),
            0.5);
  // Warning light at the top.
  const bool on = std::fmod(t + x, 60) < 30;
  // By day the crane has no lamp. The blink's phase includes x, so cranes standing in different
  // places do not all flash together.
  if (time != scene::TimeOfDay::Day) {
    c.circle(x, top, 3.5);
    c.fill(Color::hex(0xff3b2a, on ? 0.25 : 0.08));
    c.circle(x, top, 1.1);
    c.fill(on ? Color::hex(0xff6a4a) : Color::hex(0x6a2a20));
  }
}

void drawContainers(Canvas& c, double x, double groundY, int cols, int rows, double scale,
                    scene::TimeOfDay time, uint32_t seed) {
  static const Color colors[] = {Color::hex(0x2f6f8f), Color::hex(0xa8452c), Color::hex(0x3f7a45),
                                 Color::hex(0xc98a2b), Color::hex(0x6a6f78), Color::hex(0x7a2f3e)};
  const double cw = 44 * scale;
  const double ch = 16 * scale;
  for (int r = 0; r < rows; ++r) {
    for (int k = 0; k < cols; ++k) {
      // Row 0 stands on the ground and is kept full. Above it, a place is left empty when its
      // noise is below 0.3, which makes the top of the stack uneven.
      if (r > 0 && noise(seed, static_cast<uint32_t>(r * 31 + k)) < 0.3) continue;
      // The colour depends on the seed and the place in the stack, so a stack keeps its colours
      // from frame to frame.
      const Color base =
          scene::tint(colors[hash32(seed + static_cast<uint32_t>(r * 7 + k)) % 6], time);
      const double cx = x + k * cw;
      const double cy = groundY - (r + 1) * ch;
      // The boxes are a little smaller than their places, by 1 across and 0.6 in height, which
      // leaves thin gaps between neighbours.
      c.fillRect(cx, cy, cw - 1, ch - 0.6, base);
      c.beginPath();
      // The ribs of the metal, 3 units apart at scale 1: from 3 to 39 across a box 44 wide, which
      // makes 13.
      for (double rx = cx + 3 * scale; rx < cx + cw - 2; rx += 3 * scale) {
        c.moveTo(rx, cy + 1.5);
        c.lineTo(rx, cy + ch - 2);
      }
      c.stroke(base.mix(Color::hex(0x000000), 0.3), 0.5);
      c.fillRect(cx, cy, cw - 1, 1, base.mix(Color::hex(0xffffff), 0.15));
    }
  }
}

// The point (x, y) is the middle of the base's front edge, and the laptop rises upwards from it.
void drawLaptop(Canvas& c, double x, double y, double scale, bool on) {
  c.save();
  c.translate(x, y);
  c.scale(scale, scale);
  // Base.
  art::polygon(c, {{-24, 0}, {24, 0}, {20, -4}, {-20, -4}}, Color::hex(0x8e97a4));
  c.fillRect(-24, 0, 48, 1.2, Color::hex(0x4b525c));
  // Screen, tilted back.
  art::polygon(c, {{-19, -4}, {-16, -31}, {16, -31}, {19, -4}}, Color::hex(0x2b3038));
  art::polygonPath(c, {{-17, -6}, {-14.5, -29}, {14.5, -29}, {17, -6}});
  if (on) {
    c.fill(Gradient::linear(0, -29, 0, -6, {{0, Color::hex(0x6fa8d8)}, {1, Color::hex(0x24507c)}}));
    // A window of text on the screen.
    c.fillRect(-11, -25, 16, 1.2, Color::hex(0xdfeeff, 0.7));
    c.fillRect(-11, -21, 20, 1.2, Color::hex(0xdfeeff, 0.5));
    c.fillRect(-11, -17, 14, 1.2, Color::hex(0xdfeeff, 0.5));
  } else {
    c.fill(Color::hex(0x121821));
  }
  c.restore();
  // Drawn after the restore, in the caller's coordinates, so the scale is applied by hand. The
  // circle is centred on the screen and fades to nothing at its rim, so its edge does not show.
  if (on) {
    // Its glow on whatever is in front of it.
    c.beginPath();
    c.circle(x, y - 16 * scale, 34 * scale);
    c.fill(Gradient::radialFrom(x, y - 16 * scale, 0, 34 * scale,
                                {{0, Color::hex(0x8fd0ff, 0.22)}, {1, Color::hex(0x8fd0ff, 0)}}));
  }
}

void drawDeskPhone(Canvas& c, double x, double y, double scale, double ring) {
  // `ring` is both the switch and the clock: 0 or less is a silent phone, and above that it drives
  // the shaking. The shake of 1.2 units is applied before the scale, so it is equally wide for
  // small and large phones.
  const double shake = ring > 0 ? std::sin(ring * 80) * 1.2 : 0;
  c.save();
  c.translate(x + shake, y);
  c.scale(scale, scale);
  art::polygon(c, {{-13, 0}, {13, 0}, {10, -9}, {-10, -9}}, Color::hex(0x2a2d33));
  for (int r = 0; r < 3; ++r) {
    for (int k = 0; k < 3; ++k)
      c.fillRect(-5 + k * 3.6, -7.4 + r * 2.3, 2.4, 1.4, Color::hex(0xb8bec8));
  }
  // The handset on its cradle.
  c.roundedRect(-14, -13, 28, 5, 2.5);
  c.fill(Color::hex(0x1c1e22));
  c.restore();
  if (ring > 0) {
    // Swings between 0 and 1 and makes the arcs pulse, four times slower than the phone shakes.
    // The arcs come after the restore, so they stand still around it.
    const double a = 0.5 + 0.5 * std::sin(ring * 20);
    for (int k = 1; k <= 2; ++k) {
      c.beginPath();
      // Two pairs of arcs with radii 18 and 24 at scale 1. The negative angles lie above the
      // centre; this one is at the upper left and the second at the upper right.
      c.arc(x, y - 8 * scale, (12 + k * 6) * scale, -kPi * 0.85, -kPi * 0.6);
      c.stroke(palette::amber.withAlpha(0.7 * a), 1.2);
      c.beginPath();
      c.arc(x, y - 8 * scale, (12 + k * 6) * scale, -kPi * 0.4, -kPi * 0.15);
      c.stroke(palette::amber.withAlpha(0.7 * a), 1.2);
    }
  }
}

void drawPaperSheet(Canvas& c, double cx, double cy, double w, double h, double angle, bool photo,
                    uint32_t seed) {
  c.save();
  c.translate(cx, cy);
  c.rotate(angle);
  c.fillRect(-w / 2 + 1.5, -h / 2 + 2, w, h, Color::hex(0x000000, 0.25));
  c.fillRect(-w / 2, -h / 2, w, h, Color::hex(0xefe9dc));
  // Sixteen gaps to the sheet's height, but at least 3 units each, so a small sheet gets fewer
  // lines instead of a grey block.
  const double lineGap = std::max(3.0, h / 16);
  c.beginPath();
  int row = 0;
  for (double ly = -h / 2 + lineGap * 1.6; ly < h / 2 - lineGap; ly += lineGap, ++row) {
    double x0 = -w / 2 + w * 0.1;
    // Lines beside the photo start further right. It ends at 38 % of the width, and the lines
    // start at 45 % until they are past its lower edge.
    if (photo && ly < -h / 2 + h * 0.38) x0 = -w / 2 + w * 0.45;
    // The indent is taken off the length, so the right margin holds for both kinds of line. On a
    // sheet 100 wide, a full line is 80 long, or 45 beside the photo, and both end 10 short of the
    // edge. The noise then shortens it to between 60 and 100 %.
    const double len =
        (w * 0.8 - (x0 + w / 2 - w * 0.1)) * (0.6 + 0.4 * noise(seed, static_cast<uint32_t>(row)));
    c.moveTo(x0, ly);
    c.lineTo(x0 + len, ly);
  }
  c.stroke(Color::hex(0x7d8490, 0.8), std::max(0.5, lineGap * 0.28));
  if (photo) {
    c.fillRect(-w / 2 + w * 0.08, -h / 2 + h * 0.07, w * 0.3, h * 0.28, Color::hex(0x5b6a7e));
    c.circle(-w / 2 + w * 0.23, -h / 2 + h * 0.16, w * 0.07);
    c.fill(Color::hex(0xc9a58a));
    c.fillRect(-w / 2 + w * 0.13, -h / 2 + h * 0.24, w * 0.2, h * 0.11, Color::hex(0x2f3a4a));
  }
  c.restore();
}

void drawPhoto(Canvas& c, double cx, double cy, double size, double angle, const std::string& cast,
               const Color& backdrop) {
  c.save();
  c.translate(cx, cy);
  c.rotate(angle);
  const double s = size;
  c.fillRect(-s / 2 + 1.5, -s / 2 + 2, s, s * 1.18, Color::hex(0x000000, 0.3));
  c.fillRect(-s / 2, -s / 2, s, s * 1.18, Color::hex(0xf4f1ea));
  const double in = s * 0.08;
  // A second save, so that the clip ends with the figure and the paper's own turn is kept until
  // the last restore.
  c.save();
  c.beginPath();
  c.rect(-s / 2 + in, -s / 2 + in, s - 2 * in, s - 2 * in);
  c.clip();
  c.fillRect(-s / 2, -s / 2, s, s, backdrop);
  // Head and shoulders: about the top 28 units of the figure fill the picture.
  const double k = s * 0.84 / 28;
  // One unit of the figure is 0.03 of the photo's size. The shift puts height -62, just above the
  // head, at -0.37 of the size, a little below the picture's upper edge at -0.42. The feet fall
  // far below the picture, and the clip cuts them off.
  c.translate(-s * 0.04, -s * 0.37 + 62 * k);
  c.scale(k, k);
  // Idle at time 0, so the person in a photo does not move.
  drawPerson(c, castLook(cast), Pose::Idle, 0, 1);
  c.restore();
  c.restore();
}

// --- The final scoreboard ------------------------------------------------------

const std::vector<std::string>& scoreboardRowLabels() {
  // The last label is the total, which drawScoreboardPanel sets apart by its position at the end.
  // The rule there is placed above the eighth row, so a new row needs that number changed too.
  static const std::vector<std::string> labels = {
      "SHOTS FIRED",        "SHOTS ON TARGET", "ACCURACY",         "MISSIONS FAILED",
      "MISSIONS COMPLETED", "KILLS",           "CIVILIANS KILLED", "TOTAL SCORE"};
  return labels;
}

namespace {

// The left edge of the first car, partly off the stage. The cars are in the still picture and
// their lit windows are drawn over it on each frame, so both count from here.
constexpr double kTrainX = -30;
constexpr double kGroundY = 208;  // the dark ground, opaque from here down

// The darkness laid over the whole closing picture, from the left (light) to
// the right (under the panel): its alpha at each stop along x.
constexpr std::array<std::pair<double, double>, 3> kScoreboardDark{
    {{0, 0.1}, {0.3, 0.2}, {1, 0.65}}};

// `c` seen through that darkness: the darkness's own colour is black, so each
// stop is the colour dimmed by the darkness there. Drawn over the still
// picture (which holds the darkness), a piece filled so looks as if it had been
// drawn under it.
Gradient throughScoreboardDark(const Color& c) {
  // Over black, a layer of alpha d leaves 1 - d of a colour. White becomes 0.9 at the left edge,
  // 0.8 at x 144 and 0.35 at the right edge. The piece's own alpha is kept.
  std::vector<GradientStop> stops;
  for (const auto& [at, dark] : kScoreboardDark) {
    stops.push_back({at, Color{c.r * (1 - dark), c.g * (1 - dark), c.b * (1 - dark), c.a}});
  }
  // The ramp spans the whole stage, not the piece, so a small window takes the darkness of its own
  // place. This holds while the canvas is not moved or scaled.
  return Gradient::linear(0, 0, kW, 0, std::move(stops));
}

// Everything of the closing picture that stands still, in front of the sky
// and its clouds: the city, the ground, the train without its lit windows, the
// darkness over it all and the titles.
void paintScoreboardStill(Canvas& c) {
  using scene::TimeOfDay;
  // Port Vance on the horizon behind the train: two rows of towers with the
  // Meridian Tower standing among them, dark at the top, hazed by distance.
  scene::drawSkyline(c, {0, 150, 230, 56}, TimeOfDay::Night, 0, 23);
  // The tower's light drawn out; it blinks over the picture.
  drawMeridianTower(c, {62, 96, 26, 110}, TimeOfDay::Night, 25, false);
  // The nearer row of towers comes after the Meridian Tower and covers its foot, so that it stands
  // among the others.
  scene::drawSkyline(c, {0, 172, 250, 34}, TimeOfDay::Night, 1, 24);
  scene::drawHaze(c, {0, 96, 260, 110}, TimeOfDay::Night, 0.3);
  scene::drawHaze(c, {0, 170, kW, 50}, TimeOfDay::Night, 0.4);
  c.fillRect(0, kGroundY, kW, kH - kGroundY, Color::hex(0x070b14));
  scene::drawForest(c, {0, 180, kW, 40}, 4, TimeOfDay::Night);
  // The embankment and the train running along it to the right.
  c.fillRect(0, 246, kW, 74, Color::hex(0x05070d));
  art::line(c, 0, 247, kW, 247, Color::hex(0x3a4658), 1);
  for (int car = 0; car < 4; ++car) {
    const double cx = kTrainX + car * 102;
    c.roundedRect(cx, 214, 98, 30, 4);
    c.fill(Color::hex(0x1b2230));
    c.fillRect(cx, 236, 98, 3, palette::accentDark);
  }
  std::vector<GradientStop> dark;
  for (const auto& [at, alpha] : kScoreboardDark) dark.push_back({at, Color::hex(0, alpha)});
  c.beginPath();
  c.rect(0, 0, kW, kH);
  // The darkness goes over all the scenery, and the titles follow it so that they keep their full
  // brightness.
  c.fill(Gradient::linear(0, 0, kW, 0, std::move(dark)));
  // Title on the left; a last line of the story over the dark ground.
  drawTrackedText(c, "VARNLEY", 20, 52, 20, Font::CondensedBold, palette::ink, 2);
  c.text("2", 20 + measureTrackedText(c, "VARNLEY", 20, Font::CondensedBold, 2) + 6, 52, 20,
         Font::CondensedBold, palette::accent);
  drawTrackedText(c, "THE END", 21, 72, 10, Font::CondensedBold, palette::amber, 3);
  c.fillRect(21, 80, 80, 1.2, palette::accent);
  c.paragraph("Port Vance wakes up without Meridian. Nobody knows the Ghost's name.", 20, 266, 138,
              9, 12, Font::Serif, palette::inkDim);
}

}  // namespace

void drawScoreboardBackdrop(Canvas& c, double t) {
  using scene::TimeOfDay;
  // Night over the countryside, the city glowing far behind the train: the
  // still sky is a bitmap down to the ground, the clouds drift over it.
  const Rect stage{0, 0, kW, kH};
  // The sky reaches 2 units below the ground line, so that no gap can show where the bitmaps meet.
  c.cached("story.scoreboard.sky", {0, 0, kW, kGroundY + 2},
           [&](Canvas& cc) { scene::drawSkyBehindClouds(cc, stage, TimeOfDay::Night, 9); });
  scene::drawSkyClouds(c, stage, TimeOfDay::Night, t, 9);
  // What stands still in front is two bitmaps: over the sky, and the opaque
  // ground, which is copied.
  c.cached("story.scoreboard.far", {0, 0, kW, kGroundY}, paintScoreboardStill);
  // The same painter runs for both bitmaps, and the keys and areas differ. Splitting at kGroundY
  // lets the lower part be opaque while the clouds show through the upper one.
  c.cached("story.scoreboard.near", {0, kGroundY, kW, kH - kGroundY}, paintScoreboardStill);
  // What moves is drawn over them in the colours the darkness gives it: the
  // tower's blinking light, the train's flickering windows, the passing poles.
  if (std::fmod(t, 50) < 25) {
    // These numbers repeat the tower's area in paintScoreboardStill and the spire's formula in
    // drawMeridianTower: x is 75 and the top 96 - 17.6 * 0.2 = 92.48. If the tower moves, they
    // have to follow, or the light hangs in the air.
    constexpr double kSpireX = 62 + 26 / 2.0;
    const double spireTop = 96 - std::min(110 * 0.16, 26 * 0.9) * 0.2;
    c.circle(kSpireX, spireTop, 5);
    c.fill(throughScoreboardDark(Color::hex(0xff3b2a, 0.25)));
    c.circle(kSpireX, spireTop, 1.8);
    c.fill(throughScoreboardDark(Color::hex(0xff5a40)));
  }
  for (int car = 0; car < 4; ++car) {
    const double cx = kTrainX + car * 102;
    for (int k = 0; k < 7; ++k) {
      const double wx = cx + 6 + k * 13;
      // Between 0.5 and 1, with a phase that depends on car and window, so the windows do not
      // flicker in step.
      const double flicker = 0.75 + 0.25 * std::sin(t * 0.3 + car * 2 + k);
      c.beginPath();
      c.rect(wx, 219, 9, 9);
      c.fill(throughScoreboardDark(Color::hex(0xffc76a, 0.85 * flicker)));
    }
  }
  // Passing light poles make the train move.
  c.beginPath();
  for (int k = 0; k < 5; ++k) {
    // The 650 is five poles at 130 apart, so the spacing stays even when one wraps around. fmod
    // keeps the sign of its first argument, hence the 650 added below: pole 0 at t 10 gives -90,
    // then 560, and is drawn at x 480. The 80 taken off puts the jump outside the stage on both
    // sides.
    const double px = std::fmod(k * 130 - t * 9, 650);
    const double x = px < 0 ? px + 650 : px;
    c.rect(x - 80, 196, 2, 52);
  }
  c.fill(throughScoreboardDark(Color::hex(0x0c0f16)));
}

void drawScoreboardPanel(Canvas& c) {
  namespace L = scoreboard_layout;
  // Draws the panel from the origin, with its labels and rule. The figures themselves are not
  // drawn here.
  const double w = L::kPanel.width;
  const double h = L::kPanel.height;
  drawPanel(c, w, h, "FINAL SCOREBOARD");
  const auto& labels = scoreboardRowLabels();
  for (std::size_t i = 0; i < labels.size(); ++i) {
    const double y = L::kRowTop + static_cast<double>(i) * L::kRowHeight;
    if (i % 2 == 0) c.fillRect(12, y, w - 24, L::kRowHeight - 1, Color::hex(0xffffff, 0.035));
    // The last row is the total, whatever the number of labels, and gets larger, bolder and
    // brighter type.
    const bool total = i + 1 == labels.size();
    drawTrackedText(c, labels[i], 22, y + L::kRowHeight / 2 + 3.2, total ? 10.5 : 9.5,
                    total ? Font::CondensedBold : Font::Condensed,
                    total ? palette::amber : palette::inkDim, 1.2);
  }
  // The 7 is the index of the total's row, and the rule lies one unit above it.
  const double ruleY = L::kRowTop + 7 * L::kRowHeight - 1;
  c.fillRect(18, ruleY, w - 36, 0.8, palette::accent.withAlpha(0.6));
}

void drawScoreboardMedals(Canvas& c, const std::vector<std::string>& keys,
                          const std::vector<bool>& held, double x, double y) {
  constexpr double size = 22;
  constexpr double gap = 2.6;
  for (std::size_t i = 0; i < keys.size(); ++i) {
    c.save();
    // The medals stand 24.6 units apart, so eight of them take 7 * 24.6 + 22 = 194.2. The shift is
    // made for each medal because both drawings start from the origin.
    c.translate(x + static_cast<double>(i) * (size + gap), y);
    // `held` may be shorter than `keys`: a medal without an entry counts as not won and shows its
    // cover, darkened by the layer below.
    if (i < held.size() && held[i]) {
      drawMedal(c, keys[i], size);
    } else {
      drawMedalCover(c, size);
      c.roundedRect(0, 0, size, size, 3);
      c.fill(Color::hex(0x0a1224, 0.45));
    }
    c.restore();
  }
}

}  // namespace v2::story_art
