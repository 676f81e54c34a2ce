// The main job's page: the demo player plays its own tracks, and next moves through the playlist.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { browserKinds, publishedPage } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`demo page (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'demo', 'demo');
    const player = view.player();
    before(() => player.waitForMetadata());

    test('shows five tracks and plays the first', async () => {
      assert.equal(await view.count(`#${player.id} .plm-playlist-item`), 5);
      await player.button('Play').click();
      const s = await player.until((x) => !x.paused && x.time > 0, 'playback');
      assert.equal(s.durationText, '00:04');
    });

    test('next plays the second track with its cover', async () => {
      await player.button('Next').click();
      const s = await player.until((x) => x.active[0] === 1 && !x.paused && x.time > 0, 'the second track');
      assert.equal(s.title, 'Raised Horizon');
      assert.match(await player.part('plm-cover img').getAttribute('src'), /demo-cover-2\.png$/);
      assert.deepEqual(view.errors, []);
    });
  });
}
