// The game's data folder (/data: save file and preferences) lives in the
// page's IndexedDB. It is read in before the game starts, and copied back
// each time the game has written a file there (engine::PersistentStorage),
// so closing the tab loses nothing the game had written.
var storageBusy = false;
var storageAgain = false;

Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('screwboard-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('[Storage]: could not read the saved data: ' + error);
    removeRunDependency('screwboard-storage');
  });
});

// Copies /data into IndexedDB; asked again while copying, copies once more after.
Module['flushStorage'] = function () {
  if (storageBusy) {
    storageAgain = true;
    return;
  }
  storageBusy = true;
  FS.syncfs(false, function (error) {
    storageBusy = false;
    if (error) console.error('[Storage]: could not keep the saved data: ' + error);
    else Module['storageFlushes'] = (Module['storageFlushes'] || 0) + 1;
    if (storageAgain) {
      storageAgain = false;
      Module['flushStorage']();
    }
  });
};

// True when every write the game made is in IndexedDB.
Module['storageSettled'] = function () {
  return !storageBusy && !storageAgain;
};

// A hidden page may never be shown again (a phone drops pages in the
// background without a word), and a page being left (closed, reloaded, put
// in the back-forward cache) fires pagehide, sometimes without a
// visibility change first: the game saves as when it loses focus, and
// holds its countdown and music until it is shown again.
var pageHidden = false;
function pageVisibility(hidden) {
  if (hidden === pageHidden) return;
  pageHidden = hidden;
  var name = hidden ? '_screwboard_hidden' : '_screwboard_shown';
  if (Module['calledRun'] && Module[name]) Module[name]();
}
document.addEventListener('visibilitychange', function () {
  pageVisibility(document.visibilityState === 'hidden');
});
addEventListener('pagehide', function () {
  pageVisibility(true);
});
// Back from the back-forward cache.
addEventListener('pageshow', function () {
  pageVisibility(document.visibilityState === 'hidden');
});

// Browsers may clear a site's storage when the device runs short of space,
// unless the site's storage is kept ("persistent"). The browser decides,
// by its own rules (an installed app is usually kept): "kept", "refused",
// or "unavailable" where it cannot be asked. Refused, the save stays in the
// page's storage as before and is only at risk when space runs short.
Module['storagePersistence'] = 'asking';
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persisted().then(function (kept) {
    return kept || navigator.storage.persist();
  }).then(function (kept) {
    Module['storagePersistence'] = kept ? 'kept' : 'refused';
    console.info(kept ? '[Storage]: the browser keeps the saved data'
      : '[Storage]: the browser may clear the saved data when the device runs short of space');
  }, function (error) {
    Module['storagePersistence'] = 'unavailable';
    console.error('[Storage]: could not ask the browser to keep the saved data: ' + error);
  });
} else {
  Module['storagePersistence'] = 'unavailable';
}
