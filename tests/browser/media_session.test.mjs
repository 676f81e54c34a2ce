// The system media controls: metadata, position state and the action handlers of the player
// that is playing.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

// Records what the page hands to the media session, so the test can call the handlers as
// the system's controls would.
function RecordSession() {
  const session = navigator.mediaSession;
  window.sessionLog = { handlers: {}, registrations: 0, positions: [] };
  const setActionHandler = session.setActionHandler.bind(session);
  session.setActionHandler = (action, handler) => {
    window.sessionLog.handlers[action] = handler;
    window.sessionLog.registrations++;
    setActionHandler(action, handler);
  };
  const setPositionState = session.setPositionState.bind(session);
  session.setPositionState = (state) => {
    window.sessionLog.positions.push(state);
    setPositionState(state);
  };
}

function ReadSession() {
  const metadata = navigator.mediaSession.metadata;
  const log = window.sessionLog;
  return {
    title: metadata && metadata.title,
    artist: metadata && metadata.artist,
    artwork: metadata ? metadata.artwork.map((art) => new URL(art.src).pathname) : null,
    actions: Object.keys(log.handlers).sort(),
    registrations: log.registrations,
    lastPosition: log.positions[log.positions.length - 1] || null,
  };
}

for (const browserKind of browserKinds) {
  describe(`media session (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'session', [
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
      [playlist(['long.wav|Long|Slow|b.png', 'c.wav|Title C|Artist C|']), 'm_bShowTitle=0', 'm_bShowArtist=0'],
    ], { initScript: RecordSession });
    const [music, quiet] = [view.player(0), view.player(1)];
    const session = () => view.page.evaluate(ReadSession);
    const call = (action, details) => view.page.evaluate(([name, arg]) => window.sessionLog.handlers[name](arg),
      [action, details || { action }]);

    test('is left alone until a player starts', async () => {
      assert.deepEqual(await session(), { title: null, artist: null, artwork: null, actions: [], registrations: 0,
        lastPosition: null });
    });

    test('the playing track gives the metadata and the position', async () => {
      await music.button('Play').click();
      await music.until((x) => !x.paused);
      // The position follows the audio element's timeupdate events.
      await view.page.waitForFunction(() => window.sessionLog.positions.some((p) => p.position > 0));
      const s = await session();
      assert.deepEqual([s.title, s.artist, s.artwork], ['Title A', 'Artist A', ['/session/a.png']]);
      assert.deepEqual(s.actions, ['nexttrack', 'pause', 'play', 'previoustrack', 'seekto']);
      assert.ok(Math.abs(s.lastPosition.duration - 1) < 0.05, `duration ${s.lastPosition.duration}`);
      assert.ok(s.lastPosition.position > 0 && s.lastPosition.position <= s.lastPosition.duration);
    });

    test('the handlers act like the buttons and are registered again on each start', async () => {
      const before = (await session()).registrations;
      await call('nexttrack');
      await music.until((x) => x.src === 'b.wav' && !x.paused);
      let s = await session();
      assert.deepEqual([s.title, s.artist, s.artwork], ['Title B', 'Artist B', ['/session/b.png']]);
      assert.equal(s.registrations, before + 5);
      await call('nexttrack');
      await music.until((x) => x.src === 'c.wav' && !x.paused);
      s = await session();
      assert.deepEqual([s.title, s.artwork], ['Title C', []]);
      await call('previoustrack');
      await music.until((x) => x.src === 'b.wav' && !x.paused);
      await call('pause');
      let p = await music.until((x) => x.paused);
      assert.equal(p.playLabel, 'Play');
      // Seeking waits for the duration, as the slider does.
      await music.waitForMetadata();
      await call('seekto', { action: 'seekto', seekTime: 0.5 });
      p = await music.until((x) => Math.abs(x.time - 0.5) < 0.01, 'position 0.5');
      await call('seekto', { action: 'seekto', seekTime: 99 });
      p = await music.until((x) => x.time === x.duration, 'the end');
      await call('seekto', { action: 'seekto', seekTime: 0 });
      await call('play');
      p = await music.until((x) => !x.paused, 'playback');
      assert.equal(p.playLabel, 'Pause');
      await music.button('Pause').click();
    });

    test('the player that starts last pauses the other and takes the controls over', async () => {
      // Looping, the first player would go on playing by itself.
      await music.button('Repeat').click();
      await music.button('Play').click();
      await music.until((x) => !x.paused);
      await quiet.button('Play').click();
      await quiet.until((x) => !x.paused && x.time > 0.3);
      assert.equal((await music.state()).paused, true, 'the first player paused');
      await view.page.evaluate(() => { window.sessionLog.positions = []; });
      await quiet.until((x) => x.time > 0.8);
      const s = await session();
      // The heading is hidden, so the texts come from the playlist item.
      assert.deepEqual([s.title, s.artist, s.artwork], ['Long', 'Slow', ['/session/b.png']]);
      // A busy machine may deliver the first position later than the playing time says: wait for it.
      let durations = [];
      for (const end = Date.now() + 10000; durations.length === 0 && Date.now() < end;) {
        durations = await view.page.evaluate(() => window.sessionLog.positions.map((p) => Math.round(p.duration)));
        if (durations.length === 0) await new Promise((resolve) => setTimeout(resolve, 40));
      }
      assert.ok(durations.length > 0, 'no position was set while the second player played');
      assert.deepEqual([...new Set(durations)], [30]);
      // Paused, the first player stays put; the handlers now belong to the second.
      const before = await music.state();
      await call('nexttrack');
      await quiet.until((x) => x.src === 'c.wav');
      const after = await music.state();
      assert.deepEqual([after.src, after.active, after.paused], [before.src, before.active, true]);
      await quiet.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });
}
