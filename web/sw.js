// The site's service worker: the game starts and plays with no network. Every file the
// start needs (the page, the program, the launcher's own files, the content's version and
// manifest) comes from the network while there is one and is kept; with none, the set
// kept at the last start that reached the game is served. A set is kept whole only
// after such a start, so the program served offline always comes with the content
// manifest it ran with (the content's files themselves live in IndexedDB). A new
// program is picked up on the next visit: online, the network's files are served first.
"use strict";
const READY = "quarvel-ready";      // the last set that started the game
const PENDING = "quarvel-pending";  // fetched since, kept once the game starts with them
const KEPT = /^(|index\.html|shell\.js|quarvel\.js|quarvel\.wasm|manifest\.webmanifest|icon-\d+\.png|builtin\/.+|content\/manifest\.json|content\/package\.version)$/;
const scope = new URL(self.registration.scope);

function keyOf(url) {
  const u = new URL(url);
  if (u.origin !== scope.origin || !u.pathname.startsWith(scope.pathname)) return null;
  const rel = u.pathname.slice(scope.pathname.length);
  if (!KEPT.test(rel)) return null;
  return scope.pathname + (rel === "" ? "index.html" : rel);
}

// The first visit's files, taken when the worker installs (that visit ran without it):
// from the browser's HTTP cache, where that visit's own loads are, so nothing is
// downloaded twice.
async function precache() {
  const pending = await caches.open(PENDING);
  const names = ["index.html", "shell.js", "quarvel.js", "quarvel.wasm", "manifest.webmanifest",
                 "builtin/manifest.json", "content/manifest.json", "content/package.version"];
  const builtin = await fetch("builtin/manifest.json", { cache: "force-cache" }).then((r) => r.json());
  for (const a of builtin.assets) names.push("builtin/" + a.path);
  await Promise.all(names.map(async (n) => {
    const r = await fetch(n, { cache: "force-cache" });
    if (!r.ok) throw new Error(n + ": HTTP " + r.status);
    await pending.put(scope.pathname + n, r);
  }));
}

self.addEventListener("install", (e) => { e.waitUntil(precache().then(() => self.skipWaiting())); });
self.addEventListener("activate", (e) => { e.waitUntil(self.clients.claim()); });

self.addEventListener("fetch", (e) => {
  const req = e.request;
  const key = req.method === "GET" ? keyOf(req.url) : null;
  if (!key) return;  // everything else (content files, scripts) goes to the network as ever
  e.respondWith(fetch(req).then((r) => {
    if (r.ok) { const copy = r.clone(); caches.open(PENDING).then((c) => c.put(key, copy)); }
    return r;
  }, async () => {
    const r = await caches.match(key, { cacheName: READY });
    return r || Response.error();
  }));
});

// The page says the game started: the files it started with are the set to keep.
self.addEventListener("message", (e) => {
  if (!e.data || e.data.quarvel !== "started") return;
  e.waitUntil((async () => {
    const pending = await caches.open(PENDING), ready = await caches.open(READY);
    for (const req of await pending.keys()) await ready.put(req, await pending.match(req));
    await caches.delete(PENDING);
    if (e.source) e.source.postMessage({ quarvel: "kept" });
  })());
});
