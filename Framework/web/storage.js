// The persistent folder: IndexedDB mounted at /persist and loaded before main()
// runs; the game's data folder (XDG_DATA_HOME) points into it.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/persist");
  FS.mount(IDBFS, {}, "/persist");
  ENV["XDG_DATA_HOME"] = "/persist";
  addRunDependency("quarvel-storage");
  FS.syncfs(true, function (err) {
    if (err) console.error("quarvel: saved data could not be read from IndexedDB: " + err);
    removeRunDependency("quarvel-storage");
  });
});

(function () {
  var running = false, again = false, waiters = [];
  // One copy at a time; a request during a copy runs once more after it, so the
  // newest state is always written last.
  function flush() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.error("quarvel: saving to IndexedDB failed: " + err);
      if (again) { again = false; flush(); return; }
      var w = waiters; waiters = [];
      w.forEach(function (f) { f(!err); });
    });
  }
  Module["quarvelFlushStorage"] = flush;
  // Resolves once everything written so far is in IndexedDB (tests, page hide).
  Module["quarvelStorageIdle"] = function () {
    return new Promise(function (resolve) {
      if (!running && !again) { resolve(true); return; }
      waiters.push(resolve);
    });
  };
  if (typeof document !== "undefined") {
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") flush();
    });
    addEventListener("pagehide", flush);
  }
})();
