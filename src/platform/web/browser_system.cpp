/*
 * Passes a link to window.open once isWebLink accepts it; other addresses are dropped silently,
 * and a script exception ends in the empty catch.
 */
#include "platform/web/browser_system.hpp"

#include <emscripten.h>

#include "platform/web/web_link.hpp"

namespace {

// clang-format off
EM_JS(void, varnley_open_link, (const char* url), {
  try {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
  } catch (e) {
  }
});
// clang-format on

}  // namespace

namespace v2 {

void BrowserSystem::openUrl(const std::string& url) {
  if (isWebLink(url)) varnley_open_link(url.c_str());
}

}  // namespace v2
