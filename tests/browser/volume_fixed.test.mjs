// A system that keeps the volume to itself (a page's writes to it are ignored): the slider
// goes, a mute switch takes its place.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

// The volume as such systems give it: always full, whatever the page sets.
function FixVolume() {
  Object.defineProperty(HTMLMediaElement.prototype, 'volume', { get: () => 1, set: () => {}, configurable: true });
}

for (const browserKind of browserKinds) {
  describe(`fixed volume (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'fixed', [[playlist(fourTracks), 'm_strLabelVolume=Loudness']],
      { initScript: FixVolume });
    const player = view.player();
    const mute = () => player.part('plm-mute');

    test('hides the slider and offers mute in its row', async () => {
      assert.equal(await player.part('plm-volume').isVisible(), false);
      assert.equal(await mute().isVisible(), true);
      const row = await view.page.evaluate((id) => {
        const button = document.querySelector(`#${id} .plm-mute`);
        return { text: button.textContent, pressed: button.getAttribute('aria-pressed'), row: button.parentNode.className };
      }, player.id);
      assert.deepEqual(row, { text: 'Mute', pressed: 'false', row: 'plm-volume-row' });
    });

    test('mutes and unmutes, by click and by M', async () => {
      const muted = () => view.page.evaluate(() => [document.querySelector('audio').muted,
        document.querySelector('.plm-mute').getAttribute('aria-pressed')]);
      await mute().click();
      await view.page.waitForFunction(() => document.querySelector('.plm-mute').getAttribute('aria-pressed') === 'true');
      assert.deepEqual(await muted(), [true, 'true']);
      await mute().press('m');
      await view.page.waitForFunction(() => document.querySelector('.plm-mute').getAttribute('aria-pressed') === 'false');
      assert.deepEqual(await muted(), [false, 'false']);
      assert.deepEqual(view.errors, []);
    });
  });

  describe(`settable volume (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'settable', [[playlist(fourTracks)]]);
    test('keeps the slider and adds no mute switch', async () => {
      assert.equal(await view.player().part('plm-volume').isVisible(), true);
      assert.equal(await view.count('.plm-mute'), 0);
    });
  });
}
