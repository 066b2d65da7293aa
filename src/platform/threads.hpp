#pragma once

namespace v2 {

// Whether this build can start threads. A page built without them cannot:
// starting one there fails, or never runs it, so work is done in place.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
inline constexpr bool kCanStartThreads = false;
#else
inline constexpr bool kCanStartThreads = true;
#endif

}  // namespace v2
