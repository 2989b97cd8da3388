// The game in a real browser: headless Chromium loads the page at a phone's
// portrait size with touch, finds a new player's level 1 with its tutorial
// and its sound waiting for the first touch and playing after it, plays the
// level through touch taps at the screw and the hole the hand points at,
// sees the level-complete page, reloads, and finds level 2 reached (the save
// came back from the page's storage); the menu then fills a taller (9:21)
// phone. Screenshots of the level with its screw lifted and mid-move, the
// complete page and the menu at 9:16 and 9:21 go to SHOTS, and the game's
// own frame timer is read over 600 frames of the played level.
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

  // A new player starts in level 1 with its tutorial, the hand pointing at
  // the screw to tap and then at the hole to place it in.
  const pointing = (step) => (t) => t.page === 'UIGame' && t.levelLoaded && t.displayedLevelIndex === 0 &&
    t.tutorial.running !== null && t.tutorial.running.step === step && t.tutorial.pointer !== null;
  const frameLine = (times) => ['work', 'interval'].map((kind) => {
    const f = times[kind];
    return `${kind} median ${f.medianMs.toFixed(2)} ms, p95 ${f.p95Ms.toFixed(2)} ms, ` +
      `mean ${f.meanMs.toFixed(2)} ms, max ${f.maxMs.toFixed(2)} ms`;
  }).join('; ');

  // The screw at `at` tapped until it is lifted: while the loading screen
  // is up it takes the taps.
  async function select(at) {
    for (let attempt = 0; attempt < 10; ++attempt) {
      await tapWorld(at);
      const start = Date.now();
      while (Date.now() - start < 3000) {
        if ((await state()).selectedScrew !== null) return;
        await page.waitForTimeout(100);
      }
    }
    fail('the tapped screw was never lifted');
  }

  await load();
  let s = await waitFor('level 1 with its tutorial', pointing(1));
  // The game opened its audio device; the browser holds it until the first touch.
  // The game's log goes to the console as "info: [Audio]: ...".
  const opened = log.find((line) => line.includes('[Audio]: '));
  if (!opened || !opened.includes('[Audio]: Playing on the audio device at ')) {
    fail(`the game has no sound in the browser: ${opened || 'no audio line in the log'}`);
  }
  if (!s.audio.device || s.audio.deviceFrames !== 0 || (await audioState()) !== 'suspended') {
    fail(`the sound did not wait for a touch: audio context ${await audioState()}, ${JSON.stringify(s.audio)}`);
  }
  if (s.audio.music === null) fail(`no music plays in level 1: ${JSON.stringify(s.audio)}`);

  // The game's frame timer over the last 600 frames of the level being
  // played: the screw is lifted, held a while, moved, and the plank falls.
  await page.waitForTimeout(2500);  // the loading screen (up for at least 2 s) goes
  await frameTimes(1);
  await select(s.tutorial.pointer.world);
  // The first touch started the sound: the context runs and pulls from the game's mixer.
  await poll('the audio context to run after the first touch', audioState, (running) => running === 'running');
  s = await waitFor('the screw to be selected and the hand to point at a hole',
    (t) => t.selectedScrew !== null && pointing(2)(t));
  s = await waitFor('the sound to play after the first touch', (t) => t.audio.deviceFrames > 0);
  await poll('570 frames of level 1', () => frameTimes(0), (t) => t.frames >= 570);
  await shot('level-screw-lifted.png');
  await tapWorld(s.tutorial.pointer.world);
  await page.waitForTimeout(150);
  await shot('level-mid-move.png');
  s = await waitFor('the level-complete page', (t) => t.page === 'UIComplete');
  const times = await frameTimes(0);
  console.log(`frame times over the last ${times.frames} frames of level 1: ${frameLine(times)}`);
  if (times.frames < 600) fail(`level 1 lasted only ${times.frames} frames`);
  const played = s.audio.soundsStarted;
  for (const sound of ['screwPick', 'screwPlace']) {
    if (!played.includes(sound)) fail(`the move did not sound ${sound}: ${JSON.stringify(s.audio)}`);
  }
  // The coins fly to the counter and the page's buttons pop in, the next
  // and home buttons last: it is photographed once they all stand still.
  let settled = '';
  await poll('the complete page to settle', async () => {
    await page.waitForTimeout(300);
    const now = await state();
    const rects = JSON.stringify(now.buttons.map((b) => b.rect));
    const still = rects === settled && button(now, 'Next Level Button') && button(now, 'Home Button');
    settled = rects;
    return still;
  }, (still) => still);
  await page.waitForTimeout(1500);
  await shot('complete.png');
  if (s.levelSave.MaxReachedLevelIndex !== 1) fail(`level 2 is not reached: ${JSON.stringify(s.levelSave)}`);
  if (!s.tutorial.finished.FirstLevel) fail(`the first level's tutorial is not finished: ${JSON.stringify(s.tutorial)}`);

  // Everything the game wrote is in the page's storage before it goes.
  await poll('the save to reach the page\'s storage', () => ask('Module.storageFlushes > 0 && Module.storageSettled()'),
    (settled) => settled);
  await load();
  s = await waitFor('the menu after the reload', (t) => t.page === 'UIMainMenu' && button(t, 'Play Button'));
  await page.waitForTimeout(4000);  // the loading screen goes
  await shot('menu.png');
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

  // A taller phone (9:21): the game fills it and lays the menu out for it.
  await page.setViewportSize({ width: 450, height: 1050 });
  const canvasSize = () => ask('[Module.canvas.width, Module.canvas.height]');
  await poll('the game to fill a 9:21 screen', canvasSize, ([w, h]) => w === 450 && h === 1050);
  s = await waitFor('the menu laid out for 9:21', (t) => {
    const play = button(t, 'Play Button');
    return play && play.rect[0] >= 0 && play.rect[0] + play.rect[2] <= 450;
  });
  await page.waitForTimeout(1000);
  await shot('menu-9x21.png');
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
