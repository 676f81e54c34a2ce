// The visitor's contrast settings: forced colours (high contrast themes) keep every control,
// both parts of the progress track and the current item visible; more contrast raises the
// texts to 4.5 : 1. Chromium emulates both; Firefox offers no emulation, so it skips them.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { measureContrast, textParts } from './support/contrast.mjs';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';
import { presetSettings } from './support/presets.mjs';

const kForcedParts = [
  { name: 'play icon', selector: '.plm-play svg path', property: 'fill', on: '.plm-play' },
  { name: 'previous icon', selector: '.plm-previous svg path', property: 'fill', on: '.plm-previous' },
  { name: 'previous edge', selector: '.plm-previous', property: 'border-top-color', on: '.plm-player' },
  { name: 'play edge', selector: '.plm-play', property: 'border-top-color', on: '.plm-player' },
  { name: 'repeat icon', selector: '.plm-repeat svg path', property: 'fill', on: '.plm-player' },
  { name: 'progress track', selector: '.plm-audio-control', property: 'border-top-color', on: '.plm-player' },
  { name: 'played part', selector: '.plm-audio-progress', property: 'background-color', on: '.plm-player' },
  { name: 'current item', selector: '.plm-playlist-item.active', property: 'background-color', on: '.plm-playlist' },
  { name: 'current item text', selector: '.plm-playlist-item.active' },
  { name: 'other item text', selector: '.plm-playlist-item:not(.active)' },
];

const kTexts = [
  ...textParts,
  { name: 'other item artist', selector: '.plm-playlist-item:not(.active) .plm-track-artist' },
].map((part) => ({ ...part, property: '-webkit-text-fill-color' }));

// Drawn text keeps the opacity of its element: the artist of an item is lighter by its own.
function readOpacity(selector) {
  return Number(getComputedStyle(document.querySelector(selector)).opacity);
}

for (const browserKind of browserKinds) {
  describe(`forced colours and more contrast (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'contrast', [
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
      [playlist(fourTracks), 'm_bShowPlaylist=1', ...presetSettings('Midnight')],
    ]);

    test('with forced colours every control, both parts of the track and the current item stand out', async (t) => {
      // Half played, so that the played part has a length.
      await view.page.evaluate(() => document.querySelectorAll('.plm-audio-progress').forEach((bar) => {
        bar.style.width = '50%';
      }));
      if (!(await view.emulateMedia([{ name: 'forced-colors', value: 'active' }]))) return t.skip('no emulation');
      for (const id of view.ids) {
        for (const part of await view.page.evaluate(measureContrast, [id, kForcedParts])) {
          assert.ok(part.ratio >= 3, `${id} ${part.name}: ${part.fore} on ${part.back} = ${part.ratio}:1`);
        }
      }
      await view.emulateMedia([{ name: 'forced-colors', value: 'none' }]);
    });

    test('asking for more contrast raises every text to 4.5 : 1, on light and dark colours', async (t) => {
      if (!(await view.emulateMedia([{ name: 'prefers-contrast', value: 'more' }]))) return t.skip('no emulation');
      assert.equal(await view.page.evaluate(readOpacity, '.plm-track-artist'), 1);
      for (const id of view.ids) {
        for (const part of await view.page.evaluate(measureContrast, [id, kTexts])) {
          assert.ok(part.ratio >= 4.5, `${id} ${part.name}: ${part.fore} on ${part.back} = ${part.ratio}:1`);
        }
      }
      await view.emulateMedia([{ name: 'prefers-contrast', value: 'no-preference' }]);
      // Otherwise the stored colours are drawn as they are.
      const [title] = await view.page.evaluate(measureContrast, [view.ids[0], kTexts]);
      assert.deepEqual([title.fore, title.back], ['5c87fe', 'e5f3fe']);
    });
  });
}
