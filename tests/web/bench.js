#!/usr/bin/env node
// Figures of the web build in Debian's headless chromium (software WebGL), on a phone
// viewport (390x844 CSS px, device pixel ratio 3), served on loopback:
//   web_first_frame_ms       navigation start to the third game frame (the loading
//                            screen is drawn), fresh browser profile, the browser's own
//                            WebGL choice; median of runs
//   web_battle_frame_p95_ms  95th percentile of the game's work per frame (its Step,
//                            draw calls included) over 10 s of level 1020
//   web_download_mb          bytes received on a first visit until the start menu
//                            opens, as served (compressed), headers included
//   node bench.js SITE CONTENT_SERVER OUT.json [--runs N]
"use strict";
const fs = require("fs");
const path = require("path");
const { spawn } = require("child_process");
const { chromium } = require("playwright-core");

const [site, serverExe, outFile] = process.argv.slice(2, 5);
const runsArg = process.argv.indexOf("--runs");
const runs = runsArg > 0 ? Number(process.argv[runsArg + 1]) : 3;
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

const median = (v) => { const s = [...v].sort((a, b) => a - b); return s[Math.floor(s.length / 2)]; };
const pct = (v, p) => { const s = [...v].sort((a, b) => a - b); return s[Math.min(s.length - 1, Math.floor(s.length * p))]; };

async function until(page, fn, seconds, what) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    let v = null;
    try { v = await page.evaluate(fn); } catch (e) { v = null; }
    if (v) return v;
    if (Date.now() > end) throw new Error("timed out waiting for " + what);
    await page.waitForTimeout(50);
  }
}
// The page's time (ms after navigation start) of the third game frame.
const thirdFrame = (page) =>
  until(page, () => window.Module && Module.quarvelFrames && Module.quarvelFrames.at.length >= 3 && Module.quarvelFrames.at[2], 60, "the third frame");
const windowOpen = (name) => new Function("return window.Module && Module.quarvelQuery && Module.quarvelQuery('window', '" + name + "').open");

async function main() {
  const { proc, address } = await startServer(site);
  // Forced: ANGLE on SwiftShader named on the command line, which the battle needs for
  // steady frames. Chromium's own choice here is the same SwiftShader renderer, but a
  // forced one spends about 450 ms more on each page's first WebGL context, so the first
  // frame is measured as a player's browser starts (and the forced figure kept beside it).
  const FORCED = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  const launch = (forced = true) => chromium.launch({ executablePath: browserPath(), args: ["--no-sandbox", ...(forced ? FORCED : [])] });
  const result = { runs };
  try {
    // First frame and download: each run a fresh browser (no HTTP cache, no IndexedDB).
    const firsts = [], downloads = [];
    for (let i = 0; i < runs; ++i) {
      const browser = await launch(false);
      const context = await browser.newContext(PHONE);
      const page = await context.newPage();
      let bytes = 0;
      page.on("requestfinished", async (r) => {
        try { const s = await r.sizes(); bytes += s.responseBodySize + s.responseHeadersSize; } catch (e) { /* closed */ }
      });
      await page.goto(address + "/?account=bench");
      const frame3 = await thirdFrame(page);
      firsts.push(frame3);
      await until(page, windowOpen("StartMenuWindow"), 120, "the start menu");
      await page.waitForTimeout(500);
      downloads.push(bytes / (1024 * 1024));
      await browser.close();
    }
    result.web_first_frame_ms = median(firsts);
    result.first_frame_runs_ms = firsts;
    result.web_download_mb = median(downloads);
    result.download_runs_mb = downloads;
    const forcedFirsts = [];
    for (let i = 0; i < runs; ++i) {
      const browser = await launch(true);
      const page = await (await browser.newContext(PHONE)).newPage();
      await page.goto(address + "/?account=bench");
      forcedFirsts.push(await thirdFrame(page));
      await browser.close();
    }
    result.first_frame_forced_swiftshader_ms = median(forcedFirsts);
    result.first_frame_forced_runs_ms = forcedFirsts;

    // Battle frames: level 1020 in software WebGL at the phone viewport.
    const browser = await launch();
    const context = await browser.newContext(PHONE);
    const page = await context.newPage();
    await page.goto(address + "/?account=bench&level=1020");
    await until(page, windowOpen("BattleWindow"), 120, "the battle");
    await page.waitForTimeout(3000);
    await page.evaluate(() => { Module.quarvelFrames.work = []; window.__raf = []; let last = performance.now();
      const tick = (t) => { window.__raf.push(t - last); last = t; if (window.__raf.length < 100000) requestAnimationFrame(tick); };
      requestAnimationFrame(tick); });
    await page.waitForTimeout(10000);
    const { work, raf } = await page.evaluate(() => ({ work: Module.quarvelFrames.work.slice(), raf: window.__raf.slice(1) }));
    result.web_battle_frame_p95_ms = pct(work, 0.95);
    result.battle_frame_median_ms = median(work);
    result.battle_frames = work.length;
    result.battle_raf_interval_p95_ms = pct(raf, 0.95);
    result.battle_fps = raf.length / 10;
    await browser.close();
  } finally {
    proc.kill("SIGTERM");
  }
  fs.writeFileSync(outFile, JSON.stringify(result, null, 2) + "\n");
  console.log(JSON.stringify(result));
}

main().catch((e) => { console.error(e); process.exit(1); });
