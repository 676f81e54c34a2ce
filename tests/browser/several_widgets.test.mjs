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
  });
}
