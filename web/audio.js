// Sound starts on the player's first touch. A browser keeps a page's audio
// context suspended until the player acts on the page, and only some events
// count as acting: a touch counts when the finger lifts (touchend, pointerup),
// not when it lands (touchstart), a mouse when its button goes down, a key
// when it is pressed. Each of them asks the context SDL plays through to
// resume while it does not run: the first time, and again whenever the
// browser has stopped it since (a phone call, a locked screen).
var audioUnlockEvents = ['touchend', 'pointerup', 'mousedown', 'keydown'];

// SDL's audio context, once the game has opened its audio device.
function audioContext() {
  var sdl = Module['SDL2'];
  return sdl && sdl.audioContext ? sdl.audioContext : null;
}

function resumeAudio() {
  var context = audioContext();
  if (!context || context.state === 'running' || context.state === 'closed') return;
  context.resume().catch(function (error) {
    console.error('[Audio]: the browser refused to start the sound: ' + error);
  });
}

// Capturing on the document: the canvas's own handlers stop touches going further.
audioUnlockEvents.forEach(function (name) {
  document.addEventListener(name, resumeAudio, true);
});

// A hidden page is silent: the context stops with the page and, if it was
// playing, starts again when the page is shown (the player has touched
// the page by then, so the browser lets it).
var audioRanBeforeHidden = false;
document.addEventListener('visibilitychange', function () {
  var context = audioContext();
  if (!context || context.state === 'closed') return;
  if (document.visibilityState === 'hidden') {
    audioRanBeforeHidden = context.state === 'running';
    if (audioRanBeforeHidden) context.suspend();
  } else if (audioRanBeforeHidden) {
    audioRanBeforeHidden = false;
    resumeAudio();
  }
});

// "running", "suspended" (waiting for a touch), "closed", or "none" before
// the game has opened its audio device or where the browser has no audio.
Module['audioState'] = function () {
  var context = audioContext();
  return context ? context.state : 'none';
};
