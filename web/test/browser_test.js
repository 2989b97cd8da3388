// The game in a real browser: headless Chromium loads the page at a phone's
// portrait size with touch, plays level 1 through touch taps at the screw and
// the hole, sees the level-complete page, reloads, and finds level 2 reached
// (the save came back from the page's storage). Screenshots of the menu, a
// level mid-move and the complete page go to SHOTS, and the game's own frame
// timer is read over 600 frames of a played level.
//   node browser_test.js SITE SHOTS CHROMIUM
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { chromium } = require('playwright-core');

const [site, shots, executablePath] = process.argv.slice(2);
// Real seconds: the page runs at the display's rate, slower on a loaded machine.
const WAIT_MS = 90000;

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
function serve() {
  const server = http.createServer((request, response) => {
    const name = path.normalize(decodeURIComponent(new URL(request.url, 'http://x').pathname)).replace(/^\/+/, '');
    const file = path.join(site, name);
    if (!file.startsWith(site) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function fail(message) {
  throw new Error(message);
}

async function main() {
  const server = await serve();
  const url = `http://127.0.0.1:${server.address().port}/screwboard.html`;
  // SwiftShader draws WebGL without a GPU.
  const browser = await chromium.launch({
    executablePath,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const context = await browser.newContext({
    viewport: { width: 540, height: 960 }, deviceScaleFactor: 1, hasTouch: true, isMobile: true,
  });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    if (message.type() === 'error') console.log(`page: ${message.text()}`);
  });

  const state = () => page.evaluate(() => JSON.parse(Module.ccall('screwboard_state', 'string', [], [])));
  // Polls the game's state until `ready` holds; answers that state.
  async function waitFor(what, ready) {
    const start = Date.now();
    let last = null;
    while (Date.now() - start < WAIT_MS) {
      if (errors.length) fail(`the page failed while waiting for ${what}: ${errors.join('; ')}`);
      last = await state();
      if (ready(last)) return last;
      await page.waitForTimeout(100);
    }
    fail(`timed out waiting for ${what}; the game's state: ${JSON.stringify(last).slice(0, 2000)}`);
  }
  async function load() {
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.calledRun && Module._screwboard_state, null,
      { timeout: WAIT_MS });
  }
  // A touch tap at a point in the canvas's pixels.
  async function tap(point) {
    const at = await page.evaluate(([x, y]) => {
      const canvas = Module.canvas;
      const box = canvas.getBoundingClientRect();
      return [box.left + x * box.width / canvas.width, box.top + y * box.height / canvas.height];
    }, point);
    await page.touchscreen.tap(at[0], at[1]);
  }
  async function tapWorld(position) {
    const point = await page.evaluate(([x, y]) =>
      JSON.parse(Module.ccall('screwboard_world_to_screen', 'string', ['number', 'number'], [x, y])), position);
    if (!point) fail('there is no board camera to tap through');
    await tap(point);
  }
  const button = (s, name) => s.buttons.find((b) => b.name === name);
  const centre = (b) => [b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2];
  const shot = (name) => page.screenshot({ path: path.join(shots, name) });

  // The menu's play button, pressed until the game answers: the loading
  // screen (up for at least 2 s) covers the menu and takes taps meanwhile.
  async function play() {
    for (let attempt = 0; attempt < 20; ++attempt) {
      const now = await state();
      const play = button(now, 'Play Button');
      if (now.page !== 'UIMainMenu') return;
      if (play) await tap(centre(play));
      await page.waitForTimeout(1500);
    }
    fail('the play button never started a level');
  }

  await load();
  let s = await waitFor('the menu', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  await page.waitForTimeout(4000);  // the loading screen goes
  await shot('menu.png');
  await play();
  s = await waitFor('level 1', (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 0);
  await page.waitForTimeout(1500);  // the strip over the board slides away

  // The game's frame timer over 600 frames of the level being played.
  await page.evaluate(() => Module.ccall('screwboard_frame_times', 'string', ['number'], [1]));
  s = await state();
  const screw = s.screws[0];
  const hole = s.boardHoles.find((h) => !h.occupied);
  if (!screw || !hole) fail(`level 1 has no screw and free hole: ${JSON.stringify(s)}`);
  await tapWorld(screw.position);
  await waitFor('the screw to be selected', (t) => t.selectedScrew !== null);
  await tapWorld(hole.position);
  await page.waitForTimeout(150);
  await shot('level-mid-move.png');
  s = await waitFor('the level-complete page', (t) => t.page === 'UIComplete');
  await page.waitForTimeout(1000);
  await shot('complete.png');
  await page.waitForFunction(() => {
    const t = JSON.parse(Module.ccall('screwboard_frame_times', 'string', ['number'], [0]));
    return t.frames >= 600;
  }, null, { timeout: WAIT_MS, polling: 200 });
  const times = await page.evaluate(() => JSON.parse(Module.ccall('screwboard_frame_times', 'string', ['number'], [0])));
  console.log(`frame times over ${times.frames} frames: work mean ${times.workMeanMs.toFixed(2)} ms, ` +
    `p95 ${times.workP95Ms.toFixed(2)} ms, max ${times.workMaxMs.toFixed(2)} ms; ` +
    `frame interval mean ${times.intervalMeanMs.toFixed(2)} ms, max ${times.intervalMaxMs.toFixed(2)} ms`);
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`level 2 is not reached: ${JSON.stringify(s.levelSave)}`);

  // Everything the game wrote is in the page's storage before it goes.
  await page.waitForFunction(() => Module.storageFlushes > 0 && Module.storageSettled(), null, { timeout: WAIT_MS });
  await load();
  s = await waitFor('the menu after the reload', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`after the reload level 2 is not reached: ${JSON.stringify(s.levelSave)}`);
  if (button(s, 'Play Button').label !== 'LEVEL 2') fail(`the menu offers ${button(s, 'Play Button').label}`);
  if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
  await browser.close();
  server.close();
  console.log('browser test passed: level 1 completed by touch, level 2 reached after a reload');
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error.message}`);
  process.exit(1);
});
