// Several widgets on one page each get their own, independent player.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`several widgets on one page (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'several', [
      [playlist(fourTracks), 'm_nDefaultVolume=40', 'm_bShowPlaylist=1'],
      [playlist(['c.wav|Title C|Artist C|c.png', 'd.wav|Title D|Artist D|']), 'm_nDefaultVolume=70'],
      [playlist(['long.wav|Long|Slow|'])],
    ]);
    const [first, second, third] = [0, 1, 2].map((index) => view.player(index));

    test('has one player per widget, each with its own identifier and volume', async () => {
      assert.equal(view.ids.length, 3);
      assert.equal(new Set(view.ids).size, 3);
      assert.deepEqual((await Promise.all([first, second, third].map((p) => p.state()))).map((s) => [s.src, s.volume]),
        [['a.wav', 0.4], ['c.wav', 0.7], ['long.wav', 1]]);
    });

    test('controls of one widget leave the others alone', async () => {
      await first.button('Next').click();
      await first.until((x) => x.src === 'b.wav' && !x.paused);
      await first.button('Pause').click();
      await second.button('Repeat').click();
      await third.waitForMetadata();
      await third.button('Next').click();
      const [a, b, c] = await Promise.all([first, second, third].map((p) => p.state()));
      assert.deepEqual([a.src, a.title, a.loop, a.active, a.paused], ['b.wav', 'Title B', false, [1], true]);
      assert.deepEqual([b.src, b.title, b.loop, b.paused, b.active], ['c.wav', 'Title C', true, true, [0]]);
      assert.equal(b.playLabel, 'Play');
      assert.deepEqual([c.src, c.time, c.paused], ['long.wav', 10, true]);
      assert.equal(await first.button('Repeat').getAttribute('aria-pressed'), 'false');
    });

    test('the end of a track advances only its own widget', async () => {
      const before = await first.state();
      await second.button('Repeat').click();
      await second.button('Play').click();
      await second.until((x) => x.src === 'd.wav' && !x.paused, 'the second widget on its next track', 5000);
      const a = await first.state();
      assert.deepEqual([a.src, a.paused, a.active], [before.src, true, before.active]);
      assert.equal((await third.state()).paused, true);
      await second.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });

    test('starting one player pauses the one that plays', async () => {
      await third.button('Play').click();
      await third.until((x) => !x.paused, 'the third widget playing');
      await first.button('Play').click();
      await first.until((x) => !x.paused, 'the first widget playing');
      // Paused, and its pause event has brought the play label back.
      await third.until((x) => x.paused && x.playLabel === 'Play', 'the third widget paused');
      await first.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });

    test('of two players started in quick succession, the second plays', async () => {
      // Both asked to play before either play event has come.
      await view.page.evaluate((ids) => ids.forEach((id) => document.querySelector(`#${id} .plm-play`).click()),
        [view.ids[2], view.ids[0]]);
      await first.until((x) => !x.paused && x.time > 0.2, 'the first widget playing');
      assert.equal((await third.state()).paused, true, 'the third widget paused');
      await first.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });

  // Counts, before the page's own scripts run, how often the script defines Plumora and how
  // many players it makes.
  function countPlayers() {
    let real;
    window.counts = { definitions: 0, players: 0 };
    function Counted(selector) {
      window.counts.players++;
      return Reflect.construct(real, [selector]);
    }
    Object.defineProperty(window, 'Plumora', {
      configurable: true,
      get: () => real && Counted,
      set: (value) => {
        window.counts.definitions++;
        real = value;
      },
    });
  }

  describe(`the header that every widget repeats (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'header', [[playlist(fourTracks)], [playlist(fourTracks)], [playlist(fourTracks)]],
      { initScript: countPlayers });

    test('stands once in the page, and the script run again changes nothing', async () => {
      const count = (selector) => view.count(selector);
      assert.deepEqual([await count('link[href$="plumora.css"]'), await count('script[src$="plumora.min.js"]')], [1, 1]);
      await view.page.waitForFunction(() => window.counts.players === 3);
      await view.page.evaluate(() => new Promise((resolve, reject) => {
        const script = document.createElement('script');
        script.src = document.querySelector('script[src$="plumora.min.js"]').src;
        script.onload = resolve;
        script.onerror = reject;
        document.head.appendChild(script);
      }));
      assert.deepEqual(await view.page.evaluate(() => window.counts), { definitions: 1, players: 3 });
      // One set of handlers per widget: a click plays, the next one pauses.
      const player = view.player(1);
      await player.button('Play').click();
      await player.until((x) => !x.paused, 'playback');
      await player.button('Pause').click();
      await player.until((x) => x.paused, 'the pause');
      assert.deepEqual(view.errors, []);
    });
  });
}
