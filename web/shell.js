// The page's side of the game: checks what the browser can do, hands the game its
// command line (web play mode, the content server on this origin, an automation
// script named by the page parameter "script"), the launcher's built-in files and the
// safe-area insets, and keeps gestures for the game.
(function () {
  "use strict";
  var canvas = document.getElementById("canvas");
  var params = new URLSearchParams(location.search);

  // The page's own message in place of the game; with a reload button when reloading
  // can help (a crash, a failed download). The player's progress is saved as it is made.
  function showMessage(text, reload) {
    var box = document.getElementById("message");
    document.getElementById("message-text").textContent = text;
    document.getElementById("reload").style.display = reload ? "" : "none";
    box.style.display = "flex";
    canvas.style.display = "none";
    document.getElementById("splash").style.display = "none";
    console.error("quarvel: " + text);
    if (reload) document.getElementById("reload").focus();
  }
  document.getElementById("reload").addEventListener("click", function () { location.reload(); });

  // A fault of the program (a trap, an abort, an exception out of a frame) stops its main
  // loop: the player gets the message and the reload button, never a frozen canvas.
  var crashed = false;
  function crash(what) {
    if (crashed) return;
    crashed = true;
    var M = window.Module;
    try { if (M && M.pauseMainLoop) M.pauseMainLoop(); } catch (e) {}
    showMessage("游戏出错了，重新加载即可继续，进度已保存。 (The game stopped with an error; reload to play on. " + what + ")", true);
  }
  function fromProgram(error, file) {
    return (typeof WebAssembly === "object" && error instanceof WebAssembly.RuntimeError) ||
           /quarvel\.(js|wasm)/.test(file || "") || /^Aborted\(/.test(String(error && error.message));
  }
  addEventListener("error", function (e) {
    if (fromProgram(e.error, e.filename)) crash(String((e.error && e.error.message) || e.message));
  });
  addEventListener("unhandledrejection", function (e) {
    if (fromProgram(e.reason, e.reason && e.reason.stack)) crash(String(e.reason.message || e.reason));
  });

  var NO_WEBGL = "这个浏览器无法使用 WebGL，无法显示游戏。请打开硬件加速或换一个浏览器。" +
                 " (This browser has no WebGL; turn on hardware acceleration or use another browser.)";
  function hasWebGL() {
    try {
      var c = document.createElement("canvas");
      return !!(c.getContext("webgl2") || c.getContext("webgl") || c.getContext("experimental-webgl"));
    } catch (e) { return false; }
  }
  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("这个浏览器不支持 WebAssembly，无法运行游戏。请使用最新版的 Chrome、Firefox、Safari 或 Edge。" +
                " (This browser has no WebAssembly; please use a current browser.)");
    return;
  }
  // A browser without the API at all stops here; one whose WebGL is turned off is found
  // below, once the downloads are on their way (making a context can take a while).
  if (typeof WebGLRenderingContext === "undefined") {
    showMessage(NO_WEBGL);
    return;
  }

  // No page scroll, zoom, selection or context menu may take a gesture from the game;
  // the page's own controls (the message's button, the text field) keep theirs.
  function pageControl(target) { return target && target.closest && target.closest("button, input, #message"); }
  ["touchstart", "touchmove", "touchend", "gesturestart", "gesturechange", "wheel", "dblclick"].forEach(function (e) {
    document.addEventListener(e, function (ev) { if (ev.cancelable && !pageControl(ev.target)) ev.preventDefault(); }, { passive: false });
  });
  document.addEventListener("contextmenu", function (ev) { ev.preventDefault(); });

  // Insets (CSS px) of the canvas edges that the notch and the home bar cover.
  var safe = document.getElementById("safe");
  var forced = params.get("insets");  // "top,right,bottom,left" in CSS px: a test's notch
  function safeInsets() {
    var r = canvas.getBoundingClientRect();
    if (r.width <= 0) return null;
    var t, rt, b, l;
    if (forced) {
      var v = forced.split(",").map(Number);
      t = v[0] || 0; rt = v[1] || 0; b = v[2] || 0; l = v[3] || 0;
    } else {
      var s = getComputedStyle(safe);
      t = parseFloat(s.paddingTop) || 0; rt = parseFloat(s.paddingRight) || 0;
      b = parseFloat(s.paddingBottom) || 0; l = parseFloat(s.paddingLeft) || 0;
    }
    var vw = innerWidth, vh = innerHeight;
    return [Math.max(0, t - r.top), Math.max(0, rt - (vw - r.right)), Math.max(0, b - (vh - r.bottom)),
            Math.max(0, l - r.left), r.width];
  }

  var origin = location.href.replace(/[?#].*$/, "").replace(/[^/]*$/, "");
  var args = ["--mode", "web", "--content", "/builtin", "--server", origin + "content"];
  var script = params.get("script");
  if (script) {
    if (!/^[A-Za-z0-9_.\/-]+\.qs$/.test(script) || script.indexOf("..") >= 0) {
      showMessage("bad script name: " + script);
      return;
    }
    args.push("--seed", "1", "--script", "/scripts/" + script.replace(/.*\//, ""));
  }
  if (params.get("log")) args.push("--log-level", params.get("log"));
  // A few game options for development and benchmarks ("?level=1020&account=a"). Only
  // these: a link must not point the game at another content server or data folder.
  [["level", /^[0-9]{1,6}$/], ["account", /^[A-Za-z0-9_-]{1,32}$/], ["world-scale", /^(0\.[0-9]{1,3}|1)$/]].forEach(function (o) {
    var v = params.get(o[0]);
    if (v !== null && o[1].test(v)) args.push("--" + o[0], v);
  });

  // The launcher's own files (its windows, font and sprites) come with the page; the
  // game's content arrives through the content server, verified, and stays in IndexedDB.
  function fetchBytes(url) {
    return fetch(url, { cache: "no-cache" }).then(function (r) {
      if (!r.ok) throw new Error(url + ": HTTP " + r.status);
      return r.arrayBuffer();
    });
  }
  // Fetched from the start, beside the program: the game's start waits for them.
  function fetchBuiltin() {
    return fetchBytes("builtin/manifest.json").then(function (buf) {
      var text = new TextDecoder().decode(buf);
      var manifest = JSON.parse(text);
      return Promise.all(manifest.assets.map(function (a) {
        return fetchBytes("builtin/" + a.path).then(function (bytes) { return { path: a.path, bytes: bytes }; });
      })).then(function (files) { return { manifest: text, files: files }; });
    });
  }
  var downloads = [fetchBuiltin(), script ? fetchBytes("scripts/" + script) : Promise.resolve(null)];
  // A failure is shown by preload; until it attaches, it is not an unhandled rejection.
  downloads.forEach(function (p) { p.catch(function () {}); });
  var webglOk = true;
  function preload(Module) {
    // Without WebGL the run dependency stays: the program never starts (the message shows).
    Module.addRunDependency("quarvel-builtin");
    if (!webglOk) return;
    var FS = Module.FS;
    Promise.all(downloads).then(function (got) {
      var builtin = got[0], scriptBytes = got[1];
      FS.mkdirTree("/builtin");
      FS.writeFile("/builtin/manifest.json", builtin.manifest);
      builtin.files.forEach(function (f) {
        FS.mkdirTree(("/builtin/" + f.path).replace(/\/[^/]*$/, ""));
        FS.writeFile("/builtin/" + f.path, new Uint8Array(f.bytes));
      });
      if (scriptBytes) {
        // A script's lines "# options: ..." carry its command-line options, as on the desktop.
        new TextDecoder().decode(scriptBytes).split("\n").forEach(function (line) {
          var m = /^# options:\s*(.*)$/.exec(line);
          if (m) m[1].trim().split(/\s+/).forEach(function (o) { if (o) Module.arguments.push(o); });
        });
        FS.mkdirTree("/scripts");
        FS.writeFile("/scripts/" + script.replace(/.*\//, ""), new Uint8Array(scriptBytes));
      }
      Module.removeRunDependency("quarvel-builtin");
    }, function (e) {
      showMessage("游戏文件加载失败，请刷新页面重试。 (" + e.message + ")", true);
    });
  }

  var started = performance.now();
  window.Module = {
    canvas: canvas,
    arguments: args,
    preRun: [function () { preload(window.Module); }],
    print: function (text) { console.log(text); },
    // The game writes its log to stderr: each line goes to the console at its level.
    printErr: function (text) {
      var level = /^\[[^\]]*\] \[(\w+)\]/.exec(text);
      level = level ? level[1] : "";
      if (level === "error" || level === "fatal" || level === "critical") console.error(text);
      else if (level === "warning") console.warn(text);
      else if (level === "debug" || level === "trace") console.debug(text);
      else if (level) console.log(text);
      else console.warn(text);
    },
    quarvelSafeInsets: safeInsets,
    quarvelOnExit: function (code) { console.log("quarvel: game ended with status " + code); },
    onExit: function (code) { console.log("quarvel: game ended with status " + code); },
    onAbort: function (what) { crash(String(what)); },
    quarvelStartedAt: started,
    // The game's answer to a page query (see PageQueries): used by the browser tests.
    // Not through ccall: while an automation script waits for its next frame the
    // program is suspended (Asyncify), and ccall then hands back a promise of the
    // suspended call's end instead of this call's answer. The export itself runs
    // at once, between two frames.
    quarvelQuery: function (what, a, b) {
      var M = window.Module;
      if (!M.calledRun) return { ok: false, error: "not started" };
      var args = [what, a === undefined ? "" : a, b === undefined ? "" : b].map(function (s) {
        s = String(s);
        var size = M.lengthBytesUTF8(s) + 1;
        var p = M._malloc(size);
        M.stringToUTF8(s, p, size);
        return p;
      });
      try {
        return JSON.parse(M.UTF8ToString(M._quarvel_query(args[0], args[1], args[2])));
      } finally {
        args.forEach(function (p) { M._free(p); });
      }
    }
  };
  // What the game asks of the page (Engine/web/PlatformWeb.cpp): 0 keep the screen
  // awake, 1 ask before a reload or close, 2 leave (back past the game's page), 3 the
  // turn-the-phone hint on or off, 4 vibrate for "on" milliseconds.
  var wake = { wanted: false, lock: null };
  function updateWakeLock() {
    var want = wake.wanted && document.visibilityState === "visible";
    if (want && !wake.lock && navigator.wakeLock) {
      wake.lock = "pending";
      navigator.wakeLock.request("screen").then(function (lock) {
        wake.lock = lock;
        lock.addEventListener("release", function () { if (wake.lock === lock) wake.lock = null; });
        if (!wake.wanted || document.visibilityState !== "visible") { wake.lock = null; lock.release(); }
      }, function () { wake.lock = null; });  // not allowed now: asked again when shown
    } else if (!want && wake.lock && wake.lock !== "pending") {
      // Browsers let go of it in a hidden tab themselves; asked again when shown.
      var l = wake.lock;
      wake.lock = null;
      l.release();
    }
  }
  var guardLeaving = false;
  addEventListener("beforeunload", function (e) {
    if (!guardLeaving || crashed) return;
    e.preventDefault();
    e.returnValue = "";
  });
  window.Module.quarvelWake = wake;
  window.Module.quarvelPlatform = function (what, on) {
    if (what === 0) { wake.wanted = !!on; updateWakeLock(); }
    else if (what === 1) guardLeaving = !!on;
    else if (what === 2) { guardLeaving = false; history.go(-2); }
    else if (what === 3) {
      window.Module.quarvelUpright = !!on;
      document.getElementById("rotate").classList.toggle("on", !!on);
    } else if (what === 4 && typeof navigator.vibrate === "function") {
      try { navigator.vibrate(on); } catch (e) {}  // refused before the first tap: no matter
    }
  };
  window.Module.quarvelUpright = false;

  // Full screen on the first tap, where the browser allows it (only inside a gesture):
  // a phone's browser bars then leave the game the whole screen. A mouse never asks.
  function firstTap() {
    document.removeEventListener("touchend", firstTap, true);
    var root = document.documentElement;
    var ask = root.requestFullscreen || root.webkitRequestFullscreen;
    if (!ask || document.fullscreenElement || document.webkitFullscreenElement) return;
    try {
      var p = ask.call(root, { navigationUI: "hide" });
      if (p && p.catch) p.catch(function () {});  // refused (an iframe, a setting): play on
    } catch (e) {}
  }
  document.addEventListener("touchend", firstTap, true);

  // The text entry over a focused text field (Engine/web/TextInputWeb.cpp): a real
  // input element, so a phone's keyboard opens and composes into it. Its keys stay
  // with it (the game's own key handler listens on the window).
  var entry = document.getElementById("entry");
  var entryState = { open: false, changed: false, ended: false };
  ["keydown", "keyup", "keypress"].forEach(function (e) {
    entry.addEventListener(e, function (ev) {
      ev.stopPropagation();
      if (e === "keydown" && (ev.key === "Enter" || ev.key === "Escape")) { ev.preventDefault(); entryState.ended = true; entry.blur(); }
    });
  });
  entry.addEventListener("input", function () {
    if (entry.maxLength > 0 && entry.value.length > entry.maxLength) entry.value = entry.value.slice(0, entry.maxLength);
    entryState.changed = true;
  });
  entry.addEventListener("blur", function () { if (entryState.open) entryState.ended = true; });
  window.Module.quarvelTextInput = {
    begin: function (x, y, w, h, text, number, maxChars) {
      var r = canvas.getBoundingClientRect(), k = r.width / canvas.width;
      entry.style.left = (r.left + x * k) + "px";
      entry.style.top = (r.top + y * k) + "px";
      entry.style.width = Math.max(40, w * k) + "px";
      entry.style.height = Math.max(24, h * k) + "px";
      entry.style.fontSize = Math.max(16, Math.min(28, h * k * 0.5)) + "px";  // 16+: no zoom on focus
      entry.inputMode = number ? "numeric" : "text";
      if (maxChars > 0) entry.maxLength = maxChars; else entry.removeAttribute("maxlength");
      entry.value = text;
      entryState.open = true;
      entryState.changed = entryState.ended = false;
      entry.style.display = "block";
      entry.focus();
    },
    set: function (text) { entry.value = text; },
    end: function () {
      entryState.open = false;
      entry.style.display = "none";
      if (document.activeElement === entry) entry.blur();
    },
    poll: function () {
      var r = { changed: entryState.changed, ended: entryState.ended, text: entry.value };
      entryState.changed = entryState.ended = false;
      return r;
    }
  };

  // A hidden tab (another app, the phone locked) pauses the battle and the sound at
  // once: no frame runs while hidden, so the program is told directly.
  function onVisibility() {
    var hidden = document.visibilityState === "hidden";
    var M = window.Module;
    if (M.calledRun && !crashed && M._quarvel_page_hidden) M._quarvel_page_hidden(hidden ? 1 : 0);
    var ctx = M.SDL2 && M.SDL2.audioContext;
    if (ctx && ctx.state !== "closed") (hidden ? ctx.suspend() : ctx.resume()).catch(function () {});
    updateWakeLock();
  }
  document.addEventListener("visibilitychange", onVisibility);

  // The phone's back gesture is the game's back key: the page keeps one history entry
  // of its own above the one it was opened at, and puts it back after each back.
  if (!history.state || !history.state.quarvel) history.pushState({ quarvel: 1 }, "");
  addEventListener("popstate", function () {
    var M = window.Module;
    if (crashed || !M.calledRun) return;  // nothing to go back to in the game: the page leaves
    history.pushState({ quarvel: 1 }, "");
    if (M._quarvel_page_back) M._quarvel_page_back();
  });

  // Offline play (web/sw.js): once the game has started, the files it started with are
  // kept for a start with no network.
  window.Module.quarvelOffline = "none";
  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").then(function (reg) {
      window.Module.quarvelOffline = "registered";
      navigator.serviceWorker.addEventListener("message", function (e) {
        if (e.data && e.data.quarvel === "kept") window.Module.quarvelOffline = "kept";
      });
      var timer = setInterval(function () {
        var M = window.Module;
        if (crashed) return clearInterval(timer);
        var q = M.quarvelQuery;
        var up = M.calledRun && ["StoreLoginWindow", "StartMenuWindow", "BattleWindow"].some(function (w) { return q("window", w).open; });
        var worker = reg.active;
        if (!up || !worker) return;
        clearInterval(timer);
        worker.postMessage({ quarvel: "started" });
      }, 1000);
    }, function (e) { console.warn("quarvel: no offline play (" + e.message + ")"); });
  }

  // The splash goes with the game's first frame; a game started in a hidden tab is
  // told so then.
  (function hideSplash() {
    var f = window.Module.quarvelFrames;
    if (f && f.at && f.at.length) {
      document.getElementById("splash").style.display = "none";
      if (document.visibilityState === "hidden") onVisibility();
    } else if (!crashed) requestAnimationFrame(hideSplash);
  })();

  canvas.addEventListener("webglcontextlost", function (e) {
    e.preventDefault();
    showMessage("图形设备已丢失，请刷新页面。 (WebGL context lost)", true);
  });
  var s = document.createElement("script");
  s.src = "quarvel.js";
  s.onerror = function () { showMessage("游戏程序加载失败，请刷新页面重试。 (The game could not be downloaded.)", true); };
  document.body.appendChild(s);
  // The program downloads and compiles meanwhile; it runs only after this task ends.
  if (!hasWebGL()) {
    webglOk = false;
    showMessage(NO_WEBGL);
  }
})();
