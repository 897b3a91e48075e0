// Lighthouse (npm, pinned by package-lock.json) on the installed chromium: the page's
// accessibility and best-practice scores, and its largest contentful paint (the
// splash text the page shows while the program loads). Used by run.js.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");

// Flags known to work on this kind of machine (no network beyond loopback, software
// WebGL); --no-sandbox only as root, where chromium will not start without it.
function chromeFlags() {
  const flags = ["--headless=new", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                 "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid && process.getuid() === 0) flags.push("--no-sandbox");
  return flags;
}

// Runs the categories on url (mobile form factor, no throttling: the figures of note
// here are the audits, not the load time); the scores and the LCP audit's value.
async function audit(url, chromePath, outFile) {
  const { default: lighthouse } = await import("lighthouse");
  const chromeLauncher = await import("chrome-launcher");
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "quarvel-lh-"));
  const chrome = await chromeLauncher.launch({ chromePath, chromeFlags: chromeFlags(), userDataDir: profile, logLevel: "error" });
  try {
    const result = await lighthouse(url, {
      port: chrome.port,
      output: "json",
      logLevel: "error",
      onlyCategories: ["accessibility", "best-practices"],
      onlyAudits: ["largest-contentful-paint"],
      formFactor: "mobile",
      screenEmulation: { mobile: true, width: 390, height: 844, deviceScaleFactor: 3, disabled: false },
      throttlingMethod: "provided",
      // The game's frames never let the CPU go quiet: the load ends at this limit.
      maxWaitForLoad: 15000,
    });
    if (outFile) fs.writeFileSync(outFile, result.report);
    const lhr = result.lhr;
    const failing = (cat) => lhr.categories[cat].auditRefs
      .filter((r) => r.weight > 0 && lhr.audits[r.id].score !== null && lhr.audits[r.id].score < 1)
      .map((r) => r.id + " " + lhr.audits[r.id].score);
    const lcp = lhr.audits["largest-contentful-paint"];
    return {
      accessibility: lhr.categories.accessibility.score,
      bestPractices: lhr.categories["best-practices"].score,
      lcpMs: lcp && typeof lcp.numericValue === "number" ? lcp.numericValue : null,
      lcpError: lcp && lcp.errorMessage ? lcp.errorMessage : (lhr.runtimeError ? lhr.runtimeError.code : ""),
      failing: { accessibility: failing("accessibility"), bestPractices: failing("best-practices") },
      warnings: lhr.runWarnings,
    };
  } finally {
    await chrome.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

module.exports = { audit };
