// A widget with one track has no playlist: previous and next skip 10 seconds instead.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { browserKinds, playlist, publishedPage } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`one track (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'single', [[playlist(['long.wav|Long|Slow|a.png']), 'm_bShowPlaylist=1']]);
    const player = view.player();
    before(() => player.waitForMetadata());

    test('has no playlist items', async () => {
      assert.equal(await view.count(`#${player.id} .plm-playlist-item`), 0);
    });

    const kSkips = [
      // button, position before, position after
      ['Next', 12, 22],
      ['Next', 25, 30],
      ['Previous', 15, 5],
      ['Previous', 4, 0],
    ];
    test('previous and next move by 10 seconds within the track', async () => {
      for (const [name, from, to] of kSkips) {
        await player.seek(from);
        await player.button(name).click();
        const s = await player.until((x) => Math.abs(x.time - to) < 0.01, `${name} from ${from} to ${to}`);
        assert.equal(s.src, 'long.wav');
        assert.equal(s.paused, true, 'a skip does not start playback');
      }
    });

    test('randomize and repeat only switch their buttons', async () => {
      await player.seek(8);
      for (const name of ['Randomize', 'Repeat']) {
        const button = player.button(name);
        await button.click();
        assert.equal(await button.getAttribute('aria-pressed'), 'true');
        assert.match(await button.getAttribute('class'), /\bactive\b/);
        await button.click();
        assert.equal(await button.getAttribute('aria-pressed'), 'false');
        assert.doesNotMatch(await button.getAttribute('class'), /\bactive\b/);
      }
      const s = await player.state();
      assert.equal(s.time, 8);
      assert.equal(s.src, 'long.wav');
      assert.equal(s.paused, true);
      assert.equal(s.title, 'Long');
      assert.equal(s.coverSrc, 'a.png');
    });

    test('raises no error', () => {
      assert.deepEqual(view.errors, []);
    });
  });
}
