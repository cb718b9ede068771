// The profile folder of the page lives in the browser's IndexedDB. It is read in before
// the game starts; library_profile.js writes it back after every durable write.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('profile');
  FS.syncfs(true, function (error) {
    // Without storage (a private window may refuse it) the game still runs; only
    // nothing outlives the page.
    if (error) err('the stored profile cannot be read: ' + error);
    removeRunDependency('profile');
  });
});
