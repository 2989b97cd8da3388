// The safe area the browser reports around a notch, rounded corners and a
// home indicator (CSS env(safe-area-inset-*), non-zero once the page covers
// the whole screen: viewport-fit=cover, as an installed app or full screen),
// told to the game's screen in the canvas's pixels, so that its pages keep
// their counters and buttons clear of them while its backdrop fills the
// screen. A probe element padded by the insets is watched for changes:
// turning the phone, entering full screen, the canvas changing size.
var screenInsetsProbe = null;
var screenInsetsTold = '';

// The insets over the canvas, in its pixels: [top, right, bottom, left].
function screenInsets() {
  var style = getComputedStyle(screenInsetsProbe);
  var canvas = Module['canvas'];
  var box = canvas.getBoundingClientRect();
  if (!box.width || !box.height) return [0, 0, 0, 0];
  var sx = canvas.width / box.width;
  var sy = canvas.height / box.height;
  // Where the safe area meets the canvas (a wide screen shows a column).
  var top = Math.max(parseFloat(style.paddingTop) - box.top, 0);
  var right = Math.max(parseFloat(style.paddingRight) - (innerWidth - box.right), 0);
  var bottom = Math.max(parseFloat(style.paddingBottom) - (innerHeight - box.bottom), 0);
  var left = Math.max(parseFloat(style.paddingLeft) - box.left, 0);
  return [Math.round(top * sy), Math.round(right * sx), Math.round(bottom * sy), Math.round(left * sx)];
}

function tellScreenInsets() {
  if (!Module['calledRun'] || !Module['_engine_screen_insets']) return;
  var insets = screenInsets();
  var text = insets.join(' ');
  if (text === screenInsetsTold) return;
  screenInsetsTold = text;
  Module['_engine_screen_insets'](insets[0], insets[1], insets[2], insets[3]);
}

// What the game was last told (the browser test reads it).
Module['screenInsets'] = function () {
  return screenInsetsTold;
};

Module['postRun'] = Module['postRun'] || [];
Module['postRun'].push(function () {
  screenInsetsProbe = document.createElement('div');
  screenInsetsProbe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;' +
    'pointer-events:none;padding:env(safe-area-inset-top) env(safe-area-inset-right) ' +
    'env(safe-area-inset-bottom) env(safe-area-inset-left)';
  document.body.appendChild(screenInsetsProbe);
  // Told at once and again a frame later, when the game has given the
  // canvas its new pixel size.
  var changed = function () {
    tellScreenInsets();
    requestAnimationFrame(tellScreenInsets);
  };
  var observer = new ResizeObserver(changed);
  observer.observe(screenInsetsProbe, { box: 'border-box' });
  observer.observe(Module['canvas']);
  // The canvas's pixels change with the device's pixel ratio too.
  addEventListener('resize', changed);
  changed();
});
