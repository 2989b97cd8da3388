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

// A hidden page may never be shown again: the game saves as when it loses focus.
document.addEventListener('visibilitychange', function () {
  var name = document.visibilityState === 'hidden' ? '_screwboard_hidden' : '_screwboard_shown';
  if (Module['calledRun'] && Module[name]) Module[name]();
});
