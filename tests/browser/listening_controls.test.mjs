// The controls a site builder may turn on for spoken word: the speed pill, the skip buttons (and
// the system's skips), download links, and the track lengths of the list and its total.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, playlist, publishedPage } from './support/fixture.mjs';

// Records the system media controls' handlers, so the test can call them as the system would.
function RecordSession() {
  const session = navigator.mediaSession;
  window.sessionHandlers = {};
  const setActionHandler = session.setActionHandler.bind(session);
  session.setActionHandler = (action, handler) => {
    window.sessionHandlers[action] = handler;
    setActionHandler(action, handler);
  };
}

// The length of d.wav is stored (as the importer writes it), a.wav's only known by the browser.
const tracks = ['long.wav|Long|Slow||30', 'a.wav|Title A|Artist A|a.png', 'd.wav|Title D|Artist D|c.png|1'];

for (const browserKind of browserKinds) {
  describe(`listening controls (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'listening', [
      [playlist(tracks), 'm_bShowPlaylist=1', 'm_bShowSpeed=1', 'm_bShowSkip=1', 'm_nSkipBack=5', 'm_bShowDownload=1',
        'm_bShowLengths=1', 'm_strLabelSpeed=Tempo'],
      [playlist(['a.wav|Title A|Artist A|', 'b.wav|Title B|Artist B|'])],
    ], { initScript: RecordSession });
    const player = view.player();
    const time = () => view.page.evaluate(() => document.querySelector('audio').currentTime);

    test('the speed pill steps through its choices for every track and is remembered', async () => {
      const speed = () => view.page.evaluate((id) => {
        const button = document.querySelector(`#${id} .plm-speed`);
        return [button.textContent, button.getAttribute('aria-label'), document.querySelector(`#${id} audio`).playbackRate];
      }, player.id);
      assert.deepEqual(await speed(), ['1\u00d7', 'Tempo 1\u00d7', 1]);
      const seen = [];
      for (let i = 0; i < 6; i++) {
        await player.part('plm-speed').click();
        seen.push((await speed())[0]);
      }
      assert.deepEqual(seen, ['1.25\u00d7', '1.5\u00d7', '1.75\u00d7', '2\u00d7', '0.75\u00d7', '1\u00d7']);
      await player.part('plm-speed').click();
      await player.item(1).click();
      await player.until((s) => s.src === 'a.wav', 'the next track');
      assert.deepEqual(await speed(), ['1.25\u00d7', 'Tempo 1.25\u00d7', 1.25]);
      const stored = JSON.parse(await view.page.evaluate(() => localStorage.getItem('plumora')));
      assert.equal(stored.r, 1.25);
    });

    test('the skip buttons move by their seconds, and so do the system\'s skips', async () => {
      await player.item(0).click();
      await player.waitForMetadata();
      await player.button('Pause').click();
      await player.seek(10);
      await player.button('Forward 30 seconds').click();
      assert.equal(await time(), 30, 'not beyond the end');
      await player.button('Back 5 seconds').click();
      assert.equal(await time(), 25);
      await player.button('Play').click();
      await player.until((s) => !s.paused, 'playback');
      await player.button('Pause').click();
      const before = await time();
      await view.page.evaluate(() => window.sessionHandlers.seekbackward({ action: 'seekbackward' }));
      assert.ok(Math.abs(before - 5 - (await time())) < 0.01);
      await view.page.evaluate(() => window.sessionHandlers.seekforward({ action: 'seekforward', seekOffset: 2 }));
      assert.ok(Math.abs(before - 3 - (await time())) < 0.01);
    });

    test('a player without skip buttons takes the system\'s skips back', async () => {
      const other = view.player(1);
      await other.button('Play').click();
      await other.until((s) => !s.paused, 'playback of the second player');
      // The handlers change with the play event, a moment after the state says it plays.
      await view.page.waitForFunction(() => window.sessionHandlers.seekbackward === null);
      assert.deepEqual(await view.page.evaluate(() => [window.sessionHandlers.seekbackward, window.sessionHandlers.seekforward]),
        [null, null]);
      await other.button('Pause').click();
    });

    test('each item has a download link to its file', async () => {
      const links = await view.page.evaluate((id) => Array.from(document.querySelectorAll(`#${id} .plm-download`),
        (link) => [link.getAttribute('href'), link.hasAttribute('download'), link.getAttribute('aria-label')]), player.id);
      assert.deepEqual(links, [['long.wav', true, 'Download Long'], ['a.wav', true, 'Download Title A'],
        ['d.wav', true, 'Download Title D']]);
    });

    test('the list shows the stored lengths and its total, and a length once the browser knows it', async () => {
      const lengths = () => view.page.evaluate((id) => [
        ...Array.from(document.querySelectorAll(`#${id} .plm-track-length`), (span) => span.textContent),
        document.querySelector(`#${id} .plm-playlist-heading`).textContent,
      ], player.id);
      assert.deepEqual((await lengths()).slice(0, 3), ['0:30', await lengths().then((l) => l[1]), '0:01']);
      await player.item(1).click();
      await player.until((x) => x.src === 'a.wav' && Number.isFinite(x.duration), 'the metadata of a.wav');
      await player.button('Pause').click();
      await view.page.waitForFunction((id) => document.querySelectorAll(`#${id} .plm-track-length`)[1].textContent, {},
        player.id);
      assert.deepEqual(await lengths(), ['0:30', '0:01', '0:01', '3 tracks0:32']);
    });
  });

  describe(`a length for a duration the browser does not know (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'stand-in', [[playlist(['long.wav|Long|Slow||30', 'a.wav|A|B||1']),
      'm_bShowPlaylist=1', 'm_bShowLengths=1']], {
      initScript: () => Object.defineProperty(HTMLMediaElement.prototype, 'duration', { get: () => Infinity }),
    });
    test('stands in for the duration in the times and the bar', async () => {
      const player = view.player();
      await player.button('Play').click();
      // The bar follows the time updates, a quarter of a second or so behind.
      const s = await player.until((x) => parseFloat(x.barWidth) > 1, 'the bar moving');
      assert.equal(s.durationText, '00:30');
      assert.ok(Math.abs(parseFloat(s.barWidth) - (s.time / 30) * 100) < 2, `bar ${s.barWidth} at ${s.time}`);
      await player.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });
}
