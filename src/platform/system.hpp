#pragma once

#include <string>

namespace v2 {

// Services of the device around the game: the browser, quitting, memory.
class System {
 public:
  virtual ~System() = default;
  // Opens `url` in the device's browser; a failure is ignored.
  virtual void openUrl(const std::string& url) = 0;
  // Asks the application to quit after the current tick.
  virtual void quit() = 0;
  virtual bool quitRequested() const = 0;
  // Returns memory no longer in use to the system where the platform can.
  virtual void collectMemory() = 0;
};

}  // namespace v2
