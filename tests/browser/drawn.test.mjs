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

// Inside the page: the boxes of the cut titles and artists that lie in the list's view.
function cutTexts() {
  const list = document.querySelector('.plm-playlist').getBoundingClientRect();
  return Array.from(document.querySelectorAll('.plm-track-title, .plm-track-artist')).filter((text) => {
    const box = text.getBoundingClientRect();
    return text.scrollWidth > text.clientWidth && box.width > 0 && box.top >= list.top && box.bottom <= list.bottom;
  }).map((text) => {
    const { x, y, width, height } = text.getBoundingClientRect();
    return { text: text.textContent, x, y, width, height };
  });
}

const kLong = 'An artist with a long name as well';

for (const browserKind of browserKinds) {
  describe(`cut texts (${browserKind})`, { timeout: 60000 }, () => {
    // The demo's rows on a phone and at the narrowest width: artists cut to a letter or two
    // beside the titles, or to less than the ellipsis.
    const view = publishedPage(browserKind, 'cut', [[playlist(['a.wav|Raised Horizon|Plm Form|',
      'b.wav|Inset Dreams|Tactile Tones|', `c.wav|Title C|${kLong}|`, `d.wav|A title long enough to need the whole row|${kLong}|`]),
    'm_bShowPlaylist=1']], { viewport: { width: 375, height: 900 } });

    // The list as drawn, and with `css` added.
    async function drawnWith(css) {
      const list = await view.element('.plm-playlist').boundingBox();
      const style = css && await view.page.addStyleTag({ content: css });
      const shot = await screenshot(view.page, list);
      await style?.evaluate((element) => element.remove());
      return shot;
    }

    test('end in an ellipsis, not in clipped letters, or show nothing where even the ellipsis does not fit', async () => {
      let narrow = 0;
      for (const width of [359, 330, 320, 300, 290]) {
        await view.page.evaluate((w) => { document.querySelector('[id^="qx_"]').style.width = `${w}px`; }, width);
        const texts = await view.page.evaluate(cutTexts);
        assert.ok(texts.length >= 2, `${width}: ${JSON.stringify(texts)}`);
        const drawn = await drawnWith();
        // The same texts merely clipped: an ellipsis changes what is drawn.
        const clipped = await drawnWith('.plumora .plm-playlist span { text-overflow: clip !important }');
        const hidden = await drawnWith('.plumora .plm-playlist span { visibility: hidden }');
        for (const text of texts) {
          const where = `${width}: "${text.text}" in ${Math.round(text.width)} px`;
          // An ellipsis takes about 1em of the artist's 13.8 px.
          if (text.width >= 15) assert.ok(!drawn.area(text).equals(clipped.area(text)), `${where} is clipped`);
          if (text.width < 12) {
            narrow++;
            assert.ok(drawn.area(text).equals(hidden.area(text)), `${where} shows a part of a letter or an ellipsis`);
          }
        }
      }
      assert.ok(narrow > 0, 'no text narrower than an ellipsis was seen');
    });
  });
}
