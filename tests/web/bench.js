#!/usr/bin/env node
// Figures of the web build in Debian's headless chromium (software WebGL), on a phone
// profile (390x844 CSS px, device pixel ratio 3, touch), served on loopback. Each figure
// is measured `runs` times; the JSON keeps every run, the figure is the median:
//   web_first_frame_ms         navigation start to the third game frame (the loading
//                              screen is drawn), fresh browser profile, the browser's
//                              own WebGL choice
//   web_signin_tap_ms          navigation start to the first tap the sign-in window
//                              answers (a fresh profile, no account; the tap is tried
//                              as soon as its button shows)
//   web_shown_frame_p95_ms     95th percentile of the interval between animation frames
//                              (requestAnimationFrame timestamps) over `battle-seconds`
//                              of the battle level (default 1020, the busiest); beside it
//                              the count over 20 and over 33 ms
//   web_battle_frame_p95_ms    the game's own work per frame (its Step, draw calls
//                              included) over the same frames
//   web_download_mb            bytes sent to the browser on a first visit until the start
//                              menu opens, as served (compressed), headers included,
//                              counted on the sockets of a proxy in front of the server
//   web_second_visit_kb        the same for a second visit of that browser
//   node bench.js SITE CONTENT_SERVER OUT.json [--runs N] [--only first,signin,battle]
//                 [--levels 1020,1004,...] [--battle-seconds S] [--page-args "&world-scale=0.5"]
"use strict";
const fs = require("fs");
const http = require("http");
const net = require("net");
const path = require("path");
const { spawn } = require("child_process");
const { chromium } = require("playwright-core");

const [site, serverExe, outFile] = process.argv.slice(2, 5);
const opt = (name, def) => { const i = process.argv.indexOf("--" + name); return i > 0 ? process.argv[i + 1] : def; };
const runs = Number(opt("runs", 3));
const only = opt("only", "first,signin,battle").split(",");
const levels = opt("levels", "1020").split(",");
const battleSeconds = Number(opt("battle-seconds", 25));
const pageArgs = opt("page-args", "");  // e.g. "&world-scale=0.5": a fixed scale for comparison
const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

function browserPath() {
  for (const dir of (process.env.PATH || "").split(":")) {
    const p = path.join(dir, "chromium");
    if (fs.existsSync(p)) return p;
  }
  throw new Error("chromium is not on PATH");
}

async function startServer(root) {
  const proc = spawn(serverExe, ["--root", root, "--host", "127.0.0.1", "--port", "0"], { stdio: ["ignore", "pipe", "inherit"] });
  const address = await new Promise((resolve, reject) => {
    let out = "";
    proc.stdout.on("data", (d) => { out += d; const m = /on (http:\/\/\S+)/.exec(out); if (m) resolve(m[1]); });
    proc.on("exit", (c) => reject(new Error("content server exited with " + c)));
  });
  return { proc, address };
}

// A TCP relay in front of the server: every byte written to the browser is counted,
// whoever asked (the page, its service worker, a cache check).
async function startCounter(address) {
  const target = new URL(address);
  let bytes = 0;
  const relay = net.createServer((client) => {
    const up = net.connect(Number(target.port), target.hostname);
    up.on("data", (d) => { bytes += d.length; client.write(d); });
    client.on("data", (d) => up.write(d));
    const end = () => { client.destroy(); up.destroy(); };
    up.on("close", end); client.on("close", end); up.on("error", end); client.on("error", end);
  });
  await new Promise((r) => relay.listen(0, "127.0.0.1", r));
  return {
    address: "http://127.0.0.1:" + relay.address().port,
    take() { const b = bytes; bytes = 0; return b; },
    close() { relay.close(); },
  };
}

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const pct = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };
const spread = (v) => ({ min: Math.min(...v), median: median(v), max: Math.max(...v), runs: v });

async function until(page, fn, seconds, what, arg) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    let v = null;
    try { v = await page.evaluate(fn, arg); } catch (e) { v = null; }
    if (v) return v;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await page.waitForTimeout(20);
  }
}
// The page's time (ms after navigation start) of the third game frame.
const thirdFrame = (page) =>
  until(page, () => window.Module && Module.quarvelFrames && Module.quarvelFrames.at.length >= 3 && Module.quarvelFrames.at[2], 60, "the third frame");
const windowOpen = (name) => new Function("return window.Module && Module.quarvelQuery && Module.quarvelQuery('window', '" + name + "').open");
const query = (page, what, a, b) =>
  page.evaluate(([w, x, y]) => (window.Module && Module.quarvelQuery ? Module.quarvelQuery(w, x, y) : { ok: false }), [what, a, b]);

// Forced: ANGLE on SwiftShader named on the command line, which the battle needs for
// steady frames. Chromium's own choice here is the same SwiftShader renderer, but a
// forced one spends about 450 ms more on each page's first WebGL context, so the first
// frame is measured as a player's browser starts (and the forced figure kept beside it).
const FORCED = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
const launch = (forced = true) => chromium.launch({ executablePath: browserPath(), args: ["--no-sandbox", ...(forced ? FORCED : [])] });

// A first visit (fresh profile) to the start menu, then a second one in the same browser.
async function visits(address, counter) {
  const browser = await launch(false);
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    counter.take();
    await page.goto(counter.address + "/?account=bench");
    const frame3 = await thirdFrame(page);
    await until(page, windowOpen("StartMenuWindow"), 120, "the start menu");
    await page.waitForTimeout(1000);  // the service worker keeps its set
    const first = counter.take();
    await page.goto("about:blank");
    await page.goto(counter.address + "/?account=bench");
    await until(page, windowOpen("StartMenuWindow"), 120, "the start menu again");
    await page.waitForTimeout(1000);
    const second = counter.take();
    return { frame3, first, second };
  } finally {
    await browser.close();
  }
}

// A fresh profile without an account: the sign-in's button is tapped as soon as it
// shows, and again every 150 ms until the local sign-in window opens.
async function signInTap(address) {
  const browser = await launch(false);
  try {
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await page.goto(address + "/");
    const toPage = (e) => page.evaluate(([gx, gy]) => {
      const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
      return { x: r.left + (gx * r.width) / c.width, y: r.top + (gy * r.height) / c.height };
    }, [e.x, e.y]);
    const end = Date.now() + 120000;
    let shown = 0, taps = 0;
    for (;;) {
      if (Date.now() > end) throw new Error("the sign-in never answered a tap");
      const e = await query(page, "element", "StoreLoginWindow", "Root/m_btnLogin");
      if (e.ok && e.visible) {
        if (!shown) shown = await page.evaluate(() => performance.now());
        ++taps;
        const p = await toPage(e);
        await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x: p.x, y: p.y, id: 0 }] });
        await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
        const t0 = Date.now();
        while (Date.now() - t0 < 150) {
          const at = await page.evaluate(() => window.Module && Module.quarvelQuery('window', 'LocalLoginWindow').open && performance.now());
          if (at) return { at, shown, taps, frame3: await page.evaluate(() => Module.quarvelFrames.at[2]) };
          await page.waitForTimeout(10);
        }
      } else {
        await page.waitForTimeout(20);
      }
    }
  } finally {
    await browser.close();
  }
}

// The shown frames of a battle: animation-frame timestamps after 3 s to settle.
async function battle(address, level) {
  const browser = await launch();
  try {
    const page = await (await browser.newContext(PHONE)).newPage();
    // "menu": the start menu's frames, the interface alone (what the world's scale cannot lower).
    await page.goto(address + "/?account=bench" + (level === "menu" ? "" : "&level=" + level) + pageArgs);
    await until(page, windowOpen(level === "menu" ? "StartMenuWindow" : "BattleWindow"), 120, "the battle");
    await page.waitForTimeout(3000);
    await page.evaluate(() => {
      Module.quarvelFrames.work = []; window.__raf = []; window.__scale = [];
      const tick = (t) => {
        window.__raf.push(t);
        if (window.__raf.length % 30 == 0) { const r = Module.quarvelQuery("render"); if (r.ok) window.__scale.push(r.scale); }
        if (window.__raf.length < 100000) requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    await page.waitForTimeout(battleSeconds * 1000);
    const got = await page.evaluate(() => ({ work: Module.quarvelFrames.work.slice(), raf: window.__raf.slice(), scale: window.__scale.slice(),
      render: Module.quarvelQuery("render") }));
    const iv = [];
    for (let i = 1; i < got.raf.length; ++i) iv.push(got.raf[i] - got.raf[i - 1]);
    return {
      interval_p95_ms: pct(iv, 0.95), interval_median_ms: median(iv), frames: iv.length,
      over_20ms: iv.filter((x) => x > 20).length, over_33ms: iv.filter((x) => x > 33).length,
      work_p95_ms: pct(got.work, 0.95), work_median_ms: median(got.work),
      scale_min: got.scale.length ? Math.min(...got.scale) : 1, scale_end: got.scale.length ? got.scale[got.scale.length - 1] : 1,
      render: got.render,
    };
  } finally {
    await browser.close();
  }
}

async function main() {
  const { proc, address } = await startServer(site);
  const counter = await startCounter(address);
  const result = { runs };
  try {
    if (only.includes("first")) {
      const v = [];
      for (let i = 0; i < runs; ++i) v.push(await visits(address, counter));
      result.web_first_frame_ms = spread(v.map((x) => x.frame3));
      result.web_download_mb = spread(v.map((x) => x.first / (1024 * 1024)));
      result.web_second_visit_kb = spread(v.map((x) => x.second / 1024));
      const forced = [];
      for (let i = 0; i < runs; ++i) {
        const browser = await launch(true);
        const page = await (await browser.newContext(PHONE)).newPage();
        await page.goto(address + "/?account=bench");
        forced.push(await thirdFrame(page));
        await browser.close();
      }
      result.first_frame_forced_swiftshader_ms = spread(forced);
    }
    if (only.includes("signin")) {
      const v = [];
      for (let i = 0; i < runs; ++i) v.push(await signInTap(address));
      result.web_signin_tap_ms = spread(v.map((x) => x.at));
      result.signin_shown_ms = spread(v.map((x) => x.shown));
      result.signin_taps = v.map((x) => x.taps);
    }
    if (only.includes("battle")) {
      result.battle = {};
      for (const level of levels) {
        const v = [];
        for (let i = 0; i < runs; ++i) {
          v.push(await battle(address, level));
          console.error("bench: level " + level + " run " + (i + 1) + ": " + JSON.stringify(v[v.length - 1]));
        }
        result.battle[level] = v;
      }
      const main = result.battle[levels[0]];
      result.battle_level = Number(levels[0]);
      result.web_shown_frame_p95_ms = spread(main.map((x) => x.interval_p95_ms));
      result.shown_over_20ms = spread(main.map((x) => x.over_20ms));
      result.shown_over_33ms = spread(main.map((x) => x.over_33ms));
      result.shown_frames = spread(main.map((x) => x.frames));
      result.web_battle_frame_p95_ms = spread(main.map((x) => x.work_p95_ms));
    }
  } finally {
    counter.close();
    proc.kill("SIGTERM");
  }
  fs.writeFileSync(outFile, JSON.stringify(result, null, 2) + "\n");
  console.log(JSON.stringify(result));
}

main().catch((e) => { console.error(e); process.exit(1); });
