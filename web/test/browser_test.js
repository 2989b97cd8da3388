// The game in a real browser, in two parts.
//
// The page: headless Chromium loads it at a phone's portrait size with
// touch, finds a new player's level 1 with its tutorial and its sound
// waiting for the first touch and playing after it, plays the level through
// touch taps at the screw and the hole the hand points at, sees the
// level-complete page, reloads, and finds level 2 reached (the save came
// back from the page's storage); the menu then fills a taller (9:21) phone.
// Screenshots of the level with its screw lifted and mid-move, the complete
// page and the menu at 9:16 and 9:21 go to SHOTS, and the game's own frame
// timer is read over 600 frames of the played level.
//
// The installed game: a phone (412 x 915 at 2.6 pixels a point, touch)
// opens a copy of the site, finds the manifest linked and valid (what the
// browser needs to install it, and icons of the sizes it names), the
// service worker in control with the build in its cache, and plays level 1
// by touch, vibrating as the native build does. Offline (the network cut
// and the server refusing) a reload still shows the menu offering level 2,
// which plays, without a vibration once the settings switched it off: hidden in the middle, the save in the page's storage holds
// the progress, the countdown and the music stand still, and go on once
// shown. With a notch and a home indicator emulated, the game's panels,
// counters and buttons lie inside the safe area. A new build on the server
// then replaces the cached one whole. Screenshots of the installed page at
// 9:20 and with the notch go to SHOTS.
//   node browser_test.js SITE SHOTS CHROMIUM
'use strict';
const crypto = require('crypto');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const { chromium } = require('playwright-core');

const [site, shots, executablePath] = process.argv.slice(2);
// Real seconds: the page runs at the display's rate, slower on a loaded machine.
const WAIT_MS = 90000;

const types = {
  '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png',
};
// Serves the folder `root()` names at each request; `refusing()` true answers
// every request 503, as a server out of reach would fail. `requests` lists
// the paths asked for.
function serve(root, refusing = () => false) {
  const server = http.createServer((request, response) => {
    server.requests.push(new URL(request.url, 'http://x').pathname);
    if (refusing()) {
      response.writeHead(503).end();
      return;
    }
    const base = root();
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    const file = path.join(base, name);
    if (!file.startsWith(base) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  server.requests = [];
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function fail(message) {
  throw new Error(message);
}

// Asks and drives one page of the game.
function driver(context, page, url) {
  const errors = [];
  const log = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    log.push(message.text());
    if (message.type() === 'error') console.log(`page: ${message.text()}`);
  });
  let devtools = null;
  // The page is asked through the DevTools protocol directly: Playwright's
  // own evaluate counts as a user gesture, which would let the sound start
  // before any touch and hide whether the first touch starts it.
  async function ask(expression) {
    if (devtools === null) devtools = await context.newCDPSession(page);
    const answer = await devtools.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (answer.exceptionDetails) {
      const why = answer.exceptionDetails.exception ? answer.exceptionDetails.exception.description : answer.exceptionDetails.text;
      throw new Error(`the page could not answer ${expression.slice(0, 300)}: ${why}`);
    }
    return answer.result.value;
  }
  const d = { page, errors, log, ask };
  d.cdp = async (method, params) => {
    if (devtools === null) devtools = await context.newCDPSession(page);
    return devtools.send(method, params);
  };
  // A game function answering JSON text, called with numbers.
  d.call = async (name, ...args) => JSON.parse(await ask(
    `Module.ccall(${JSON.stringify(name)}, 'string', ${JSON.stringify(args.map(() => 'number'))}, ${JSON.stringify(args)})`));
  d.state = () => d.call('screwboard_state');
  d.audioState = () => ask('Module.audioState()');
  d.frameTimes = (clear) => d.call('screwboard_frame_times', clear);

  // Polls `question` until it answers something `ready` accepts; answers that.
  d.poll = async (what, question, ready) => {
    const start = Date.now();
    let last = null;
    while (Date.now() - start < WAIT_MS) {
      if (errors.length) fail(`the page failed while waiting for ${what}: ${errors.join('; ')}`);
      last = await question();
      if (ready(last)) return last;
      await page.waitForTimeout(100);
    }
    fail(`timed out waiting for ${what}; last answer: ${JSON.stringify(last).slice(0, 2000)}`);
  };
  d.waitFor = (what, ready) => d.poll(what, d.state, ready);
  d.load = async (reload = false) => {
    if (reload) await page.reload();
    else await page.goto(url);
    // While the page is being replaced there may be nothing to ask yet.
    await d.poll('the game to start',
      () => ask('!!(window.Module && Module.calledRun && Module._screwboard_state)').catch(() => false),
      (started) => started);
  };
  // A point in the canvas's pixels on the page.
  const onPage = ([x, y]) => ask(`(() => {
    const canvas = Module.canvas;
    const box = canvas.getBoundingClientRect();
    return [box.left + ${x} * box.width / canvas.width, box.top + ${y} * box.height / canvas.height];
  })()`);
  // A touch tap at a point in the canvas's pixels.
  d.tap = async (point) => {
    const at = await onPage(point);
    await page.touchscreen.tap(at[0], at[1]);
  };
  d.tapWorld = async ([x, y]) => {
    const point = await d.call('screwboard_world_to_screen', x, y);
    if (!point) fail('there is no board camera to tap through');
    await d.tap(point);
  };
  // A button pressed by a finger that lifts a tenth of a second later, as
  // a player's does: a button acts once pressed and released in turn.
  // Where the button is now: pages slide and pop their buttons in.
  d.tapButton = async (name) => {
    const s = await d.state();
    const b = button(s, name);
    if (!b) fail(`no ${name} to tap: ${JSON.stringify(s.buttons.map((x) => x.name))}`);
    const [x, y] = await onPage([b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2]);
    await d.cdp('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
    await page.waitForTimeout(100);
    await d.cdp('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  };
  d.shot = (name) => page.screenshot({ path: path.join(shots, name) });
  // The screw at `at` tapped until it is lifted: while the loading screen
  // is up it takes the taps.
  d.select = async (at) => {
    for (let attempt = 0; attempt < 10; ++attempt) {
      await d.tapWorld(at);
      const start = Date.now();
      while (Date.now() - start < 3000) {
        if ((await d.state()).selectedScrew !== null) return;
        await page.waitForTimeout(100);
      }
    }
    fail('the tapped screw was never lifted');
  };
  // Everything the game wrote is in the page's storage.
  d.stored = () => d.poll('the save to reach the page\'s storage',
    () => ask('Module.storageFlushes > 0 && Module.storageSettled()'), (settled) => settled);
  return d;
}

const button = (s, name) => s.buttons.find((b) => b.name === name);

// A new player starts in level 1 with its tutorial, the hand pointing at
// the screw to tap and then at the hole to place it in.
const pointing = (step) => (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 0 &&
  t.tutorial.running !== null && t.tutorial.running.step === step && t.tutorial.pointer !== null;

// Level 1 played through its tutorial: the screw the hand points at, then the hole.
async function playLevelOne(d, { whileLifted } = {}) {
  let s = await d.waitFor('level 1 with its tutorial', pointing(1));
  await d.page.waitForTimeout(2500);  // the loading screen (up for at least 2 s) goes
  if (whileLifted) await whileLifted('before');
  await d.select(s.tutorial.pointer.world);
  s = await d.waitFor('the screw to be selected and the hand to point at a hole',
    (t) => t.selectedScrew !== null && pointing(2)(t));
  if (whileLifted) await whileLifted('lifted');
  await d.tapWorld(s.tutorial.pointer.world);
  if (whileLifted) await whileLifted('moving');
  return d.waitFor('the level-complete page', (t) => t.page === 'UIComplete');
}

// A point of the screen at least 30 pixels from every active button.
function freeSpot(s) {
  const near = ([x, y], b) => x > b.rect[0] - 30 && x < b.rect[0] + b.rect[2] + 30 &&
    y > b.rect[1] - 30 && y < b.rect[1] + b.rect[3] + 30;
  for (let y = 100; y < 860; y += 20) {
    for (let x = 40; x < 500; x += 20) {
      if (!s.buttons.some((b) => near([x, y], b))) return [x, y];
    }
  }
  fail(`no spot of the screen is clear of buttons: ${JSON.stringify(s.buttons)}`);
}

const frameLine = (times) => ['work', 'interval'].map((kind) => {
  const f = times[kind];
  return `${kind} median ${f.medianMs.toFixed(2)} ms, p95 ${f.p95Ms.toFixed(2)} ms, ` +
    `mean ${f.meanMs.toFixed(2)} ms, max ${f.maxMs.toFixed(2)} ms`;
}).join('; ');

async function thePage(browser) {
  const server = await serve(() => site);
  const url = `http://127.0.0.1:${server.address().port}/screwboard.html`;
  const context = await browser.newContext({
    viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const d = driver(context, page, url);

  await d.load();
  let s = await d.waitFor('level 1 with its tutorial', pointing(1));
  // The game opened its audio device; the browser holds it until the first touch.
  // The game's log goes to the console as "info: [Audio]: ...".
  const opened = d.log.find((line) => line.includes('[Audio]: '));
  if (!opened || !opened.includes('[Audio]: Playing on the audio device at ')) {
    fail(`the game has no sound in the browser: ${opened || 'no audio line in the log'}`);
  }
  if (!s.audio.device || s.audio.deviceFrames !== 0 || (await d.audioState()) !== 'suspended') {
    fail(`the sound did not wait for a touch: audio context ${await d.audioState()}, ${JSON.stringify(s.audio)}`);
  }
  if (s.audio.music === null) fail(`no music plays in level 1: ${JSON.stringify(s.audio)}`);

  // The game's frame timer over the last 600 frames of the level being
  // played: the screw is lifted, held a while, moved, and the plank falls.
  s = await playLevelOne(d, {
    whileLifted: async (moment) => {
      if (moment === 'before') await d.frameTimes(1);
      if (moment === 'lifted') {
        // The first touch started the sound: the context runs and pulls from the game's mixer.
        await d.poll('the audio context to run after the first touch', d.audioState, (running) => running === 'running');
        await d.waitFor('the sound to play after the first touch', (t) => t.audio.deviceFrames > 0);
        await d.poll('570 frames of level 1', () => d.frameTimes(0), (t) => t.frames >= 570);
        await d.shot('level-screw-lifted.png');
      }
      if (moment === 'moving') {
        await page.waitForTimeout(150);
        await d.shot('level-mid-move.png');
      }
    },
  });
  const times = await d.frameTimes(0);
  console.log(`frame times over the last ${times.frames} frames of level 1: ${frameLine(times)}`);
  if (times.frames < 600) fail(`level 1 lasted only ${times.frames} frames`);
  const played = s.audio.soundsStarted;
  for (const sound of ['screwPick', 'screwPlace']) {
    if (!played.includes(sound)) fail(`the move did not sound ${sound}: ${JSON.stringify(s.audio)}`);
  }
  // The coins fly to the counter and the page's buttons pop in, the next
  // and home buttons last: it is photographed once they all stand still.
  let settled = '';
  await d.poll('the complete page to settle', async () => {
    await page.waitForTimeout(300);
    const now = await d.state();
    const rects = JSON.stringify(now.buttons.map((b) => b.rect));
    const still = rects === settled && button(now, 'Next Level Button') && button(now, 'Home Button');
    settled = rects;
    return still;
  }, (still) => still);
  await page.waitForTimeout(1500);
  await d.shot('complete.png');
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`level 2 is not reached: ${JSON.stringify(s.levelSave)}`);
  if (!s.tutorial.finished.FirstLevel) fail(`the first level's tutorial is not finished: ${JSON.stringify(s.tutorial)}`);

  await d.stored();
  await d.load();
  s = await d.waitFor('the menu after the reload', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  await page.waitForTimeout(4000);  // the loading screen goes
  await d.shot('menu.png');
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`after the reload level 2 is not reached: ${JSON.stringify(s.levelSave)}`);
  if (button(s, 'Play Button').label !== 'LEVEL 2') fail(`the menu offers ${button(s, 'Play Button').label}`);

  // The reloaded page waits for a touch again; a touch beside every button
  // starts its sound, and starts it again after the browser stopped it.
  const beside = freeSpot(s);
  for (const round of ['after the reload', 'after the browser stopped it']) {
    if ((await d.audioState()) !== 'suspended') fail(`the sound is ${await d.audioState()} ${round} before a touch`);
    await d.tap(beside);
    await d.poll(`the sound to start ${round}`, d.audioState, (now) => now === 'running');
    await d.ask('Module.SDL2.audioContext.suspend(), 0');
    await d.poll('the browser to stop the sound', d.audioState, (now) => now === 'suspended');
  }
  s = await d.state();
  if (s.page !== 'UIMainMenu') fail(`a tap beside the buttons opened ${s.page}`);

  // A taller phone (9:21): the game fills it and lays the menu out for it.
  await page.setViewportSize({ width: 450, height: 1050 });
  const canvasSize = () => d.ask('[Module.canvas.width, Module.canvas.height]');
  await d.poll('the game to fill a 9:21 screen', canvasSize, ([w, h]) => w === 450 && h === 1050);
  s = await d.waitFor('the menu laid out for 9:21', (t) => {
    const play = button(t, 'Play Button');
    return play && play.rect[0] >= 0 && play.rect[0] + play.rect[2] <= 450;
  });
  await page.waitForTimeout(1000);
  await d.shot('menu-9x21.png');
  if (d.errors.length) fail(`the page reported errors: ${d.errors.join('; ')}`);
  await context.close();
  server.close();
}

// ---- the installed game -------------------------------------------------

// The build a service worker file names: its version and files with their SHA-256.
function buildOf(folder) {
  const worker = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf8');
  const line = worker.match(/^const BUILD = (.*);$/m);
  if (!line) fail(`${folder}/service-worker.js names no build`);
  return JSON.parse(line[1]);
}

// A copy of the shipped site in a folder of its own, so that a new build can replace it.
function copySite(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const name of [...Object.keys(buildOf(from).files), 'service-worker.js']) {
    fs.copyFileSync(path.join(from, name), path.join(to, name));
  }
}

const sha256 = (bytes) => crypto.createHash('sha256').update(bytes).digest('hex');

// The width and height a PNG's header gives.
function pngSize(bytes) {
  const signature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
  if (bytes.length < 24 || !bytes.subarray(0, 8).equals(signature)) return null;
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// The manifest as the browser read it, and whether it could install the page.
async function checkManifest(d, origin) {
  const linked = await d.ask(`(() => { const l = document.querySelector('link[rel=manifest]'); return l ? l.href : null; })()`);
  if (!linked) fail('the page links no manifest');
  const read = await d.cdp('Page.getAppManifest', {});
  if (read.url !== linked) fail(`the browser read the manifest ${read.url}, the page links ${linked}`);
  if (read.errors.length) fail(`the manifest has errors: ${JSON.stringify(read.errors)}`);
  const manifest = JSON.parse(read.data);
  const want = { name: 'Screwboard', short_name: 'Screwboard', display: 'standalone', orientation: 'portrait' };
  for (const [field, value] of Object.entries(want)) {
    if (manifest[field] !== value) fail(`the manifest's ${field} is ${manifest[field]}, not ${value}`);
  }
  const theme = await d.ask(`document.querySelector('meta[name=theme-color]').content`);
  if (manifest.theme_color.toLowerCase() !== theme.toLowerCase() || !/^#[0-9a-f]{6}$/i.test(manifest.background_color)) {
    fail(`the manifest's colours ${manifest.theme_color}, ${manifest.background_color} are not the page's ${theme}`);
  }
  if (new URL(manifest.start_url, linked).href !== `${origin}/screwboard.html`) fail(`the manifest starts ${manifest.start_url}`);
  // Icons of every size a phone asks for, for showing as they are and for masks, each of its size.
  for (const purpose of ['any', 'maskable']) {
    for (const size of ['192x192', '512x512']) {
      const icon = manifest.icons.find((i) => i.sizes === size && (i.purpose || 'any').split(' ').includes(purpose));
      if (!icon) fail(`the manifest has no ${purpose} icon of ${size}`);
      const bytes = Buffer.from(await d.ask(`fetch(${JSON.stringify(new URL(icon.src, linked).href)})
        .then((r) => r.arrayBuffer()).then((b) => Array.from(new Uint8Array(b)))`));
      const drawn = pngSize(bytes);
      if (!drawn || `${drawn[0]}x${drawn[1]}` !== size) fail(`the icon ${icon.src} is ${drawn}, not a PNG of ${size}`);
    }
  }
  // The test's browser context is a private one, where nothing installs: that alone is allowed.
  const installable = await d.cdp('Page.getInstallabilityErrors', {});
  const why = installable.installabilityErrors.filter((e) => e.errorId !== 'in-incognito');
  if (why.length) fail(`the browser could not install the page: ${JSON.stringify(why)}`);
}

// The worker's cache: its name and, per file, the SHA-256 of what it keeps.
const cacheContents = (d) => d.ask(`(async () => {
  const out = {};
  for (const name of await caches.keys()) {
    const cache = await caches.open(name);
    out[name] = {};
    for (const request of await cache.keys()) {
      const bytes = await (await cache.match(request)).arrayBuffer();
      const digest = await crypto.subtle.digest('SHA-256', bytes);
      out[name][new URL(request.url).pathname.slice(1)] =
        Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
    }
  }
  return out;
})()`);

// The cache holds exactly `build`, under its version, and nothing else.
async function checkCache(d, build, what) {
  const cached = await cacheContents(d);
  const name = `screwboard-${build.version}`;
  const names = Object.keys(cached);
  if (names.length !== 1 || names[0] !== name) fail(`${what}: the caches are ${names.join(', ')}, not ${name} alone`);
  for (const [file, digest] of Object.entries(build.files)) {
    if (cached[name][file] !== digest) fail(`${what}: the cache keeps ${file} of another build`);
  }
  if (Object.keys(cached[name]).length !== Object.keys(build.files).length) {
    fail(`${what}: the cache keeps other files: ${Object.keys(cached[name]).join(', ')}`);
  }
}

// The save the page's storage holds (IndexedDB, as the game's data folder
// is mirrored there) and the one the game has in its data folder, as bytes.
const savedBytes = (d) => d.ask(`(async () => {
  const db = await new Promise((resolve, reject) => {
    const open = indexedDB.open('/data');
    open.onsuccess = () => resolve(open.result);
    open.onerror = () => reject(open.error);
  });
  const entry = await new Promise((resolve, reject) => {
    const get = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get('/data/save');
    get.onsuccess = () => resolve(get.result);
    get.onerror = () => reject(get.error);
  });
  db.close();
  return { stored: entry ? Array.from(entry.contents) : null, game: Array.from(FS.readFile('/data/save')) };
})()`);

// The page told it is hidden, or shown again, as a browser does when the
// player switches away (the page keeps its frames here, which a phone
// would stop: what the game holds must hold by itself).
const setHidden = (d, hidden) => d.ask(`(() => {
  if (${hidden}) {
    Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => 'hidden' });
    Object.defineProperty(document, 'hidden', { configurable: true, get: () => true });
  } else {
    delete document.visibilityState;
    delete document.hidden;
  }
  document.dispatchEvent(new Event('visibilitychange'));
  return document.visibilityState;
})()`);

// Level 2 (two planks of two screws): each screw to a hole that stays clear,
// from the left: the first plank falls after its second screw, the other after its
// fourth. Board points as the level file gives them.
const LEVEL_TWO_MOVES = [[[-3, 0], [-2, 3]], [[-1, 0], [2, 3]], [[1, 0], [-1, 0]], [[3, 0], [-3, 0]]];

async function playLevelTwo(d, { midLevel }) {
  const near = (a, b) => Math.hypot(a[0] - b[0], a[1] - b[1]) < 0.2;
  for (let move = 0; move < LEVEL_TWO_MOVES.length; ++move) {
    const [from, to] = LEVEL_TWO_MOVES[move];
    let s = await d.waitFor(`a screw at ${from} with nothing moving`, (t) => t.page === 'UIGame' &&
      t.screws.some((screw) => near(screw.position, from)));
    await d.select(from);
    await d.tapWorld(to);
    s = await d.waitFor(`the screw moved to ${to}`, (t) => t.page !== 'UIGame' ||
      t.screws.some((screw) => near(screw.position, to)) && t.selectedScrew === null);
    if (move === 0) await midLevel(s);
    await d.page.waitForTimeout(800);  // a plank swings or falls
  }
  return d.waitFor('level 2 complete', (t) => t.page === 'UIComplete');
}

// Every panel fitted to the safe area, and every button of the page shown,
// lies inside `area` (screen pixels, origin top-left).
function checkInside(s, area, what) {
  const inside = (r) => r[0] >= area[0] - 0.5 && r[1] >= area[1] - 0.5 &&
    r[0] + r[2] <= area[0] + area[2] + 0.5 && r[1] + r[3] <= area[1] + area[3] + 0.5;
  const shown = s.safeArea.panels.filter((p) => p.shown);
  if (!shown.length) fail(`${what}: no panel is fitted to the safe area`);
  for (const panel of shown) {
    if (!inside(panel.rect)) fail(`${what}: the panel ${panel.name} ${panel.rect} is outside the safe area ${area}`);
  }
  // The level map's buttons scroll under the notch with the map, as they should.
  for (const b of s.buttons.filter((x) => x.reachable && !/^Map Level \d+$/.test(x.name))) {
    if (!inside(b.rect)) fail(`${what}: the button ${b.name} ${b.rect} is outside the safe area ${area}`);
  }
}

async function theInstalledGame(browser) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'screwboard-site-'));
  copySite(site, folder);
  const first = buildOf(folder);
  let refusing = false;
  const server = await serve(() => folder, () => refusing);
  const origin = `http://127.0.0.1:${server.address().port}`;
  const phone = { width: 412, height: 915 };
  const context = await browser.newContext({
    viewport: phone, deviceScaleFactor: 2.6, hasTouch: true, isMobile: true,
  });
  // Every vibration the game asks for, as the browser's call receives it.
  await context.addInitScript(() => {
    window.vibrations = [];
    Object.defineProperty(Navigator.prototype, 'vibrate', {
      configurable: true,
      value: (pattern) => {
        window.vibrations.push(Array.isArray(pattern) ? pattern : [pattern]);
        return true;
      },
    });
  });
  const page = await context.newPage();
  const d = driver(context, page, `${origin}/screwboard.html`);

  await d.load();
  await d.poll('the service worker to take control', () => d.ask(
    'navigator.serviceWorker.controller ? navigator.serviceWorker.controller.state : null'), (s) => s === 'activated');
  await checkManifest(d, origin);
  await checkCache(d, first, 'the first load');
  const persistence = await d.poll('the browser to answer whether it keeps the storage',
    () => d.ask('Module.storagePersistence'), (p) => p !== 'asking');
  console.log(`installed: the manifest is valid, the worker keeps build ${first.version}, persistent storage ${persistence}`);

  // Level 1 by touch; each touch of a screw vibrates as the native build does (50 ms).
  let s = await playLevelOne(d);
  const vibrations = await d.ask('window.vibrations');
  if (vibrations.length < 2 || vibrations.some((v) => JSON.stringify(v) !== '[50]')) {
    fail(`picking and placing the screw vibrated ${JSON.stringify(vibrations)}, not [50] each`);
  }
  await d.stored();

  // Offline: the network cut and the server out of reach, the page comes back whole.
  refusing = true;
  await context.setOffline(true);
  const asked = server.requests.length;
  await d.load(true);
  s = await d.waitFor('the menu offline', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  if (button(s, 'Play Button').label !== 'LEVEL 2') fail(`offline the menu offers ${button(s, 'Play Button').label}`);
  await page.waitForTimeout(4000);  // the loading screen goes
  await d.shot('installed-menu-9x20.png');

  // The vibration switched off in the settings: level 2 plays without one.
  await d.tapButton('Settings Button');
  await d.waitFor('the settings page', (t) => t.settings.displayed && button(t, 'Vibration Toggle'));
  await page.waitForTimeout(1000);  // it slides up
  await d.tapButton('Vibration Toggle');
  s = await d.waitFor('the vibration switched off', (t) => t.settings.vibration === false);
  await d.tapButton('Settings Close Button');
  s = await d.waitFor('the menu again', (t) => t.page === 'UIMainMenu' && !t.settings.displayed &&
    button(t, 'Play Button') && button(t, 'Play Button').reachable);
  const vibratedBefore = (await d.ask('window.vibrations')).length;

  // Level 2 offline, hidden after its first move.
  await d.tapButton('Play Button');
  await d.waitFor('level 2', (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 1 && t.timer.running);
  await page.waitForTimeout(2500);
  s = await playLevelTwo(d, {
    midLevel: async () => {
      if ((await d.state()).audio.music === null) fail('no music plays in level 2');
      await setHidden(d, true);
      const hidden = await d.state();
      if (!hidden.timer.holds.includes('FocusLost') || hidden.timer.running) {
        fail(`hidden, the countdown runs on: ${JSON.stringify(hidden.timer)}`);
      }
      if (hidden.audio.music !== null || (await d.audioState()) === 'running') {
        fail(`hidden, the music plays on: ${JSON.stringify(hidden.audio.music)}, audio ${await d.audioState()}`);
      }
      await d.stored();
      const saved = await savedBytes(d);
      if (!saved.stored || sha256(Buffer.from(saved.stored)) !== sha256(Buffer.from(saved.game))) {
        fail('hidden, the page\'s storage does not hold the game\'s save');
      }
      // The progress in it: level 2 reached and the life level 2 cost.
      const text = Buffer.from(saved.stored).toString('latin1');
      const lives = text.match(/"livesCount"\s*:\s*(\d+)/);
      if (!/"MaxReachedLevelIndex"\s*:\s*1/.test(text) || !lives || Number(lives[1]) !== hidden.lives.count) {
        fail(`hidden, the stored save lacks the progress (level 2 reached, ${hidden.lives.count} lives)`);
      }
      await page.waitForTimeout(2000);
      const later = await d.state();
      if (later.timer.timeLeft !== hidden.timer.timeLeft) {
        fail(`the countdown ran while hidden: ${hidden.timer.timeLeft} s, then ${later.timer.timeLeft} s`);
      }
      await setHidden(d, false);
      const shownAt = Date.now();
      const back = await d.waitFor('the countdown to go on once shown',
        (t) => t.timer.running && t.timer.timeLeft < hidden.timer.timeLeft && t.audio.music !== null);
      const ran = hidden.timer.timeLeft - back.timer.timeLeft;
      if (ran > (Date.now() - shownAt) / 1000 + 0.1) fail(`shown again, the countdown jumped by ${ran} s`);
      console.log(`hidden for 2 s in level 2: the countdown held at ${hidden.timer.timeLeft.toFixed(2)} s, the save was stored`);
    },
  });
  if (s.levelSave.MaxReachedLevelIndex !== 2) fail(`offline, level 3 is not reached: ${JSON.stringify(s.levelSave)}`);
  const quiet = (await d.ask('window.vibrations')).slice(vibratedBefore);
  if (quiet.length) fail(`with the vibration switched off, level 2 vibrated ${JSON.stringify(quiet)}`);
  // Only the browser's look for a new worker may try the server (and fail).
  const tried = server.requests.slice(asked).filter((p) => p !== '/service-worker.js');
  if (tried.length) fail(`offline, the page asked the server for ${tried.join(', ')}`);
  await d.stored();

  // A notch of 48 points on top and a home indicator of 34 below: the game's
  // panels, counters and buttons stay clear of them.
  await d.cdp('Emulation.setSafeAreaInsetsOverride', { insets: { top: 48, topMax: 48, bottom: 34, bottomMax: 34 } });
  const [top, bottom] = [Math.round(48 * 2.6), Math.round(34 * 2.6)];
  await d.poll('the game to take the insets', () => d.ask('Module.screenInsets()'),
    (told) => told === `${top} 0 ${bottom} 0`);
  // The canvas's pixels, give or take the one the browser rounds away.
  const [width, height] = await d.ask('[Module.canvas.width, Module.canvas.height]');
  const expected = [0, top, width, height - top - bottom];
  const near = (a) => a.every((v, i) => Math.abs(v - expected[i]) <= 1);
  s = await d.waitFor('the safe area in the game and the way home',
    (t) => near(t.safeArea.area) && button(t, 'Home Button'));
  const area = s.safeArea.area;
  await page.waitForTimeout(1500);  // the complete page's buttons pop in
  await d.tapButton('Home Button');
  s = await d.waitFor('the menu under the notch', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  await page.waitForTimeout(1500);
  checkInside(await d.state(), area, 'the menu');
  await d.shot('installed-notch-menu.png');
  await d.tapButton('Play Button');
  await d.waitFor('level 3 under the notch', (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 2);
  await page.waitForTimeout(2500);
  checkInside(await d.state(), area, 'level 3');
  await d.shot('installed-notch-level.png');

  // A new build on the server: the next start brings its worker, which
  // keeps the new build whole and drops the old one.
  refusing = false;
  await context.setOffline(false);
  fs.appendFileSync(path.join(folder, 'screwboard.js'), '\n// the next build\n');
  require('child_process').execFileSync('python3', [path.join(__dirname, '..', 'service_worker.py'), folder]);
  const next = buildOf(folder);
  await d.load(true);
  await d.poll('the new build to take over', () => d.ask(
    'caches.keys().then((names) => names.join(" "))'), (names) => names === `screwboard-${next.version}`);
  await checkCache(d, next, 'the new build');
  await d.load(true);
  const served = await d.ask('fetch("screwboard.js").then((r) => r.text()).then((t) => t.endsWith("// the next build\\n"))');
  if (!served) fail('after the new build, the worker serves the old screwboard.js');
  s = await d.waitFor('the menu of the new build', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  if (d.errors.length) fail(`the installed page reported errors: ${d.errors.join('; ')}`);
  await context.close();
  server.close();
  fs.rmSync(folder, { recursive: true, force: true });
}

async function main() {
  const started = Date.now();
  // SwiftShader draws WebGL without a GPU.
  const browser = await chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  await thePage(browser);
  const between = Date.now();
  await theInstalledGame(browser);
  await browser.close();
  console.log(`browser test passed in ${((Date.now() - started) / 1000).toFixed(0)} s ` +
    `(the page ${((between - started) / 1000).toFixed(0)} s, the installed game ${((Date.now() - between) / 1000).toFixed(0)} s): ` +
    'the sound started on the first touch, level 1 completed by touch, level 2 reached after a reload; ' +
    'installed, the game played offline, held while hidden, kept clear of a notch and took a new build whole');
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error.message}`);
  process.exit(1);
});
