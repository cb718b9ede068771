// fsync in the page: the files are written to memory, and what makes them durable is
// the copy of the profile folder into IndexedDB. So a sync of a file or folder there
// queues that copy. It runs once the write in progress has finished (the game's writes
// are synchronous, the copy starts from the browser's next task): the temporary file
// is renamed by then, and IndexedDB stores the folder's new state in one transaction,
// so a tab closed on the way keeps the state before it.
mergeInto(LibraryManager.library, {
  $WaveguardProfile: {
    copying: false,
    again: false,
    failed: false,
    timer: null,
    schedule: function () {
      // While a failed copy waits to be tried again, that try takes the new writes too.
      if (WaveguardProfile.timer !== null || WaveguardProfile.failed) return;
      WaveguardProfile.timer = setTimeout(function () {
        WaveguardProfile.timer = null;
        WaveguardProfile.copy();
      }, 0);
    },
    copy: function () {
      // One copy at a time; writes during it are taken by the next.
      if (WaveguardProfile.copying) {
        WaveguardProfile.again = true;
        return;
      }
      WaveguardProfile.copying = true;
      FS.syncfs(false, function (error) {
        WaveguardProfile.copying = false;
        if (error) {
          // Tried again a moment later (a full disk may have room by then); until
          // it works the previous copy stands.
          err('the profile cannot be stored: ' + error);
          WaveguardProfile.failed = true;
          setTimeout(function () {
            WaveguardProfile.failed = false;
            WaveguardProfile.schedule();
          }, 1000);
        } else if (WaveguardProfile.again) {
          WaveguardProfile.again = false;
          WaveguardProfile.schedule();
        }
      });
    },
  },
  // True once every durable write so far is in IndexedDB (the browser test waits on it).
  $WaveguardProfile__postset: "Module['profileStored'] = function () {" +
    " var p = WaveguardProfile; return !p.copying && !p.again && !p.failed && p.timer === null; };",

  fd_sync__deps: ['$WaveguardProfile', '$FS'],
  fd_sync__sig: 'ii',
  fd_sync: function (fd) {
    var stream = FS.getStream(fd);
    if (!stream) return {{{ cDefine('EBADF') }}};
    if (stream.node.mount.type === IDBFS) WaveguardProfile.schedule();
    return 0;
  },
});
