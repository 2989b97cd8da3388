// The installed game: the service worker (service-worker.js, written for
// each build) keeps every file of the build for playing offline. Browsers
// run service workers only on HTTPS pages and on the loopback address; on
// a plain HTTP page of another address the game plays online only.
Module['offline'] = 'unavailable';
if ('serviceWorker' in navigator) {
  Module['offline'] = 'registering';
  // Once the game runs, with every file of the page loaded, so that the
  // worker's copy does not slow the first start. The worker's own file
  // always comes from the server, so a new build is seen at the next start.
  Module['postRun'] = Module['postRun'] || [];
  Module['postRun'].push(function () {
    navigator.serviceWorker.register('service-worker.js', { updateViaCache: 'none' }).then(function () {
      Module['offline'] = 'registered';
    }, function (error) {
      Module['offline'] = 'failed';
      console.error('[Offline]: the game cannot be kept for playing offline: ' + error);
    });
  });
} else {
  console.info('[Offline]: this page is not secure (HTTPS or the loopback address): the game plays online only');
}
