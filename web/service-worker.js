// The installed game's offline copy. On its first load the page registers
// this worker; it copies every file of its build into a cache named after
// the build's content hash and from then on serves them from there, with or
// without a network. Each file's hash is checked before it is kept, so a
// cache never holds files of two builds (a server updated while the copy
// was being made fails the copy, and the next visit makes it again).
//
// A new build brings a new worker (its list below differs): it copies the
// new build into its own cache and takes over at once; the old cache is
// deleted. A page already running keeps the files it loaded (it loads
// them all at the start) and the next start is the new build.
'use strict';

// The build: its content hash and every file it ships with its SHA-256.
// web/service_worker.py writes this line for each build.
const BUILD = {"version": "", "files": {}};

const PREFIX = 'screwboard-';
const CACHE = PREFIX + BUILD.version;
// The address of the folder alone (a phone's saved link may be it) opens the page.
const START = 'screwboard.html';

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// `name` from the network, checked against this build's hash of it. The
// browser's HTTP cache may answer once the server has said its copy is
// still the file it serves (so the page's own first download is not made
// twice); the hash tells a file of another build anyway.
async function fetchVerified(name) {
  const response = await fetch(name, { cache: 'no-cache' });
  if (!response.ok) throw new Error(`${name}: the server answered ${response.status}`);
  const digest = hex(await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer()));
  if (digest !== BUILD.files[name]) throw new Error(`${name} is not the file of build ${BUILD.version}`);
  return response;
}

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      for (const name of Object.keys(BUILD.files)) await cache.put(name, await fetchVerified(name));
    } catch (error) {
      // Nothing half-made is kept: the old build goes on serving.
      await caches.delete(CACHE);
      throw error;
    }
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The file of this build a request asks for, or null for anything else.
function fileOf(request) {
  if (request.method !== 'GET') return null;
  const url = new URL(request.url);
  const scope = new URL(self.registration.scope);
  if (url.origin !== scope.origin || !url.pathname.startsWith(scope.pathname)) return null;
  const name = url.pathname.slice(scope.pathname.length) || START;
  return Object.prototype.hasOwnProperty.call(BUILD.files, name) ? name : null;
}

self.addEventListener('fetch', (event) => {
  const name = fileOf(event.request);
  if (name === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const kept = await cache.match(name);
    if (kept) return kept;
    // Only when the browser dropped a file: fetched again, of this build only.
    const fetched = await fetchVerified(name);
    await cache.put(name, fetched.clone());
    return fetched;
  })());
});
