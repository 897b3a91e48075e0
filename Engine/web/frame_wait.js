// The automation script's frame wait in the browser: suspends the program (Asyncify)
// until the next animation frame. Declared noexcept on the C++ side, so the call is a
// plain import call and not one through the exception trampolines.
mergeInto(LibraryManager.library, {
  quarvel_next_animation_frame__deps: ["$Asyncify"],
  quarvel_next_animation_frame: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      requestAnimationFrame(function () { wakeUp(); });
    });
  },
});
