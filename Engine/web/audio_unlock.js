// Browsers start audio suspended until a user gesture. SDL's own unlock fires once
// and only on some events, so a first gesture that is a drag or a pinch left the
// sound off; these stay installed and resume SDL's audio context on any gesture.
(function () {
  function resume() {
    var sdl = Module["SDL2"];
    var ctx = sdl && sdl.audioContext;
    if (ctx && ctx.state !== "running" && ctx.resume) ctx.resume();
  }
  if (typeof addEventListener === "function") {
    ["touchstart", "touchend", "pointerdown", "pointerup", "mousedown", "keydown"].forEach(function (e) {
      addEventListener(e, resume, { capture: true, passive: true });
    });
  }
})();
