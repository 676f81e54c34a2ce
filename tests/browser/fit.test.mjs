// The widget fits the width the host gives it: every control inside the card, buttons that
// shrink but stay round, a playlist that gives the title the room first, and a phone that
// shows the page at 1 : 1.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';
import { presetSettings } from './support/presets.mjs';

const kLongTitle = 'A title long enough to need the whole row';
const kLongArtist = 'An artist with a long name as well';
const kLongWord = 'Supercalifragilisticexpialidocious';

// Inside the page: places every widget's wrapper at `width` and reads what the test checks.
function measure(width) {
  const box = (element) => element.getBoundingClientRect();
  return Array.from(document.querySelectorAll('.plumora')).map((root) => {
    document.getElementById(`qx_${root.id}`).style.width = `${width}px`;
    const card = box(root.querySelector('.plm-player'));
    const parts = root.querySelectorAll('.plm-cover, .plm-heading > *, button:not(.plm-playlist-item), ' +
      '[role="slider"], .plm-duration-row, .plm-volume-row, .plm-playlist, .plm-edge');
    const outside = Array.from(parts).filter((part) => {
      const b = box(part);
      return b.left < card.left - 0.5 || b.right > card.right + 0.5 || b.top < card.top - 0.5 || b.bottom > card.bottom + 0.5;
    }).map((part) => part.className);
    const buttons = Array.from(root.querySelectorAll('.plm-controls > button')).map((button) => {
      const b = box(button);
      return { name: button.getAttribute('aria-label'), width: Math.round(b.width * 10) / 10, height: Math.round(b.height * 10) / 10 };
    });
    return { outside, buttons, scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth };
  });
}

for (const browserKind of browserKinds) {
  describe(`the widget fits its width (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'fit', [
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
      [playlist(fourTracks), 'm_bShowPlaylist=1', ...presetSettings('Midnight')],
      [playlist(fourTracks), 'm_bShowPlaylist=1', ...presetSettings('Light')],
      // Words longer than the heading is wide.
      [playlist([`a.wav|${kLongWord}|${kLongWord}Artist|a.png`, ...fourTracks.slice(1)]), 'm_bShowPlaylist=1'],
    ], { viewport: { width: 600, height: 800 } });

    for (const width of [320, 400, 480]) {
      test(`at ${width} pixels every part lies inside the card, buttons round and at least 24 pixels`, async () => {
        for (const [index, widget] of (await view.page.evaluate(measure, width)).entries()) {
          assert.deepEqual(widget.outside, [], `widget ${index + 1} at ${width}`);
          assert.equal(widget.scrolls, false, `widget ${index + 1} at ${width}: the page scrolls sideways`);
          for (const button of widget.buttons) {
            assert.ok(Math.abs(button.width - button.height) <= 0.5, `${button.name} at ${width} is round: ${button.width} x ${button.height}`);
            assert.ok(button.width >= (/Repeat|Randomize/.test(button.name) ? 20 : 24), `${button.name} at ${width}: ${button.width}`);
          }
        }
      });
    }

    test('where the row has room, the buttons keep their full sizes', async () => {
      const [widget] = await view.page.evaluate(measure, 560);
      assert.deepEqual(widget.buttons.map((button) => button.width), [40, 64, 80, 64, 40]);
    });

    test('the narrower the card, the smaller the buttons, never the other way round', async () => {
      const play = [];
      for (const width of [320, 360, 400, 440, 480]) play.push((await view.page.evaluate(measure, width))[0].buttons[2].width);
      assert.deepEqual([...play].sort((a, b) => a - b), play);
      assert.ok(play[0] < play[4], `${play}`);
    });
  });

  describe(`a playlist at the narrowest width (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'fit-list', [[playlist([`a.wav|${kLongTitle}|${kLongArtist}|`,
      'b.wav|Short|B|', `c.wav|Title C|${kLongArtist}|`, 'd.wav|Title D|D|']), 'm_bShowPlaylist=1']]);

    test('gives the title the room first and cuts the artist before it', async () => {
      const rows = await view.page.evaluate(() => Array.from(document.querySelectorAll('.plm-playlist-item')).map((item) => {
        const cut = (element) => element.scrollWidth > element.clientWidth + 1;
        const [title, artist] = item.children;
        return [cut(title), cut(artist)];
      }));
      // The long title takes the row; a short title stays whole beside a long artist.
      assert.deepEqual(rows, [[true, true], [false, false], [false, true], [false, false]]);
    });

    test('shows whole rows only, so none is cut by the rounded corners', async () => {
      const rows = await view.page.evaluate(() => {
        const list = document.querySelector('.plm-playlist');
        const inner = list.getBoundingClientRect();
        return Array.from(list.children).map((item) => {
          const b = item.getBoundingClientRect();
          if (b.bottom <= inner.top || b.top >= inner.bottom) return 'hidden';
          return b.top >= inner.top && b.bottom <= inner.bottom ? 'whole' : 'cut';
        });
      });
      assert.deepEqual(rows, ['whole', 'whole', 'whole', 'hidden']);
    });
  });

  describe(`a phone (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'phone', 'demo', { viewport: { width: 375, height: 740 } });

    test('shows the demo at 1 : 1, narrowed to the screen, without sideways scrolling', async () => {
      const seen = await view.page.evaluate(() => ({
        wrapper: document.querySelector('[id^="qx_"]').getBoundingClientRect().width,
        page: document.documentElement.clientWidth,
        scrolls: document.documentElement.scrollWidth > document.documentElement.clientWidth,
        zoom: window.visualViewport.scale,
      }));
      // The body keeps its margin of 8 pixels on either side; a scroll bar may take its part.
      assert.deepEqual(seen, { wrapper: seen.page - 16, page: seen.page, scrolls: false, zoom: 1 });
      assert.ok(seen.page >= 375 - 20, `page width ${seen.page}`);
    });
  });
}
