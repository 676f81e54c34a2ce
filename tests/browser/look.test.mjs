// The look through computed styles: the base stylesheet alone gives the default look, and
// the widget's generated rules win over it wherever both set a property.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { measureContrast } from './support/contrast.mjs';
import { fourTracks, playlist, startFixture } from './support/fixture.mjs';

// Reads computed properties of the first match of each selector inside the widget.
function ReadStyles([id, rows]) {
  const root = document.getElementById(id);
  return rows.map(([selector, pseudo, property]) => {
    const element = selector === '' ? root : root.querySelector(selector);
    return element ? getComputedStyle(element, pseudo || null).getPropertyValue(property) : 'missing';
  });
}

async function AssertStyles(page, id, rows) {
  const seen = await page.evaluate(ReadStyles, [id, rows.map(([s, p, name]) => [s, p, name])]);
  rows.forEach(([selector, pseudo, property, expected], i) => {
    assert.equal(seen[i], expected, `${selector}${pseudo || ''} ${property}`);
  });
}

const kBaseLook = [
  // selector, pseudo-element, property, computed value
  ['', '', 'font-weight', '600'],
  ['', '', 'font-family', 'Acme, Arial, sans-serif'],
  ['', '', 'font-size', '16px'],
  ['', '', 'color', 'rgb(88, 129, 243)'],
  ['.plm-player', '', 'background-color', 'rgb(229, 243, 254)'],
  ['.plm-player', '', 'box-shadow', 'rgb(206, 227, 242) 5px 5px 10px 0px, rgb(250, 255, 255) -5px -5px 10px 0px'],
  ['.plm-player', '', 'flex-direction', 'column'],
  ['.plm-player', '', 'min-height', '350px'],
  ['.plm-cover', '', 'box-shadow', 'rgb(199, 220, 236) 5px 5px 10px 0px inset, rgb(250, 255, 255) -5px -5px 10px 0px inset'],
  ['.plm-title', '', 'color', 'rgb(88, 129, 243)'],
  ['.plm-artist', '', 'color', 'rgb(133, 139, 144)'],
  ['.plm-duration-row', '', 'color', 'rgb(133, 139, 144)'],
  ['.plm-button', '', 'color', 'rgb(92, 135, 254)'],
  ['.plm-button', '', 'background-color', 'rgba(0, 0, 0, 0)'],
  ['.plm-repeat', '', 'width', '36px'],
  ['.plm-repeat svg', '', 'transform', 'matrix(0.707107, 0.707107, -0.707107, 0.707107, 0, 0)'],
  ['.plm-round', '', 'width', '64px'],
  ['.plm-round', '', 'border-radius', '50%'],
  ['.plm-play', '', 'width', '80px'],
  ['.plm-play', '', 'background-color', 'rgb(92, 135, 254)'],
  ['.plm-play', '', 'box-shadow', 'rgb(165, 198, 236) 6px 5px 9px 0px'],
  ['.plm-play svg path', '', 'fill', 'rgb(255, 255, 255)'],
  ['.plm-pause-icon', '', 'display', 'none'],
  ['.plm-audio-control', '', 'height', '6px'],
  ['.plm-audio-control', '', 'background-color', 'rgb(229, 243, 254)'],
  ['.plm-audio-progress', '', 'background-color', 'rgb(92, 135, 254)'],
  ['.plm-audio-progress', '::after', 'border-top-color', 'rgb(92, 135, 254)'],
  ['.plm-audio-progress', '::after', 'width', '7px'],
  ['.plm-volume-row', '', 'display', 'flex'],
  ['.plm-playlist-item', '', 'color', 'rgb(88, 129, 243)'],
  ['.plm-playlist-item', '', 'background-color', 'rgb(206, 227, 242)'],
  ['.plm-playlist-item + .plm-playlist-item', '', 'color', 'rgb(133, 139, 144)'],
  ['.plm-track-artist', '', 'opacity', '0.74'],
  ['.plm-edge', '', 'width', '100px'],
];

const kCustom = [
  'm_clrBackground=#102030', 'm_clrControl=#A0B0C0', 'm_clrInfoBackground=#203040', 'm_clrInfoText=#C0C8D0',
  'm_clrProgressTrack=#304050', 'm_clrProgressActive=#E05060', 'm_clrAccent=#F0E010', 'm_clrShadow=#405060',
  'm_nControlSize=20', 'm_nProgressThickness=10', 'm_strFontName=Liberation Serif', 'm_nFontSize=10',
];

const kGeneratedLook = [
  ['', '', 'font-weight', '600'],
  ['', '', 'font-family', '"Liberation Serif"'],
  ['', '', 'font-size', '13px'],
  ['.plm-player', '', 'background-color', 'rgb(16, 32, 48)'],
  ['.plm-player', '', 'box-shadow', 'rgb(32, 48, 64) 5px 5px 10px 0px, rgb(64, 80, 96) -5px -5px 10px 0px'],
  ['.plm-title', '', 'color', 'rgb(160, 176, 192)'],
  ['.plm-artist', '', 'color', 'rgb(192, 200, 208)'],
  ['.plm-button', '', 'color', 'rgb(160, 176, 192)'],
  ['.plm-round', '', 'width', '44px'],
  ['.plm-round', '', 'background-color', 'rgb(16, 32, 48)'],
  ['.plm-play', '', 'width', '60px'],
  ['.plm-play', '', 'background-color', 'rgb(224, 80, 96)'],
  ['.plm-play', '', 'box-shadow', 'rgb(165, 198, 236) 6px 5px 9px 0px'],
  // The generated 20 pixels meet the floor that keeps every button big enough to hit.
  ['.plm-repeat', '', 'width', '24px'],
  ['.plm-audio-control', '', 'height', '5px'],
  ['.plm-audio-control', '', 'background-color', 'rgb(48, 64, 80)'],
  ['.plm-audio-progress', '::after', 'border-top-color', 'rgb(224, 80, 96)'],
  ['.plm-volume', '', 'accent-color', 'rgb(224, 80, 96)'],
  ['.plm-playlist-item', '', 'color', 'rgb(160, 176, 192)'],
  ['.plm-playlist-item', '', 'background-color', 'rgb(32, 48, 64)'],
  // The other items take the list's text colour, so dark looks keep them readable.
  ['.plm-playlist-item + .plm-playlist-item', '', 'color', 'rgb(192, 200, 208)'],
];

describe('look', { timeout: 60000 }, () => {
  let fixture;
  let site;
  before(async () => {
    fixture = await startFixture();
    site = fixture.publish('look', [[playlist(fourTracks), 'm_bShowPlaylist=1'], [playlist(fourTracks),
      'm_bShowPlaylist=1', ...kCustom]]);
  });
  after(async () => {
    await fixture?.close();
  });

  // Wide enough for the buttons at their full size.
  const widen = (view) => view.page.evaluate(() => {
    for (const wrapper of document.querySelectorAll('[id^="qx_"]')) wrapper.style.width = '600px';
  });

  test('the base stylesheet alone gives the default look', async () => {
    const view = await fixture.open(site);
    await widen(view);
    await view.page.evaluate(() => document.querySelectorAll('style').forEach((style) => style.remove()));
    await AssertStyles(view.page, view.ids[0], kBaseLook);
    await view.close();
  });

  test('the base stylesheet hides the widget\'s own parts only, never the host page\'s', async () => {
    const view = await fixture.open(site);
    const [hostShown, widgetShown] = await view.page.evaluate(() => {
      const host = document.createElement('p');
      host.className = 'hide';
      host.textContent = 'the host page\'s own text';
      document.body.prepend(host);
      const wrapper = document.querySelector('[id^="qx_"]');
      const beside = host.cloneNode(true);
      wrapper.prepend(beside);
      const shown = (element) => getComputedStyle(element).display !== 'none';
      return [[host, beside].map(shown), [...document.querySelectorAll('.plumora .hide')].map(shown)];
    });
    assert.deepEqual(hostShown, [true, true]);
    assert.ok(widgetShown.length >= 2, 'both widgets have a hidden pause icon');
    assert.deepEqual(widgetShown, widgetShown.map(() => false));
    await view.close();
  });

  test('the generated rules win over the base stylesheet', async () => {
    const view = await fixture.open(site);
    await widen(view);
    await AssertStyles(view.page, view.ids[1], kGeneratedLook);
    // Loaded after the generated rules, the base rules still lose.
    await view.page.evaluate(() => {
      const link = document.querySelector('link[href$="plumora.css"]');
      return new Promise((resolve) => {
        const copy = link.cloneNode();
        copy.onload = resolve;
        document.body.appendChild(copy);
      });
    });
    await AssertStyles(view.page, view.ids[1], kGeneratedLook);
    await view.close();
  });

  test('pressed, hover and hidden states', async () => {
    const view = await fixture.open(site);
    const [plain, custom] = view.ids;
    const page = view.page;
    await view.element(`#${plain} .plm-previous`).hover();
    await page.mouse.down();
    await AssertStyles(page, plain, [
      ['.plm-previous', '', 'box-shadow', 'rgb(206, 227, 242) 5px 5px 10px 0px inset, rgb(250, 255, 255) -5px -5px 10px 0px inset'],
      ['.plm-previous', '', 'color', 'rgb(231, 76, 60)'],
    ]);
    await page.mouse.up();
    await view.element(`#${custom} .plm-play`).hover();
    await page.mouse.down();
    await AssertStyles(page, custom, [
      ['.plm-play', '', 'box-shadow', 'none'],
      ['.plm-play', '', 'color', 'rgb(240, 224, 16)'],
    ]);
    await page.mouse.up();
    // A hovered item keeps the widget's colours and is tinted with its own text colour.
    await view.element(`#${custom} .plm-playlist-item`, 2).hover();
    await AssertStyles(page, custom, [
      ['.plm-playlist-item:nth-child(3)', '', 'color', 'rgb(192, 200, 208)'],
      ['.plm-playlist-item:nth-child(3)', '', 'background-color', 'rgba(0, 0, 0, 0)'],
      ['.plm-playlist-item:nth-child(3)', '::before', 'background-color', 'rgb(192, 200, 208)'],
    ]);
    await view.element(`#${custom} .plm-repeat`).click();
    await AssertStyles(page, custom, [['.plm-repeat svg path', '', 'fill', 'rgb(92, 135, 254)']]);
    // Repeat keeps the coverless track current while its look is read.
    await view.element(`#${plain} .plm-repeat`).click();
    await view.element(`#${plain} .plm-playlist-item`, 2).click();
    await AssertStyles(page, plain, [['.plm-cover', '', 'display', 'none'], ['.plm-play-icon', '', 'display', 'none'],
      ['.plm-pause-icon', '', 'display', 'block']]);
    await view.element(`#${plain} .plm-play`).click();
    await AssertStyles(page, plain, [['.plm-play-icon', '', 'display', 'block'], ['.plm-pause-icon', '', 'display', 'none']]);
    assert.deepEqual(view.errors, []);
    await view.close();
  });

  // Inside the page: the focused element's name, its ring, the ring's colour against the
  // surface it is drawn on, and whether a scrolling ancestor cuts the ring off.
  function readFocusRing() {
    const element = document.activeElement;
    const style = getComputedStyle(element);
    const offset = parseFloat(style.outlineOffset);
    const reach = offset + parseFloat(style.outlineWidth);
    const box = element.getBoundingClientRect();
    const scroller = element.closest('.plm-playlist');
    const clip = scroller && scroller.getBoundingClientRect();
    const clipped = !!clip && (box.left - reach < clip.left || box.right + reach > clip.right ||
      box.top - reach < clip.top || box.bottom + reach > clip.bottom);
    const name = element.getAttribute('aria-label') || element.textContent || element.className;
    return { name, ring: `${style.outlineStyle} ${style.outlineWidth}`, inside: offset < 0, clipped };
  }

  test('keyboard focus rings stand out from the surface they are drawn on and are never cut off', async () => {
    const view = await fixture.open(site);
    const page = view.page;
    for (const id of view.ids) {
      await view.element(`#${id} .plm-repeat`).focus();
      for (let i = 0; i < 11; i++) {
        const ring = await page.evaluate(readFocusRing);
        // A ring outside the element lies on the panel; one inside, on the element's own surface.
        const on = ring.inside ? null : '.plm-player';
        const [contrast] = await page.evaluate(measureContrast, [id, [{ name: ring.name, property: 'outline-color', on,
          selector: ':focus' }]]);
        assert.equal(ring.ring, 'solid 2px', ring.name);
        assert.ok(contrast.ratio >= 3, `${id} ${ring.name}: ${contrast.fore} on ${contrast.back} = ${contrast.ratio}:1`);
        assert.equal(ring.clipped, false, `${id} ${ring.name} cut off`);
        // The last item sits at the bottom of the list, where the ring would be cut.
        if (i === 10) assert.equal(ring.name, 'Title DArtist D');
        await page.keyboard.press('Tab');
      }
    }
    await view.close();
  });

  test('the panel is never lower than 350 pixels', async () => {
    const view = await fixture.open(site);
    const heights = await view.page.evaluate((ids) => ids.map((id) => {
      document.getElementById(`qx_${id}`).style.height = '100px';
      return document.querySelector(`#${id} .plm-player`).getBoundingClientRect().height;
    }), view.ids);
    for (const height of heights) assert.ok(height >= 350, `panel height ${height}`);
    await view.close();
  });
});
