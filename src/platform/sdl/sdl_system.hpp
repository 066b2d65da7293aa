#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/system.hpp"

namespace v2 {

// The desktop's System: opens links with the desktop's opener program, keeps
// the quit request, and trims the heap on request.
class SdlSystem : public System {
 public:
  // `opener` is the program run as `opener URL` (looked up in PATH).
  explicit SdlSystem(std::string opener = "xdg-open");
  ~SdlSystem() override;
  SdlSystem(const SdlSystem&) = delete;
  SdlSystem& operator=(const SdlSystem&) = delete;

  // Starts the opener with the URL as its single argument, without a shell,
  // and returns at once. Empty URLs and ones starting with '-' (which the
  // opener would read as an option) are ignored, as is any failure to start.
  void openUrl(const std::string& url) override;
  void quit() override { quit_ = true; }
  bool quitRequested() const override { return quit_; }
  // Hands freed heap pages back to the system (malloc_trim).
  void collectMemory() override;

  // Collects the openers that have finished, without waiting for the others.
  // openUrl does this too; the desktop loop calls it once a frame.
  void reap();
  // Openers started and not yet collected.
  std::size_t runningChildren() const { return children_.size(); }

 private:
  std::string opener_;
  std::vector<pid_t> children_;
  bool quit_ = false;
};

}  // namespace v2
