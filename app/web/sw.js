// The game's service worker: it keeps one version of the page and of every
// file the page loads, so that the game starts without a network after the
// first visit, and it gives what it serves the cross-origin isolation
// headers that the game's threads need, which a plain static host leaves out.
//
// A new version is fetched and kept in the background while the old one
// runs; it serves the next start. Every file but the page and its manifest
// has its content's hash in its name, so no start mixes two versions. The
// game's data folder lives in the browser's storage, apart from these
// caches: an update never touches it.
'use strict';

const VERSION = '@VERSION@';
const CACHE = 'wordsearch-' + VERSION;
// Kept at install: the page, its manifest and everything its start loads
// but the sprites (the page hands over the package it loaded).
const START_FILES = @START_FILES@;
// Kept as the page fetches them: the sprite packages of each scale.
const LATER_FILES = @LATER_FILES@;

const scope = new URL(self.registration.scope);
const pageUrl = new URL('./', scope).href;
const kept = new Set([...START_FILES, ...LATER_FILES].map((f) => new URL(f, scope).href));

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => cache.addAll(START_FILES.map((f) => new Request(f, { cache: 'no-cache' }))))
    .then(() => self.skipWaiting()));
});

// The version before stays one start longer: a page still running it may
// ask for a file of its own (the sprites of another scale) after the update.
self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => {
    const ours = names.filter((n) => n.startsWith('wordsearch-') && n !== CACHE);
    return Promise.all(ours.slice(0, -1).map((n) => caches.delete(n)));
  }).then(() => self.clients.claim()));
});

// The page tells which of the version's files it loaded before the worker
// was there.
self.addEventListener('message', (event) => {
  const urls = (event.data && event.data.keep) || [];
  const wanted = urls.map((u) => new URL(u, scope).href).filter((u) => kept.has(u));
  event.waitUntil(caches.open(CACHE).then((cache) => Promise.all(wanted.map((u) =>
    cache.match(u).then((hit) => hit || cache.add(u).catch(() => {}))))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== scope.origin) return;
  event.respondWith(respond(request));
});

async function respond(request) {
  const page = request.mode === 'navigate';
  const key = page ? pageUrl : request.url;
  // This version's copy first; then the one before (for a page that runs it).
  const cache = await caches.open(CACHE);
  let response = await cache.match(key, { ignoreSearch: page });
  if (!response) response = await caches.match(key, { ignoreSearch: page });
  if (!response) {
    response = await fetch(request);
    if (response.ok && kept.has(request.url)) cache.put(request.url, response.clone());
  }
  // Only the page needs the headers (what it loads is of the same origin).
  // Every other file goes out as kept: the browser keeps the wasm's compiled
  // code beside a response of the cache, not beside a copy made here.
  return page ? isolated(response) : response;
}

// The response with the two headers that make the page cross-origin isolated.
function isolated(response) {
  if (response.type === 'opaque' || response.status === 0) return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}
