// Browsers start audio suspended until a user gesture. SDL's own unlock fires once
// and only on some events, so a first gesture that is a drag or a pinch left the
// sound off; these stay installed and resume SDL's audio context on any gesture.
(function () {
  function resume() {
    var sdl = Module["SDL2"];
    var ctx = sdl && sdl.audioContext;
    // A resume still pending when the game ends (its context closed) is no fault.
    if (ctx && ctx.state === "suspended" && ctx.resume) ctx.resume().catch(function () {});
  }
  if (typeof addEventListener === "function") {
    ["touchstart", "touchend", "pointerdown", "pointerup", "mousedown", "keydown"].forEach(function (e) {
      addEventListener(e, resume, { capture: true, passive: true });
    });
  }
})();
