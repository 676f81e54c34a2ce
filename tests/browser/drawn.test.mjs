// What the visitor sees, read from the screen's pixels where computed styles cannot tell:
// form control parts, cut texts.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';
import { near, rgb, screenshot } from './support/pixels.mjs';

const kActive = '#E05060';

for (const browserKind of browserKinds) {
  describe(`drawn (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'drawn', [[playlist(fourTracks)], [playlist(fourTracks),
      `m_clrProgressActive=${kActive}`]]);

    test('the volume thumb takes the progress colour', async () => {
      for (const [index, colour] of [[0, '#5C87FE'], [1, kActive]]) {
        const volume = view.player(index).part('plm-volume');
        await volume.fill('50');
        // At the middle value the thumb's centre is the input's centre.
        const box = await volume.boundingBox();
        const shot = await screenshot(view.page, { x: box.x + box.width / 2 - 1, y: box.y + box.height / 2 - 1,
          width: 3, height: 3 });
        for (const [x, y] of [[0, 0], [1, 1], [2, 2]]) {
          assert.ok(near(shot.at(x, y), rgb(colour)), `widget ${index + 1}: ${shot.at(x, y)} is not ${colour}`);
        }
      }
    });
  });
}
