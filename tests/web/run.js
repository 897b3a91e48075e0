#!/usr/bin/env node
// Browser tests of the web build: Debian's chromium, headless, driven by playwright-core
// (never a downloaded browser) with a phone profile (portrait, touch, device pixel
// ratio 3). The page runs the same automation scripts as the desktop (page parameter
// "script"; results through the console); the tests add real touch events through the
// DevTools protocol.
//   node run.js SITE CONTENT_SERVER OUTDIR [--checked PROGRAM_DIR] [--only NAME]...
// Screenshots go to OUTDIR. Exit status 0 when every test passed. With --checked, the
// tests in CHECKED run once more on the checked program of PROGRAM_DIR (quarvel.js and
// quarvel.wasm linked with heap checks and assertions) in place of the site's.
"use strict";
const fs = require("fs");
const path = require("path");
const os = require("os");
const { spawn } = require("child_process");
const { chromium } = require("playwright-core");

const [site, serverExe, outDir] = process.argv.slice(2, 5);
const options = process.argv.slice(5);
const only = options.filter((a, i, all) => all[i - 1] === "--only");
const checkedProgram = options.find((a, i, all) => all[i - 1] === "--checked");
if (!site || !serverExe || !outDir) {
  console.error("usage: node run.js SITE CONTENT_SERVER OUTDIR [--checked PROGRAM_DIR] [--only NAME]...");
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

// Tests that run only when named with --only, until they pass in the browser (each with
// what it shows). None at present.
const KNOWN_FAILING = [];
// Tests that also run on the checked program: every window opened and closed, and a
// battle played to its end.
const CHECKED = ["every_window", "tutorial_win_then_reload"];

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function browserPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    const p = path.join(dir, "chromium");
    if (fs.existsSync(p)) return p;
  }
  throw new Error("chromium is not on PATH (scripts/setup installs it)");
}

// A copy of the site per run, served on an ephemeral loopback port: tests change it.
async function startServer(root) {
  const proc = spawn(serverExe, ["--root", root, "--host", "127.0.0.1", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    let out = "";
    proc.stdout.on("data", (d) => {
      out += d;
      const m = /on (http:\/\/\S+)/.exec(out);
      if (m) resolve(m[1]);
    });
    proc.on("exit", (code) => reject(new Error("content server exited with " + code)));
  });
  return { proc, address };
}

// Console lines of a page, with waits on them.
function watch(page) {
  const lines = [];
  const waiters = [];
  const add = (text) => {
    lines.push(text);
    if (process.env.WEB_TEST_VERBOSE) console.log("  | " + text);
    for (const w of waiters.slice()) if (w.re.test(text)) { waiters.splice(waiters.indexOf(w), 1); w.resolve(text); }
  };
  page.on("console", (m) => add(m.text()));
  // A fault of the program: waits for a script's verdict end at once.
  page.on("pageerror", (e) => add("page error: " + e.message));
  return {
    lines,
    waitFor(re, seconds) {
      const found = lines.find((l) => re.test(l));
      if (found) return Promise.resolve(found);
      return new Promise((resolve, reject) => {
        const w = { re, resolve };
        waiters.push(w);
        setTimeout(() => {
          const i = waiters.indexOf(w);
          if (i >= 0) { waiters.splice(i, 1); reject(new Error("no console line matching " + re + " within " + seconds + " s")); }
        }, seconds * 1000);
      });
    },
  };
}

// Waits for a script's verdict: "Script NAME passed", or its failure lines.
async function scriptResult(log, name, seconds) {
  const line = await log.waitFor(new RegExp("Script \\S*" + name + " passed|Script failed|expected:|page error|Aborted"), seconds);
  if (!/passed/.test(line)) {
    const tail = log.lines.filter((l) => /expected|found|failed|error|Aborted/i.test(l)).slice(-8).join("\n    ");
    throw new Error(name + " failed:\n    " + tail);
  }
}

async function query(page, what, a, b) {
  return page.evaluate(([w, x, y]) => (window.Module && window.Module.quarvelQuery ? window.Module.quarvelQuery(w, x, y) : { ok: false }), [what, a, b]);
}

async function until(page, fn, seconds, what) {
  const end = Date.now() + seconds * 1000;
  let failure = "";
  for (;;) {
    let v = null;
    try { v = await fn(); } catch (e) { v = null; failure = e.message.split("\n")[0]; }
    if (v) return v;
    if (Date.now() > end)
      throw new Error("timed out waiting for " + (typeof what === "function" ? what() : what) + (failure ? "; last error: " + failure : ""));
    await page.waitForTimeout(100);
  }
}

const windowOpen = (page, name, seconds) =>
  until(page, async () => (await query(page, "window", name)).open, seconds, "window " + name);

// Game output pixels to page (CSS) pixels.
async function toPage(page, x, y) {
  return page.evaluate(([gx, gy]) => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return { x: r.left + (gx * r.width) / c.width, y: r.top + (gy * r.height) / c.height };
  }, [x, y]);
}

// Real touches through the DevTools protocol: what a phone's touch screen sends.
class Touch {
  constructor(cdp, page) { this.cdp = cdp; this.page = page; }
  async send(type, points) {
    await this.cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map((p, i) => ({ x: p.x, y: p.y, id: p.id ?? i })) });
  }
  async tap(p) {
    await this.send("touchStart", [p]);
    await this.page.waitForTimeout(60);
    await this.send("touchEnd", []);
    await this.page.waitForTimeout(100);
  }
  async drag(from, to, steps = 15) {
    await this.send("touchStart", [from]);
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.page.waitForTimeout(16);
      await this.send("touchMove", [{ x: from.x + (to.x - from.x) * t, y: from.y + (to.y - from.y) * t }]);
    }
    await this.page.waitForTimeout(30);
    await this.send("touchEnd", []);
  }
  async pinch(centre, d0, d1, steps = 20) {
    const at = (d) => [{ x: centre.x - d, y: centre.y, id: 1 }, { x: centre.x + d, y: centre.y, id: 2 }];
    await this.send("touchStart", at(d0));
    for (let i = 1; i <= steps; ++i) {
      await this.page.waitForTimeout(16);
      await this.send("touchMove", at(d0 + ((d1 - d0) * i) / steps));
    }
    await this.page.waitForTimeout(30);
    await this.send("touchEnd", []);
  }
  async tapElement(window, elementPath, seconds = 10) {
    let last = null;
    const e = await until(this.page, async () => {
      const q = await query(this.page, "element", window, elementPath);
      last = q;
      return q.ok && q.visible ? q : null;
    }, seconds, () => window + "/" + elementPath + " visible (last answer: " + JSON.stringify(last) + ")");
    await this.tap(await toPage(this.page, e.x, e.y));
  }
}

async function newPhone(browser) {
  const context = await browser.newContext(PHONE);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  return { context, page, log: watch(page), touch: new Touch(cdp, page) };
}

async function storageIdle(page) {
  await page.evaluate(() => window.Module.quarvelStorageIdle());
}

const shot = (page, name) => page.screenshot({ path: path.join(outDir, name) });

// A first visit up to the local sign-in window, by touch, settled for the next tap.
async function openLocalLogin(page, touch, server) {
  await page.goto(server + "/");
  await windowOpen(page, "StoreLoginWindow", 90);
  await page.waitForTimeout(500);
  await touch.tapElement("StoreLoginWindow", "Root/m_btnLogin");
  await windowOpen(page, "LocalLoginWindow", 10);
  await page.waitForTimeout(500);
}

// ---- the tests ----------------------------------------------------------------------

const tests = {
  // A new player signs in by touch; the start menu on a phone.
  async login_by_touch(browser, server) {
    const { page, touch, context } = await newPhone(browser);
    await openLocalLogin(page, touch, server);
    await touch.tapElement("LocalLoginWindow", "Root/Panel/m_btnConfirm");
    await windowOpen(page, "StartMenuWindow", 60);
    await page.waitForTimeout(1500);
    await shot(page, "web-start-menu.png");
    // A reload keeps the profile: what the settings store saved is in IndexedDB.
    await storageIdle(page);
    const again = watch(page);
    await page.goto(server + "/?script=web_profile_kept.qs");
    await scriptResult(again, "web_profile_kept.qs", 120);
    await context.close();
  },

  // The sign-in's name field on a phone: a tap opens the page's text entry over it (a
  // phone's keyboard types there), key events type and delete, Enter ends the edit, and
  // the signed-in profile has the typed name.
  async type_name_on_the_sign_in(browser, server) {
    const { page, touch, context } = await newPhone(browser);
    await openLocalLogin(page, touch, server);
    await touch.tapElement("LocalLoginWindow", "Root/Panel/m_inputName");
    const field = await query(page, "element", "LocalLoginWindow", "Root/Panel/m_inputName");
    const at = await toPage(page, field.x, field.y);
    const entry = await until(page, () => page.evaluate(() => {
      const e = document.getElementById("entry");
      if (document.activeElement !== e || getComputedStyle(e).display === "none") return null;
      const r = e.getBoundingClientRect();
      return { left: r.left, right: r.right, top: r.top, bottom: r.bottom, value: e.value, mode: e.inputMode };
    }), 10, "the text entry focused over the name field");
    if (!(entry.left <= at.x && at.x <= entry.right && entry.top <= at.y && at.y <= entry.bottom))
      throw new Error("the entry is not over the field: " + JSON.stringify({ entry, field: at }));
    if (entry.value !== "玩家" || entry.mode !== "text") throw new Error("the entry does not hold the field's text: " + JSON.stringify(entry));
    await page.keyboard.press("Control+A");
    await page.keyboard.type("Mia 7x");
    await page.keyboard.press("Backspace");
    await page.waitForTimeout(300);
    const shown = await query(page, "element", "LocalLoginWindow", "Root/Panel/m_inputName/Text");
    if (shown.text !== "Mia 7") throw new Error("the field shows " + JSON.stringify(shown.text) + ", not the typed name");
    await shot(page, "web-keyboard-sign-in.png");
    await page.keyboard.press("Enter");
    await until(page, () => page.evaluate(() => getComputedStyle(document.getElementById("entry")).display === "none"), 5, "the entry closed on Enter");
    await touch.tapElement("LocalLoginWindow", "Root/Panel/m_btnConfirm");
    await windowOpen(page, "StartMenuWindow", 60);
    await storageIdle(page);
    const again = watch(page);
    await page.goto(server + "/?script=web_name_typed.qs");
    await scriptResult(again, "web_name_typed.qs", 120);
    await context.close();
  },

  // The first tutorial level to its win with the desktop's own script, then a reload
  // that still has the profile and the won level.
  async tutorial_win_then_reload(browser, server) {
    const { page, log, context } = await newPhone(browser);
    const battleShot = log.waitFor(/引导弹窗 7 显示 第1次/, 900).then(async () => {
      await page.waitForTimeout(1500);
      await shot(page, "web-battle.png");
    }, () => {});
    // The script's taps and drags reach the game as touch events on the canvas (18 of
    // them; those that start beyond the screen, aimed at a planet out of view, cannot).
    await page.addInitScript(() => {
      window.__touches = 0;
      document.addEventListener("touchstart", () => { ++window.__touches; }, true);
    });
    await page.goto(server + "/?script=tutorial_first.qs");
    // The script itself expects the won result (its log line is below the console's level).
    await scriptResult(log, "tutorial_first.qs", 900);
    const touches = await page.evaluate(() => window.__touches);
    if (touches < 10) throw new Error("the script's taps did not arrive as touches (" + touches + " touchstart events)");
    await battleShot;
    await storageIdle(page);
    const again = watch(page);
    await page.goto(server + "/?script=web_won_level_kept.qs");
    await scriptResult(again, "web_won_level_kept.qs", 120);
    await context.close();
  },

  // Every window and popup of the start menu and a battle, opened and closed by the
  // game's own script (real touches through the page, as on a phone).
  async every_window(browser, server) {
    const { page, log, context } = await newPhone(browser);
    await page.goto(server + "/?script=web_every_window.qs");
    await scriptResult(log, "web_every_window.qs", 400);
    await context.close();
  },

  // A fault of the program in the middle of a frame: the page shows its message with a
  // reload button in place of a frozen canvas, and the button starts the game again.
  async crash_shows_reload(browser, server) {
    const { page, log, touch, context } = await newPhone(browser);
    await page.goto(server + "/?account=crash");
    await windowOpen(page, "StartMenuWindow", 90);
    // The page's frame report runs inside the program's frame: a trap thrown there
    // unwinds the frame as a wasm fault does.
    await page.evaluate(() => {
      window.Module.quarvelFrames = { at: [], work: { push() { throw new WebAssembly.RuntimeError("memory access out of bounds"); } } };
    });
    const seen = await until(page, () => page.evaluate(() => {
      const box = document.getElementById("message"), button = document.getElementById("reload");
      if (getComputedStyle(box).display === "none") return null;
      return { text: box.textContent, button: getComputedStyle(button).display !== "none",
               canvas: getComputedStyle(document.getElementById("canvas")).display !== "none" };
    }), 10, "the crash message");
    if (!/出错/.test(seen.text) || !/memory access out of bounds/.test(seen.text) || !seen.button || seen.canvas)
      throw new Error("crash message: " + JSON.stringify(seen));
    await shot(page, "web-crash.png");
    const box = await page.evaluate(() => { const r = document.getElementById("reload").getBoundingClientRect(); return { x: r.x + r.width / 2, y: r.y + r.height / 2 }; });
    await Promise.all([page.waitForNavigation(), touch.tap(box)]);
    await windowOpen(page, "StartMenuWindow", 90);
    if (!log.lines.length) throw new Error("no console lines");
    await context.close();
  },

  // The phone's back gesture in a battle opens the option popup and closes it (the page
  // stays); a reload asks first; at the start menu the second back leaves the site.
  async back_gesture_and_reload_guard(browser, server) {
    const { page, touch, log, context } = await newPhone(browser);
    await page.goto("about:blank");
    await page.goto(server + "/?level=1004&account=back");
    await windowOpen(page, "BattleWindow", 300);
    await page.waitForTimeout(3000);
    const back = () => page.evaluate(() => history.back());
    await back();
    await windowOpen(page, "BattleOptionPopup", 10);
    await page.waitForTimeout(800);
    await back();
    await until(page, async () => !(await query(page, "window", "BattleOptionPopup")).open, 10, "the option popup closed");
    if (!page.url().startsWith(server)) throw new Error("back left the battle's page: " + page.url());
    // A reload in the battle asks first (the browser's own question; dismissed here).
    await touch.tap({ x: 30, y: 300 });  // the page needs a gesture before it may ask
    let asked = null;
    page.once("dialog", (d) => { asked = d.type(); d.dismiss().catch(() => {}); });
    await page.evaluate(() => location.reload()).catch(() => {});
    await page.waitForTimeout(1500);
    if (asked !== "beforeunload") throw new Error("a reload in the battle did not ask (" + asked + ")");
    if (!(await query(page, "window", "BattleWindow")).open) throw new Error("the battle is gone after the refused reload");
    // Home, then back twice at the start menu.
    await touch.tapElement("BattleWindow", "Root/Bottom/m_btnOption");
    await touch.tapElement("BattleOptionPopup", "Root/Popup/m_btnGoHome");
    await windowOpen(page, "StartMenuWindow", 60);
    await page.waitForTimeout(1500);
    await back();
    await log.waitFor(/返回键：再按一次离开游戏/, 10);
    await page.waitForTimeout(300);
    if (!page.url().startsWith(server)) throw new Error("the first back left the site");
    await back();
    await until(page, async () => page.url() === "about:blank", 10, "the second back to leave the site (at " + page.url() + ")");
    await context.close();
  },

  // A hidden tab pauses the battle and the sound and lets the screen lock; shown
  // again, the battle and the sound go on and the screen is kept awake again.
  async hidden_tab_pauses(browser, server) {
    const { page, touch, log, context } = await newPhone(browser);
    await page.goto(server + "/?level=1004&account=hidden");
    await windowOpen(page, "BattleWindow", 300);
    await page.waitForTimeout(2000);
    await touch.tap({ x: 30, y: 300 });  // a gesture: the sound may start
    await page.waitForTimeout(500);
    const state = () => page.evaluate(() => ({
      audio: window.Module.SDL2 && window.Module.SDL2.audioContext ? window.Module.SDL2.audioContext.state : "none",
      wanted: window.Module.quarvelWake.wanted,
      locked: !!window.Module.quarvelWake.lock && window.Module.quarvelWake.lock !== "pending",
      api: !!navigator.wakeLock,
    }));
    const paused = async () => (await query(page, "element", "BattleWindow", "Root/m_goPaused")).visible;
    const before = await state();
    if (!before.wanted) throw new Error("the battle does not keep the screen awake: " + JSON.stringify(before));
    // Headless, a tab cannot be sent to the background: the page is told it was.
    const setHidden = (hidden) => page.evaluate((h) => {
      Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
      Object.defineProperty(document, "hidden", { value: h, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await log.waitFor(/Hidden: sound paused/, 5);
    await until(page, paused, 5, "the battle paused");
    const hidden = await state();
    if (hidden.audio === "running") throw new Error("the sound plays on while hidden: " + JSON.stringify(hidden));
    if (hidden.locked) throw new Error("the wake lock is held while hidden");
    await setHidden(false);
    await log.waitFor(/Shown again: sound resumed/, 5);
    await until(page, async () => !(await paused()), 5, "the battle running again");
    const shown = await until(page, async () => { const s = await state(); return s.audio === "running" || s.audio === "none" ? s : null; }, 5, "the sound running again");
    if (shown.api) await until(page, async () => (await state()).locked, 5, "the wake lock taken again");
    // Home: the screen may dim again.
    await touch.tapElement("BattleWindow", "Root/Bottom/m_btnOption");
    await touch.tapElement("BattleOptionPopup", "Root/Popup/m_btnGoHome");
    await windowOpen(page, "StartMenuWindow", 60);
    await until(page, async () => { const s = await state(); return !s.wanted && !s.locked; }, 5, "the wake lock let go at the start menu");
    await context.close();
  },

  // After one visit the site starts and plays with the server gone: the service worker
  // serves the page, the program and the launcher's files, the content is in IndexedDB.
  async offline_start(browser, server, siteCopy, stopServer) {
    const { page, context } = await newPhone(browser);
    await page.goto(server + "/?account=offline");
    await windowOpen(page, "StartMenuWindow", 120);
    await until(page, () => page.evaluate(() => window.Module.quarvelOffline === "kept"), 60, "the started files kept for offline play");
    await storageIdle(page);
    await stopServer();
    const gone = await page.evaluate((u) => fetch(u + "/content/UITipsWidget.json").then(() => "served", () => "gone"), server).catch(() => "gone");
    if (gone !== "gone") throw new Error("the server still answers");
    await page.reload();
    await windowOpen(page, "StartMenuWindow", 120);
    await page.waitForTimeout(1500);
    await shot(page, "web-offline-start.png");
    // And a battle plays.
    const touch = new Touch(await context.newCDPSession(page), page);
    await touch.tapElement("StartMenuWindow", "Root/m_btnStart");
    await windowOpen(page, "BattleWindow", 120);
    await context.close();
  },

  // The phone turned sideways and back mid-menu and mid-battle (the viewport resized
  // as a rotation does): the canvas fills the page at device resolution each time,
  // the game goes on and its layout follows (the scripts' expect-inside checks run at
  // each step), the battle keeps a readable scale sideways, and only the start menu,
  // laid out on the full portrait height, asks to turn the phone upright. A landscape
  // tablet (1024 x 768) needs no hint at all.
  async rotate_mid_menu_and_battle(browser, server) {
    const { page, log, context } = await newPhone(browser);
    const SIDEWAYS = { width: 844, height: 390 }, TABLET = { width: 1024, height: 768 };
    const seen = [];
    // Turns the page to size and waits until the game lays out for it; what it then shows.
    const turn = async (size, what) => {
      await page.setViewportSize(size);
      const want = { w: size.width * PHONE.deviceScaleFactor, h: size.height * PHONE.deviceScaleFactor };
      await until(page, async () => { const q = await query(page, "screen"); return q.ok && q.width === want.w && q.height === want.h; },
                  10, "the game's screen at " + want.w + "x" + want.h);
      await page.waitForTimeout(300);
      const s = await page.evaluate(() => {
        const c = document.getElementById("canvas").getBoundingClientRect();
        return { canvas: [c.left, c.top, c.width, c.height], viewport: [innerWidth, innerHeight],
                 hint: getComputedStyle(document.getElementById("rotate")).display !== "none", upright: window.Module.quarvelUpright };
      });
      const q = await query(page, "screen");
      const r = { what, size: size.width + "x" + size.height, hint: s.hint, fits: q.fits, smallestText: +q.smallestText.toFixed(1), label: q.smallestTextPath, offender: q.offender };
      seen.push(r);
      if (s.canvas.join() !== [0, 0, ...s.viewport].join()) throw new Error(what + ": the canvas does not fill the page: " + JSON.stringify(s));
      if (s.hint !== !q.fits) throw new Error(what + ": the hint does not follow the game's fit: " + JSON.stringify(r));
      return r;
    };
    const say = (line) => query(page, "log", "page: " + line);
    const frames = async () => (await query(page, "screen")).frame;

    await page.goto(server + "/?script=web_rotate_menu.qs");
    await windowOpen(page, "GameSettingPopup", 120);
    const upright = await turn(PHONE.viewport, "menu upright");
    if (upright.hint) throw new Error("a hint upright: " + JSON.stringify(upright));
    const sideMenu = await turn(SIDEWAYS, "menu sideways");
    if (!sideMenu.hint) throw new Error("the start menu sideways keeps no readable layout, yet no hint: " + JSON.stringify(sideMenu));
    await shot(page, "web-landscape-hint.png");
    let f0 = await frames();
    await say("sideways");
    await until(page, async () => !(await query(page, "window", "GameSettingPopup")).open, 30, "the popup closed sideways");
    if (!((await frames()) > f0)) throw new Error("no frames ran sideways");
    const tablet = await turn(TABLET, "menu on a tablet");
    if (tablet.hint || tablet.smallestText < upright.smallestText - 0.05) throw new Error("the tablet's start menu: " + JSON.stringify(tablet));
    await shot(page, "web-landscape-tablet-menu.png");
    await say("tablet");
    await page.waitForTimeout(500);
    await turn(PHONE.viewport, "menu upright again");
    await say("upright");
    await scriptResult(log, "web_rotate_menu.qs", 120);

    const battle = watch(page);
    await page.goto(server + "/?script=web_rotate_battle.qs");
    await windowOpen(page, "BattleWindow", 300);
    await until(page, async () => !(await query(page, "window", "LoadingWindow")).open, 60, "the loading curtain gone");
    await page.waitForTimeout(1500);
    const up = await turn(PHONE.viewport, "battle upright");
    const side = await turn(SIDEWAYS, "battle sideways");
    // Labels at least as big as upright (the HUD's smallest, 24 units, is 8.7 px on
    // this phone), where the desktop's layout would make them 4.9 px.
    if (side.hint || !side.fits || side.smallestText < up.smallestText - 0.05 || side.smallestText < 8.5)
      throw new Error("the battle sideways: " + JSON.stringify(side) + ", upright " + JSON.stringify(up));
    await page.waitForTimeout(800);
    await shot(page, "web-landscape-battle.png");
    await say("sideways");
    await windowOpen(page, "BattleOptionPopup", 60);
    const popup = await turn(SIDEWAYS, "battle popup sideways");
    if (popup.hint || popup.smallestText < up.smallestText - 0.05) throw new Error("the option popup sideways: " + JSON.stringify(popup));
    await page.waitForTimeout(600);
    await shot(page, "web-landscape-popup.png");
    await say("shot");
    await until(page, async () => !(await query(page, "window", "BattleOptionPopup")).open, 30, "the option popup closed sideways");
    f0 = await frames();
    await turn(PHONE.viewport, "battle upright");
    if (!((await frames()) > f0)) throw new Error("no frames ran after turning upright");
    await say("upright");
    await scriptResult(battle, "web_rotate_battle.qs", 120);
    console.log("  landscape: " + seen.map((r) => r.what + " " + r.size + (r.hint ? " hint" : "") + " smallest text " + r.smallestText + " px").join("; "));
    await context.close();
  },

  // The battle's world drawn at half the phone's resolution (fixed by the page parameter;
  // the scale chosen from frame times is tested without a browser): the canvas and so the
  // interface keep the full 1170 x 2532, and the stretched world shows on it.
  async battle_world_at_half_scale(browser, server) {
    const { page, context, log } = await newPhone(browser);
    await page.goto(server + "/?level=1004&account=half&world-scale=0.5");
    await windowOpen(page, "BattleWindow", 300);
    await page.waitForTimeout(1000);
    const r = await query(page, "render");
    if (!(r.ok && Math.abs(r.scale - 0.5) < 1e-6 && r.width === 1170 && r.height === 2532 && r.worldWidth === 585 &&
          r.worldHeight === 1266))
      throw new Error("not drawn at half scale on a full-resolution canvas: " + JSON.stringify(r));
    const png = decodePng(await page.screenshot({ path: path.join(outDir, "web-world-half.png") }));
    if (png.w !== 1170 || png.h !== 2532) throw new Error("screenshot " + png.w + "x" + png.h);
    // Between the interface's bars the world shows (planets, beings, the star field), not
    // the black the screen and the target are cleared to.
    let lit = 0, all = 0;
    for (let y = 700; y < 1800; y += 4)
      for (let x = 0; x < 1170; x += 4) {
        const [cr, cg, cb] = png.at(x, y);
        ++all;
        lit += cr + cg + cb >= 90;
      }
    if (lit < all * 0.005) throw new Error("the world is not shown: " + lit + " of " + all + " sampled pixels lit");
    if (log.lines.some((l) => /offscreen target|page error/i.test(l))) throw new Error(log.lines.filter((l) => /target|error/i.test(l)).join("\n"));
    await context.close();
  },

  // Phone conveniences: full screen asked for on the first real tap (never before it,
  // never again); a short vibration on the player's launch and a longer one when the
  // home planet is lost; none once the settings switch vibration off. The page's
  // navigator.vibrate and requestFullscreen are stubs that count their calls.
  async vibrate_and_full_screen(browser, server) {
    const { page, log, touch, context } = await newPhone(browser);
    await page.addInitScript(() => {
      window.__vibrations = [];
      window.__fullscreen = 0;
      navigator.vibrate = (ms) => { window.__vibrations.push(ms); return true; };
      Element.prototype.requestFullscreen = function () { ++window.__fullscreen; return Promise.resolve(); };
    });
    const state = () => page.evaluate(() => ({ vibrations: window.__vibrations.slice(), fullscreen: window.__fullscreen }));
    await page.goto(server + "/?script=web_buzz.qs");
    await log.waitFor(/开场镜头到位/, 300);
    const before = await state();
    if (before.fullscreen !== 0 || before.vibrations.length) throw new Error("asked before any tap: " + JSON.stringify(before));
    await touch.tap({ x: 30, y: 300 });  // empty space
    await until(page, async () => (await state()).fullscreen === 1, 5, "full screen asked on the first tap");
    await touch.tap({ x: 40, y: 320 });
    await query(page, "log", "page: ready");
    await scriptResult(log, "web_buzz.qs", 120);
    const on = await state();
    // 25 ms for the launch (once per ship, twice here), 120 ms for the planet lost.
    if (on.fullscreen !== 1) throw new Error("full screen asked again: " + on.fullscreen);
    if (on.vibrations.filter((v) => v === 25).length !== 2 || on.vibrations.filter((v) => v === 120).length !== 1)
      throw new Error("vibrations: " + JSON.stringify(on.vibrations));
    await storageIdle(page).catch(() => {});

    const off = watch(page);
    await page.goto(server + "/?script=web_buzz_off.qs");
    await scriptResult(off, "web_buzz_off.qs", 120);
    await storageIdle(page);
    const again = watch(page);
    await page.goto(server + "/?script=web_buzz.qs");
    await again.waitFor(/开场镜头到位/, 300);
    await query(page, "log", "page: ready");
    await scriptResult(again, "web_buzz.qs", 120);
    const quiet = await state();
    if (quiet.vibrations.length) throw new Error("vibrations with the option off: " + JSON.stringify(quiet.vibrations));
    await context.close();
  },

  // A notch and a home bar (the page's env(safe-area-inset-*), here given as the page
  // parameter a test may set): the game's safe area is the canvas less those insets, in
  // device pixels, and the battle's HUD keeps inside it (its top bar below the notch,
  // its buttons above the home bar), where without insets it reaches the edges.
  async safe_area_reaches_the_layout(browser, server) {
    const hud = async (insets) => {
      const { page, context } = await newPhone(browser);
      await page.goto(server + "/?level=1004&account=notch" + (insets ? "&insets=" + insets : ""));
      await windowOpen(page, "BattleWindow", 300);
      await page.waitForTimeout(1500);
      const r = { screen: await query(page, "screen"), top: await query(page, "element", "BattleWindow", "Root/Top"),
                  option: await query(page, "element", "BattleWindow", "Root/Bottom/m_btnOption") };
      await context.close();
      return r;
    };
    const bare = await hud("");
    const notch = await hud("47,0,34,0");
    const want = [0, 141, 1170, 2532 - 141 - 102];
    if (JSON.stringify(notch.screen.safe.map(Math.round)) !== JSON.stringify(want))
      throw new Error("safe area " + JSON.stringify(notch.screen.safe) + ", not " + JSON.stringify(want));
    const bottom = (e) => e.rect[1] + e.rect[3];
    if (!(bare.top.rect[1] < 141 && notch.top.rect[1] >= 141 - 1))
      throw new Error("the top bar under the notch: " + JSON.stringify({ bare: bare.top.rect, notch: notch.top.rect }));
    if (!(bottom(notch.option) <= 2532 - 102 + 1 && bottom(notch.option) < bottom(bare.option)))
      throw new Error("the option button over the home bar: " + JSON.stringify({ bare: bare.option.rect, notch: notch.option.rect }));
  },

  // Lighthouse on the page as a phone opens it: accessibility and best practices at
  // 0.95 or more (no console errors among them), and a largest contentful paint found
  // (the splash text, shown until the game's first frame).
  async lighthouse_scores(browser, server) {
    const r = await require("./lighthouse.js").audit(server + "/?account=lighthouse", browserPath(), path.join(outDir, "lighthouse.json"));
    console.log("  lighthouse: accessibility " + r.accessibility + ", best practices " + r.bestPractices + ", LCP " +
                (r.lcpMs === null ? "none (" + r.lcpError + ")" : r.lcpMs.toFixed(0) + " ms"));
    if (!(r.accessibility >= 0.95) || !(r.bestPractices >= 0.95))
      throw new Error("scores below 0.95: " + JSON.stringify(r));
    if (r.lcpMs === null) throw new Error("no largest contentful paint: " + r.lcpError);
  },

  // A browser without WebGL, or with it turned off, gets the page's message and the
  // program never starts (the check runs while the program downloads).
  async no_webgl_message(browser, server) {
    const cases = {
      "no API": () => { delete window.WebGLRenderingContext; delete window.WebGL2RenderingContext; },
      "turned off": () => {
        const real = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...rest) {
          return /webgl/.test(kind) ? null : real.call(this, kind, ...rest);
        };
      },
    };
    for (const [name, disable] of Object.entries(cases)) {
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      await page.addInitScript(disable);
      let programRequested = false;
      page.on("request", (r) => { if (/quarvel\.(js|wasm)$/.test(new URL(r.url()).pathname)) programRequested = true; });
      await page.goto(server + "/");
      // Wait on the event, not the clock: the message, then (where the program loads at
      // all) the program compiled and instantiated, the moment it would have run.
      await page.waitForFunction(() => getComputedStyle(document.getElementById("message")).display !== "none",
                                 null, { timeout: 60000 });
      if (programRequested) {
        await page.waitForFunction(() => !!(window.Module && window.Module.asm), null, { timeout: 120000 });
        await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(r, 0)))));
      }
      const seen = await page.evaluate(() => ({
        message: document.getElementById("message").textContent,
        shown: getComputedStyle(document.getElementById("message")).display !== "none",
        started: !!(window.Module && window.Module.calledRun),
      }));
      if (!seen.shown || !/WebGL/.test(seen.message)) throw new Error(name + ": no WebGL message (" + JSON.stringify(seen) + ")");
      if (seen.started) throw new Error(name + ": the program started without WebGL");
      await context.close();
    }
  },

  // Real touches in a battle: a pinch zooms, a one-finger drag pans, a drag from the
  // player's planet launches its crew.
  async battle_touch_pinch_pan(browser, server) {
    const { page, touch, context } = await newPhone(browser);
    // No script: the game's clock runs in real time, as a player's does.
    await page.goto(server + "/?level=1004&account=touch");
    await windowOpen(page, "BattleWindow", 300);
    await page.waitForTimeout(2000);
    await shot(page, "web-battle.png");
    const cam0 = await query(page, "camera");
    const centre = await page.evaluate(() => ({ x: innerWidth / 2, y: innerHeight * 0.45 }));
    await touch.pinch(centre, 40, 150);
    await page.waitForTimeout(2000);
    const cam1 = await query(page, "camera");
    if (!(cam1.size < cam0.size - 0.01)) throw new Error("pinch out did not zoom in: " + cam0.size + " -> " + cam1.size);
    await touch.pinch(centre, 150, 60);
    await page.waitForTimeout(2000);
    const cam2 = await query(page, "camera");
    if (!(cam2.size > cam1.size + 0.01)) throw new Error("pinch in did not zoom out: " + cam1.size + " -> " + cam2.size);
    // Pan on empty space (a corner away from the planets).
    await touch.drag({ x: 40, y: 200 }, { x: 140, y: 320 });
    await page.waitForTimeout(2000);
    const cam3 = await query(page, "camera");
    if (Math.hypot(cam3.x - cam2.x, cam3.y - cam2.y) < 0.01) throw new Error("the drag did not pan the camera");
    // Launch: drag the crew out of the player's planet (planet 0) and release.
    const p0 = await query(page, "planet", 0);
    if (!p0.ok || p0.owner !== "player") throw new Error("planet 0 is not the player's: " + JSON.stringify(p0));
    const from = await toPage(page, p0.x, p0.y);
    await touch.drag(from, { x: from.x, y: from.y - 120 }, 20);
    // The drag loaded a crew: a ship waits with part of the planet aboard.
    const aim = await until(page, async () => { const q = await query(page, "aim"); return q.ok ? q : null; }, 10,
                            "a ship waiting after the crew drag");
    if (!(aim.crew >= 1 && aim.crew < aim.population))
      throw new Error("the drag loaded " + aim.crew + " of " + aim.population);
    // A tap off the planets launches it: the ship no longer waits, the battle goes on.
    await touch.tap({ x: from.x, y: from.y - 200 });
    await until(page, async () => !(await query(page, "aim")).ok, 10, "the ship to leave after the tap");
    const after = await query(page, "window", "BattleWindow");
    if (!after.open) throw new Error("the battle ended after the touches");
    await context.close();
  },

  // The content stays in IndexedDB: a second visit fetches no content file, and a visit
  // after a newer version was published fetches only the file that changed.
  async second_visit_downloads_only_what_changed(browser, server, siteCopy) {
    const { page, log, context } = await newPhone(browser);
    let fetched = [];
    page.on("request", (r) => {
      const m = /\/content\/(.*)$/.exec(new URL(r.url()).pathname);
      if (m && m[1] !== "manifest.json" && m[1] !== "package.version") fetched.push(m[1]);
    });
    await page.goto(server + "/?script=web_first_visit.qs");
    await scriptResult(log, "web_first_visit.qs", 120);
    await storageIdle(page);
    if (fetched.length < 100) throw new Error("the first visit fetched only " + fetched.length + " content files");
    fetched = [];
    let again = watch(page);
    await page.goto(server + "/?script=web_second_visit.qs");
    await scriptResult(again, "web_second_visit.qs", 120);
    await storageIdle(page);
    if (fetched.length) throw new Error("the second visit fetched content again: " + fetched.slice(0, 5).join(", "));
    publishChanged(siteCopy, "UITipsWidget");
    fetched = [];
    again = watch(page);
    await page.goto(server + "/?script=web_update_visit.qs");
    await scriptResult(again, "web_update_visit.qs", 120);
    if (fetched.length !== 1 || !/UITipsWidget/.test(fetched[0]))
      throw new Error("the update fetched " + JSON.stringify(fetched.slice(0, 5)) + " (" + fetched.length + " files), not the one changed file");
    await context.close();
  },

  // A tampered file of a newer content version is refused with the launcher's message
  // box, and the previous content plays.
  async tampered_content_refused(browser, server, siteCopy) {
    const { page, log, touch, context } = await newPhone(browser);
    await page.goto(server + "/?script=web_first_visit.qs");
    await scriptResult(log, "web_first_visit.qs", 120);
    await storageIdle(page);
    publishTampered(siteCopy, "UITipsWidget");
    const again = watch(page);
    await page.goto(server + "/?script=web_tampered.qs");
    await again.waitFor(/Launcher message: .*UITipsWidget/, 120);
    await page.waitForTimeout(1000);
    await shot(page, "web-tampered-box.png");
    // The launcher's own layout has no "Root" object: its box is the window's child.
    await touch.tapElement("UILoadTip", "BgImage/Group/m_btnIgnore", 60);
    // The start menu of the previous content (the script waits a little before it quits).
    await again.waitFor(/Scene 'StartMenu' loaded/, 120);
    await page.waitForTimeout(1200);
    await shot(page, "web-tampered-after.png");
    await scriptResult(again, "web_tampered.qs", 180);
    await context.close();
  },
};

// A screenshot's pixels (8-bit RGB or RGBA PNG, not interlaced, as chromium writes them).
function decodePng(buf) {
  const zlib = require("zlib");
  let i = 8, w = 0, h = 0, channels = 0;
  const idat = [];
  while (i < buf.length) {
    const n = buf.readUInt32BE(i), type = buf.toString("latin1", i + 4, i + 8), d = buf.subarray(i + 8, i + 8 + n);
    if (type === "IHDR") {
      w = d.readUInt32BE(0); h = d.readUInt32BE(4);
      if (d[8] !== 8 || d[12] !== 0 || (d[9] !== 2 && d[9] !== 6)) throw new Error("unexpected PNG format");
      channels = d[9] === 6 ? 4 : 3;
    } else if (type === "IDAT") idat.push(d);
    i += 12 + n;
  }
  const raw = zlib.inflateSync(Buffer.concat(idat)), stride = w * channels, px = Buffer.alloc(stride * h);
  for (let y = 0; y < h; ++y) {
    const f = raw[y * (stride + 1)], src = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? px[y * stride + x - channels] : 0, b = y > 0 ? px[(y - 1) * stride + x] : 0;
      const c = x >= channels && y > 0 ? px[(y - 1) * stride + x - channels] : 0;
      const pa = Math.abs(b - c), pb = Math.abs(a - c), pc = Math.abs(a + b - 2 * c);
      const pred = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][f];
      px[y * stride + x] = (src[x] + pred) & 255;
    }
  }
  return { w, h, at: (x, y) => [0, 1, 2].map((k) => px[y * stride + x * channels + k]) };
}

// Version 0.1.1 of the content with one layout changed; tampered, the file served in
// its place is not the one the manifest names (same size, other bytes).
function publishTampered(root, assetName) { publishChanged(root, assetName, true); }
function publishChanged(root, assetName, tamper = false) {
  const crypto = require("crypto");
  const dir = path.join(root, "content");
  const manifest = JSON.parse(fs.readFileSync(path.join(dir, "manifest.json"), "utf8"));
  const asset = manifest.assets.find((a) => a.name === assetName);
  const file = path.join(dir, asset.path);
  const changed = Buffer.concat([fs.readFileSync(file), Buffer.from("\n")]);
  asset.size = changed.length;
  asset.sha256 = crypto.createHash("sha256").update(changed).digest("hex");
  manifest.version = "0.1.1";
  const served = Buffer.from(changed);
  if (tamper) served[0] = served[0] ^ 0x20;
  fs.writeFileSync(file, served);
  fs.writeFileSync(path.join(dir, "manifest.json"), JSON.stringify(manifest, null, 2) + "\n");
  fs.writeFileSync(path.join(dir, "package.version"), "0.1.1\n");
  // The gzip files beside them would still be the old ones.
  for (const f of [file, path.join(dir, "manifest.json")]) fs.rmSync(f + ".gz", { force: true });
}

// The checked program in place of the site's (its gzip files would be the old ones).
function useProgram(root, dir) {
  for (const name of ["quarvel.js", "quarvel.wasm"]) {
    fs.copyFileSync(path.join(dir, name), path.join(root, name));
    fs.rmSync(path.join(root, name + ".gz"), { force: true });
  }
}

async function main() {
  const browser = await chromium.launch({
    executablePath: browserPath(),
    args: ["--no-sandbox", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--autoplay-policy=no-user-gesture-required"],
  });
  let failed = 0;
  const runs = [];
  for (const [name, fn] of Object.entries(tests)) {
    if (only.length ? !only.includes(name) : KNOWN_FAILING.includes(name)) continue;
    runs.push({ name, fn });
    if (checkedProgram && CHECKED.includes(name)) runs.push({ name: name + " (checked)", fn, checked: true });
  }
  for (const { name, fn, checked } of runs) {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), "quarvel-web-"));
    fs.cpSync(site, copy, { recursive: true });
    if (checked) useProgram(copy, checkedProgram);
    const { proc, address } = await startServer(copy);
    const stopServer = () => new Promise((resolve) => {
      if (proc.exitCode !== null) return resolve();
      proc.once("exit", () => resolve());
      proc.kill("SIGTERM");
    });
    const t0 = Date.now();
    try {
      await fn(browser, address, copy, stopServer);
      console.log("web test " + name + ": passed (" + ((Date.now() - t0) / 1000).toFixed(1) + " s)");
    } catch (e) {
      ++failed;
      console.log("web test " + name + ": FAILED (" + ((Date.now() - t0) / 1000).toFixed(1) + " s)\n  " + e.message);
    } finally {
      proc.kill("SIGTERM");
      fs.rmSync(copy, { recursive: true, force: true });
    }
  }
  await browser.close();
  process.exit(failed ? 1 : 0);
}

main().catch((e) => { console.error(e); process.exit(1); });
