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

// Inside the page: the boxes of the cut titles and artists that lie in the list's view and
// have room for at least an ellipsis.
function cutTexts() {
  const list = document.querySelector('.plm-playlist').getBoundingClientRect();
  return Array.from(document.querySelectorAll('.plm-track-title, .plm-track-artist')).filter((text) => {
    const box = text.getBoundingClientRect();
    return text.scrollWidth > text.clientWidth && box.width >= 12 && box.top >= list.top && box.bottom <= list.bottom;
  }).map((text) => {
    const { x, y, width, height } = text.getBoundingClientRect();
    return { text: text.textContent, x, y, width, height };
  });
}

const kLong = 'An artist with a long name as well';

for (const browserKind of browserKinds) {
  describe(`cut texts (${browserKind})`, { timeout: 60000 }, () => {
    // The demo on a phone cuts its artists to a letter or two beside the titles.
    const view = publishedPage(browserKind, 'cut', [[playlist(['a.wav|Raised Horizon|Plm Form|',
      `b.wav|Title B|${kLong}|`, `c.wav|A title long enough to need the whole row|${kLong}|`, 'd.wav|D|D|']),
    'm_bShowPlaylist=1']], { viewport: { width: 375, height: 900 } });

    test('end in an ellipsis, not in clipped letters', async () => {
      for (const width of [359, 330, 300]) {
        await view.page.evaluate((w) => { document.querySelector('[id^="qx_"]').style.width = `${w}px`; }, width);
        const texts = await view.page.evaluate(cutTexts);
        assert.ok(texts.length >= 2, `${width}: ${JSON.stringify(texts)}`);
        const list = await view.element('.plm-playlist').boundingBox();
        const drawn = await screenshot(view.page, list);
        // The same texts merely clipped: an ellipsis must change what is drawn.
        const clip = await view.page.addStyleTag({ content: '.plumora .plm-playlist span { text-overflow: clip !important }' });
        const clipped = await screenshot(view.page, list);
        await clip.evaluate((style) => style.remove());
        for (const text of texts) {
          assert.ok(!drawn.area(text).equals(clipped.area(text)), `${width}: "${text.text}" in ${Math.round(text.width)} px`);
        }
      }
    });
  });
}

for (const browserKind of browserKinds) {
  describe(`a long playlist's corners (${browserKind})`, { timeout: 60000 }, () => {
    const thirty = Array.from({ length: 30 }, (_, i) => `a.wav|Title ${i + 1}|Artist ${i + 1}|`);
    const view = publishedPage(browserKind, 'corners', [[playlist(thirty), 'm_bShowPlaylist=1']],
      { viewport: { width: 600, height: 900 } });

    test('show only the list and the panel behind it at every scroll position', async () => {
      const list = view.element('.plm-playlist');
      const box = await list.boundingBox();
      const radius = parseFloat(await list.evaluate((element) => getComputedStyle(element).borderTopRightRadius));
      // The strip along the right edge, where a scroll bar would be drawn, holds no items.
      const strip = 8;
      for (const where of ['top', 'middle', 'end']) {
        await list.evaluate((element, at) => {
          element.scrollTop = { top: 0, middle: element.scrollHeight / 2, end: element.scrollHeight }[at];
        }, where);
        await new Promise((resolve) => setTimeout(resolve, 200));
        const shot = await screenshot(view.page, box);
        const [inside, outside] = [shot.at(Math.round(shot.width / 2), 1), shot.at(0, 0)];
        for (let y = 0; y < shot.height; y++) {
          if (y >= radius && y < shot.height - radius) continue;
          for (let x = shot.width - strip; x < shot.width; x++) {
            // The corner's curve blends the two surfaces; anything else lies on them.
            const pixel = shot.at(x, y);
            const between = pixel.every((value, i) => value >= Math.min(inside[i], outside[i]) - 3 &&
              value <= Math.max(inside[i], outside[i]) + 3);
            assert.ok(between, `${where}: ${pixel} at ${x}, ${y} is neither ${inside} nor ${outside}`);
          }
        }
      }
    });
  });
}
