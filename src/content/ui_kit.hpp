#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/canvas.hpp"

namespace v2 {

// The colours of the game's look: a dusk-to-night city in deep navy and teal,
// warm amber window lights and one hot red-orange accent.
namespace palette {
// Night sky and surfaces, darkest first.
inline constexpr Color night = Color::hex(0x04070f);
inline constexpr Color navyDeep = Color::hex(0x0a1224);
inline constexpr Color navy = Color::hex(0x12203a);
inline constexpr Color navyLight = Color::hex(0x1d3354);
inline constexpr Color steel = Color::hex(0x2b4566);
inline constexpr Color tealDeep = Color::hex(0x123c4c);
inline constexpr Color teal = Color::hex(0x1f6f7c);
inline constexpr Color tealBright = Color::hex(0x4cc3bd);
inline constexpr Color haze = Color::hex(0x2e5b6a);
// City lights.
inline constexpr Color amber = Color::hex(0xffb547);
inline constexpr Color amberDim = Color::hex(0xc98532);
inline constexpr Color windowCool = Color::hex(0xbfe3ee);
inline constexpr Color moon = Color::hex(0xf4ead3);
// The accent: title, highlights, primary actions.
inline constexpr Color accent = Color::hex(0xff4a22);
inline constexpr Color accentLight = Color::hex(0xff7b4a);
inline constexpr Color accentDark = Color::hex(0xb42c0e);
inline constexpr Color danger = Color::hex(0xd3263f);
inline constexpr Color dangerDark = Color::hex(0x7d1222);
inline constexpr Color social = Color::hex(0x3d63b8);
// The community badge: the studio's own teal, not any network's colours.
inline constexpr Color communityLight = Color::hex(0x3fb3a4);
inline constexpr Color community = Color::hex(0x1f7f74);
inline constexpr Color communityDark = Color::hex(0x0f4a44);
inline constexpr Color lampOn = Color::hex(0x52e58f);
inline constexpr Color lampOff = Color::hex(0x343a45);
// Greys for disabled controls.
inline constexpr Color grey = Color::hex(0x464c58);
inline constexpr Color greyDark = Color::hex(0x2a2e36);
// Text.
inline constexpr Color ink = Color::hex(0xf3f5f8);
inline constexpr Color inkDim = Color::hex(0xa8b8cc);
inline constexpr Color inkMuted = Color::hex(0x66768c);
inline constexpr Color inkGrey = Color::hex(0x7c8390);
inline constexpr Color shadow = Color::hex(0x000000, 0.45);
}  // namespace palette

// The cache key of a drawing: its name and every value its picture depends
// on. Each text goes in with its length, so no two lists of values give the
// same key whatever the texts hold; whole numbers go in exactly, others with
// nine significant digits.
namespace layer_key_detail {
inline void append(std::string& k, std::string_view s) {
  k += std::to_string(s.size());
  k += ':';
  k += s;
}
inline void append(std::string& k, const char* s) {
  append(k, std::string_view(s));
}
inline void append(std::string& k, const std::string& s) {
  append(k, std::string_view(s));
}
inline void append(std::string& k, bool b) {
  k += b ? 'T' : 'F';
}
template <typename N>
requires std::is_integral_v<N>
void append(std::string& k, N n) {
  k += std::to_string(n);
}
template <typename N>
requires std::is_floating_point_v<N>
void append(std::string& k, N n) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.9g", static_cast<double>(n));
  k += buf;
}
}  // namespace layer_key_detail

template <typename... Parts>
std::string layerKey(std::string_view name, const Parts&... parts) {
  std::string k(name);
  ((k += '|', layer_key_detail::append(k, parts)), ...);
  return k;
}

// Paints the cached drawing `key` of `area` at `alpha`, for pieces that only
// fade (Canvas::cachedFaded: the bitmap blended at the fade, with no layer).
void drawCachedFaded(Canvas& c, const std::string& key, const Rect& area, double alpha,
                     const std::function<void(Canvas&)>& draw);

enum class ButtonStyle { Primary, Secondary, Grey, Danger };

enum class Icon { Close, Back, Community, Home, Menu, SoundOn, Mute, Play, Settings };

// Every piece draws in stage units with its origin at its top-left corner and
// stays inside its w by h box (shadows included). Buttons, panels, fields,
// notices and icon buttons are cached per look (size, text and state).

// A raised button with a darker lip; pressed, it sinks 2 units and darkens.
// Grey is the disabled look. Labels shrink to fit the width.
void drawButton(Canvas& c, double w, double h, const std::string& label, ButtonStyle style,
                bool pressed);
// A dark panel; with a title it gets a header (accent tab, title, rule) of
// kPanelHeaderHeight units.
inline constexpr double kPanelHeaderHeight = 38;
void drawPanel(Canvas& c, double w, double h, const std::string& title);
// The part of drawPanel(w, h) that is opaque wherever it lies: inside the
// rounded corners and above the shadow. Nothing under it ever shows.
Rect panelOpaqueArea(double w, double h);
// A recessed field showing `text` on one line, vertically centred.
void drawTextField(Canvas& c, double w, double h, const std::string& text, double size,
                   Align align);
// A small card with an accent edge: bold title, wrapped body.
void drawNotice(Canvas& c, double w, double h, const std::string& title, const std::string& body);
// The notice card in `box` as it pops up, `t` of the way in (0 nothing, 1 in
// place): it rises `rise` units into place and fades in with t.
void drawRisingNotice(Canvas& c, const Rect& box, const std::string& title, const std::string& body,
                      double t, double rise);
// The keyboard's focus ring around `around` (stage units): a bright outline
// with a dark edge a few units outside the control, readable on light and
// dark art alike; cached per size.
void drawFocusRing(Canvas& c, const Rect& around);
// A round button of diameter `size` with an icon.
void drawIconButton(Canvas& c, double size, Icon icon, bool pressed);
// The body of a round raised button of diameter `size`: drop shadow, lip and a
// face lit from `top` to `base`, sunk and darkened when pressed. Returns where
// its face is, and how much pressing darkens what goes on it.
struct RoundFace {
  double cx;
  double cy;
  double r;
  double dim;
};
RoundFace drawRoundButtonFace(Canvas& c, double size, bool pressed, const Color& top,
                              const Color& base, const Color& lip);

// Shared drawing helpers for the art.

// The glyph of `icon` centred on (cx, cy), about `size` across.
void drawIcon(Canvas& c, Icon icon, double cx, double cy, double size, const Color& color);
// A soft drop shadow under a rounded rectangle: `steps` nested layers that
// spread outwards by `spread` units in total.
void drawSoftShadow(Canvas& c, double x, double y, double w, double h, double r, double spread,
                    double alpha, int steps = 4);
// A card of w by h with corners of radius r, filled, then edged with a
// line of `edgeWidth` half a unit inside its border.
void drawEdgedCard(Canvas& c, double w, double h, double r, const Color& fill, const Color& edge,
                   double edgeWidth);
void drawEdgedCard(Canvas& c, double w, double h, double r, const Gradient& fill, const Color& edge,
                   double edgeWidth);
// Text with extra space of `tracking` units after each character (ASCII).
void drawTrackedText(Canvas& c, const std::string& s, double x, double y, double size, Font font,
                     const Color& color, double tracking, Align align = Align::Left);
double measureTrackedText(Canvas& c, const std::string& s, double size, Font font, double tracking);
// Text with a solid outline of `width` units (drawn as offset copies).
void drawOutlinedText(Canvas& c, const std::string& s, double x, double y, double size, Font font,
                      const Color& fill, const Color& outline, double width,
                      Align align = Align::Left);
// The largest size not above `size` at which `s` fits in `width`.
double fitTextSize(Canvas& c, const std::string& s, double size, Font font, double width);

}  // namespace v2
