// The page around the game, run before it starts: the canvas filling the
// window, touches kept from scrolling, zooming or selecting, sound let out at
// the first touch, the page's visibility passed on, fullscreen on request,
// and what the page's tests may ask the game.
Module["canvas"] = Module["canvas"] || document.getElementById("canvas");

(function () {
  // Browsers keep sound off until a gesture; SDL makes its audio context
  // before any, so it is resumed at each gesture until it runs.
  function resumeAudio() {
    var sdl = Module["SDL2"];
    var context = sdl && sdl.audioContext;
    if (context && context.state === "suspended") context.resume();
  }
  ["touchend", "pointerup", "mousedown", "keydown"].forEach(function (type) {
    document.addEventListener(type, resumeAudio, true);
  });

  // The game's touches are its own: no scrolling, zooming, text selection,
  // callouts or context menu. (SDL reads them on the canvas first.)
  ["touchstart", "touchmove", "touchend", "touchcancel"].forEach(function (type) {
    document.addEventListener(type, function (e) {
      if (e.cancelable) e.preventDefault();
    }, { passive: false });
  });
  ["contextmenu", "gesturestart", "selectstart", "dblclick"].forEach(function (type) {
    document.addEventListener(type, function (e) { e.preventDefault(); });
  });

  // Hidden or left, the game quits as when sent to the background; shown
  // again, a new one starts.
  function shown(visible) {
    if (Module["_varnley_page_shown"]) Module["_varnley_page_shown"](visible ? 1 : 0);
  }
  document.addEventListener("visibilitychange", function () { shown(!document.hidden); });
  window.addEventListener("pagehide", function () { shown(false); });
  window.addEventListener("pageshow", function (e) { if (e.persisted) shown(true); });

  // Fullscreen (and landscape where the browser can lock it) from the
  // page's own button, which browsers allow only from a gesture.
  var button = document.getElementById("fullscreen");
  if (button) {
    var root = document.documentElement;
    var canFull = root.requestFullscreen || root.webkitRequestFullscreen;
    var goFull = function (e) {
      e.preventDefault();
      e.stopPropagation();
      var request = root.requestFullscreen ? root.requestFullscreen({ navigationUI: "hide" })
                                           : root.webkitRequestFullscreen();
      Promise.resolve(request).then(function () {
        if (screen.orientation && screen.orientation.lock) {
          return screen.orientation.lock("landscape");
        }
      }).catch(function () {});
    };
    button.addEventListener("touchend", goFull, { passive: false });
    button.addEventListener("click", goFull);
    // Shown on the main menu while the page is not full screen already.
    setInterval(function () {
      var full = document.fullscreenElement || document.webkitFullscreenElement;
      var menu = Module["_varnley_clip"] ? Module["varnleyClip"]("newgame_btn") : null;
      button.hidden = !canFull || !!full || !menu || !menu.visible;
    }, 400);
  }

  function ask(fn, text) {
    var size = lengthBytesUTF8(text) + 1;
    var at = _malloc(size);
    stringToUTF8(text, at, size);
    try {
      return JSON.parse(UTF8ToString(fn(at)));
    } finally {
      _free(at);
    }
  }
  // {"scene", "frame"} of the game's root, or null before the game runs.
  Module["varnleyFrame"] = function () {
    return JSON.parse(UTF8ToString(Module["_varnley_frame"]()));
  };
  // The clip at a dotted path: origin, playhead, label, visibility and its
  // box on the 480 by 320 stage; null when there is none.
  Module["varnleyClip"] = function (path) { return ask(Module["_varnley_clip"], path); };
  // How to drag the scope onto the clip at a path: {grab, drop} in stage
  // points, or {error}.
  Module["varnleyAimPlan"] = function (path) { return ask(Module["_varnley_aim_plan"], path); };
  // What the steps cost since the last reset, in milliseconds.
  Module["varnleyStepTimes"] = function () {
    return JSON.parse(UTF8ToString(Module["_varnley_step_times"]()));
  };
  Module["varnleyResetStepTimes"] = function () { Module["_varnley_reset_step_times"](); };
})();
