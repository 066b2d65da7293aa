#include "platform/sdl/sdl_system.hpp"

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cerrno>
#include <utility>

extern char** environ;

namespace v2 {

SdlSystem::SdlSystem(std::string opener) : opener_(std::move(opener)) {}

// Openers still running are left to finish on their own; once the game exits
// they are adopted and collected by the system.
SdlSystem::~SdlSystem() {
  reap();
}

void SdlSystem::reap() {
  // Only our own children are waited for, so a child that other code started
  // (and waits for) is never collected behind its back.
  std::erase_if(children_, [](pid_t pid) {
    int status = 0;
    const pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) return true;
    // ECHILD: already collected elsewhere (or SIGCHLD is ignored).
    return r < 0 && errno != EINTR;
  });
}

void SdlSystem::openUrl(const std::string& url) {
  reap();
  if (url.empty() || url.front() == '-' || opener_.empty()) return;
#if defined(__EMSCRIPTEN__)
  return;  // a page starts no programs: the browser's System opens its links
#else

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  if (posix_spawn_file_actions_init(&actions) != 0) return;
  if (posix_spawnattr_init(&attr) != 0) {
    posix_spawn_file_actions_destroy(&actions);
    return;
  }
  // The opener reads nothing from the game's terminal, starts with default
  // signal handling and an empty signal mask, and runs in its own process
  // group so that Ctrl-C in the game's terminal does not close the browser.
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  sigset_t none;
  sigset_t all;
  sigemptyset(&none);
  sigfillset(&all);
  posix_spawnattr_setsigmask(&attr, &none);
  posix_spawnattr_setsigdefault(&attr, &all);
  posix_spawnattr_setpgroup(&attr, 0);
  posix_spawnattr_setflags(
      &attr,
      static_cast<short>(POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETPGROUP));

  std::string program = opener_;
  std::string argument = url;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), &actions, &attr, argv, environ) == 0) {
    children_.push_back(pid);
  }
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
#endif
}

void SdlSystem::collectMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace v2
