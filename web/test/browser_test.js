// The game in a real browser: headless Chromium loads the page at a phone's
// portrait size with touch, finds its sound waiting for the first touch and
// playing after it, plays level 1 through touch taps at the screw and the
// hole, sees the level-complete page, reloads, and finds level 2 reached (the
// save came back from the page's storage). Screenshots of the menu, a level
// mid-move and the complete page go to SHOTS, and the game's own frame timer
// is read over 600 frames of a played level.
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
  const log = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  page.on('console', (message) => {
    log.push(message.text());
    if (message.type() === 'error') console.log(`page: ${message.text()}`);
  });

  // The page is asked through the DevTools protocol directly: Playwright's
  // own evaluate counts as a user gesture, which would let the sound start
  // before any touch and hide whether the first touch starts it.
  const devtools = await context.newCDPSession(page);
  async function ask(expression) {
    const answer = await devtools.send('Runtime.evaluate', { expression, returnByValue: true });
    if (answer.exceptionDetails) {
      const why = answer.exceptionDetails.exception ? answer.exceptionDetails.exception.description : answer.exceptionDetails.text;
      throw new Error(`the page could not answer ${expression}: ${why}`);
    }
    return answer.result.value;
  }
  // A game function answering JSON text, called with numbers.
  const call = async (name, ...args) => JSON.parse(await ask(
    `Module.ccall(${JSON.stringify(name)}, 'string', ${JSON.stringify(args.map(() => 'number'))}, ${JSON.stringify(args)})`));
  const state = () => call('screwboard_state');
  const audioState = () => ask('Module.audioState()');
  const frameTimes = (clear) => call('screwboard_frame_times', clear);

  // Polls `question` until it answers something `ready` accepts; answers that.
  async function poll(what, question, ready) {
    const start = Date.now();
    let last = null;
    while (Date.now() - start < WAIT_MS) {
      if (errors.length) fail(`the page failed while waiting for ${what}: ${errors.join('; ')}`);
      last = await question();
      if (ready(last)) return last;
      await page.waitForTimeout(100);
    }
    fail(`timed out waiting for ${what}; last answer: ${JSON.stringify(last).slice(0, 2000)}`);
  }
  const waitFor = (what, ready) => poll(what, state, ready);
  async function load() {
    await page.goto(url);
    // While the page is being replaced there may be nothing to ask yet.
    await poll('the game to start',
      () => ask('!!(window.Module && Module.calledRun && Module._screwboard_state)').catch(() => false),
      (started) => started);
  }
  // A touch tap at a point in the canvas's pixels.
  async function tap([x, y]) {
    const at = await ask(`(() => {
      const canvas = Module.canvas;
      const box = canvas.getBoundingClientRect();
      return [box.left + ${x} * box.width / canvas.width, box.top + ${y} * box.height / canvas.height];
    })()`);
    await page.touchscreen.tap(at[0], at[1]);
  }
  async function tapWorld([x, y]) {
    const point = await call('screwboard_world_to_screen', x, y);
    if (!point) fail('there is no board camera to tap through');
    await tap(point);
  }
  const button = (s, name) => s.buttons.find((b) => b.name === name);
  const centre = (b) => [b.rect[0] + b.rect[2] / 2, b.rect[1] + b.rect[3] / 2];
  const shot = (name) => page.screenshot({ path: path.join(shots, name) });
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
  // The game opened its audio device; the browser holds it until the first touch.
  // The game's log goes to the console as "info: [Audio]: ...".
  const opened = log.find((line) => line.includes('[Audio]: '));
  if (!opened || !opened.includes('[Audio]: Playing on the audio device at ')) {
    fail(`the game has no sound in the browser: ${opened || 'no audio line in the log'}`);
  }
  s = await state();
  if (!s.audio.device || s.audio.deviceFrames !== 0 || (await audioState()) !== 'suspended') {
    fail(`the sound did not wait for a touch: audio context ${await audioState()}, ${JSON.stringify(s.audio)}`);
  }
  if (s.audio.music === null) fail(`no music plays on the menu: ${JSON.stringify(s.audio)}`);
  await play();
  // The first touch started the sound: the context runs and pulls from the game's mixer.
  await poll('the audio context to run after the first touch', audioState, (running) => running === 'running');
  s = await waitFor('the sound to play after the first touch', (t) => t.audio.deviceFrames > 0);
  s = await waitFor('level 1', (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 0);
  await page.waitForTimeout(1500);  // the strip over the board slides away

  // The game's frame timer over the last 600 frames of the level being
  // played: the screw is lifted, held a while, moved, and the plank falls.
  await frameTimes(1);
  s = await state();
  const screw = s.screws[0];
  const hole = s.boardHoles.find((h) => !h.occupied);
  if (!screw || !hole) fail(`level 1 has no screw and free hole: ${JSON.stringify(s)}`);
  await tapWorld(screw.position);
  await waitFor('the screw to be selected', (t) => t.selectedScrew !== null);
  await poll('570 frames of level 1', () => frameTimes(0), (t) => t.frames >= 570);
  await tapWorld(hole.position);
  await page.waitForTimeout(150);
  await shot('level-mid-move.png');
  s = await waitFor('the level-complete page', (t) => t.page === 'UIComplete');
  const times = await frameTimes(0);
  console.log(`frame times over the last ${times.frames} frames of level 1: work mean ${times.workMeanMs.toFixed(2)} ms, ` +
    `p95 ${times.workP95Ms.toFixed(2)} ms, max ${times.workMaxMs.toFixed(2)} ms; ` +
    `frame interval mean ${times.intervalMeanMs.toFixed(2)} ms, max ${times.intervalMaxMs.toFixed(2)} ms`);
  if (times.frames < 600) fail(`level 1 lasted only ${times.frames} frames`);
  const played = s.audio.soundsStarted;
  for (const sound of ['screwPick', 'screwPlace']) {
    if (!played.includes(sound)) fail(`the move did not sound ${sound}: ${JSON.stringify(s.audio)}`);
  }
  await page.waitForTimeout(1000);
  await shot('complete.png');
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`level 2 is not reached: ${JSON.stringify(s.levelSave)}`);

  // Everything the game wrote is in the page's storage before it goes.
  await poll('the save to reach the page\'s storage', () => ask('Module.storageFlushes > 0 && Module.storageSettled()'),
    (settled) => settled);
  await load();
  s = await waitFor('the menu after the reload', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`after the reload level 2 is not reached: ${JSON.stringify(s.levelSave)}`);
  if (button(s, 'Play Button').label !== 'LEVEL 2') fail(`the menu offers ${button(s, 'Play Button').label}`);

  // The reloaded page waits for a touch again; a touch beside every button
  // starts its sound, and starts it again after the browser stopped it.
  const beside = freeSpot(s);
  for (const round of ['after the reload', 'after the browser stopped it']) {
    if ((await audioState()) !== 'suspended') fail(`the sound is ${await audioState()} ${round} before a touch`);
    await tap(beside);
    await poll(`the sound to start ${round}`, audioState, (now) => now === 'running');
    await ask('Module.SDL2.audioContext.suspend(), 0');
    await poll('the browser to stop the sound', audioState, (now) => now === 'suspended');
  }
  s = await state();
  if (s.page !== 'UIMainMenu') fail(`a tap beside the buttons opened ${s.page}`);
  if (errors.length) fail(`the page reported errors: ${errors.join('; ')}`);
  await browser.close();
  server.close();
  console.log('browser test passed: the sound started on the first touch, level 1 completed by touch, ' +
    'level 2 reached after a reload');
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error.message}`);
  process.exit(1);
});
