#pragma once

#include "platform/system.hpp"

namespace v2 {

// The System of the game in a page: links open in a new browser tab, and a
// quit ends the game without closing the page (the page starts a new one).
class BrowserSystem : public System {
 public:
  // Opens http and https links only, through window.open (which browsers
  // allow just after a touch, when the game's buttons act).
  void openUrl(const std::string& url) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  // The page's memory only grows; there is nothing to hand back.
  void collectMemory() override {}

  // For the next game after a quit.
  void clearQuit() { quit_ = false; }

 private:
  bool quit_ = false;
};

}  // namespace v2
