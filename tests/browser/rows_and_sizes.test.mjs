// The page's own look where the generated rules say nothing: the playing row stands out in
// every look, a hovered row is tinted with the widget's own colours, and at the smallest size
// every control stays big enough to hit.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';
import { screenshot } from './support/pixels.mjs';
import { presetSettings, presets } from './support/presets.mjs';

const kLooks = [['default', []], ...presets.map((row) => [row[1], presetSettings(row)])];

// Inside the page: what tells rows apart, for the row at index in every widget.
function readRow(index) {
  return Array.from(document.querySelectorAll('.plumora')).map((root) => {
    const item = root.querySelectorAll('.plm-playlist-item')[index];
    const style = getComputedStyle(item);
    const tint = getComputedStyle(item, '::before');
    const box = item.getBoundingClientRect();
    return {
      weight: style.fontWeight, color: style.color, background: style.backgroundColor,
      tint: tint.backgroundColor, tintOpacity: Number(tint.opacity),
      // A point of the row's own surface, left of its text.
      point: { x: box.left + 4, y: box.top + box.height / 2 },
    };
  });
}

const distance = (a, b) => Math.max(...a.map((value, i) => Math.abs(value - b[i])));

for (const browserKind of browserKinds) {
  describe(`the playing row and hover (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'rows', kLooks.map(([, settings]) =>
      [playlist(fourTracks), 'm_bShowPlaylist=1', ...settings]), { viewport: { width: 2040, height: 800 } });

    // In one row, so that every widget is on screen for its pixels.
    const sideBySide = () => view.page.evaluate(() => {
      document.body.style.cssText = 'display: flex; gap: 8px; align-items: flex-start';
    });

    test('the playing row differs from the others in weight and surface in every look', async () => {
      await sideBySide();
      for (const [index, [look]] of kLooks.entries()) {
        const [a, b] = [(await view.page.evaluate(readRow, 0))[index], (await view.page.evaluate(readRow, 1))[index]];
        assert.ok(Number(a.weight) > Number(b.weight), `${look}: weights ${a.weight} and ${b.weight}`);
        // The tint is the row's own text colour, so it suits light and dark looks alike.
        assert.equal(a.tint, a.color, `${look}: the tint follows the row's colour`);
        assert.ok(a.tintOpacity > 0 && b.tintOpacity === 0, `${look}: tints ${a.tintOpacity} and ${b.tintOpacity}`);
        const pixels = [await screenshot(view.page, { ...a.point, width: 1, height: 1 }),
          await screenshot(view.page, { ...b.point, width: 1, height: 1 })];
        const [seenA, seenB] = pixels.map((shot) => shot.at(0, 0));
        assert.ok(distance(seenA, seenB) >= 12, `${look}: surfaces ${seenA} and ${seenB} look alike`);
      }
    });

    test('a hovered row is tinted with its own colour, never a fixed one', async () => {
      await sideBySide();
      for (const [index, [look]] of kLooks.entries()) {
        const before = (await view.page.evaluate(readRow, 2))[index];
        await view.element(`#${view.ids[index]} .plm-playlist-item`, 2).hover();
        const hovered = (await view.page.evaluate(readRow, 2))[index];
        assert.equal(hovered.background, before.background, `${look}: the row keeps the list's surface`);
        assert.equal(hovered.color, before.color, `${look}: the row keeps its text colour`);
        assert.equal(hovered.tint, hovered.color, `${look}: the hover tint follows the row's colour`);
        assert.ok(hovered.tintOpacity > 0 && hovered.tintOpacity < (await view.page.evaluate(readRow, 0))[index].tintOpacity,
          `${look}: hover tint ${hovered.tintOpacity} is lighter than the playing row's`);
      }
      await view.page.mouse.move(0, 0);
    });
  });

  // The values a breakpoint can change (font size, paddings, control size), at the smallest
  // size the widget can be placed at.
  const kSmallest = [
    [],
    ['m_nControlSize=0'],
    ['m_nControlSize=80', 'm_nFontSize=24'],
    ['m_nPadding=60', 'm_nFontSize=8'],
    ['m_nInfoPaddingH=40', 'm_nInfoPaddingV=20', 'm_nControlSize=10'],
  ];

  describe(`the smallest size (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'smallest', kSmallest.map((settings) =>
      [playlist(fourTracks), 'm_bShowPlaylist=1', 'm_bShowVolume=1', ...settings]), { viewport: { width: 400, height: 800 } });

    test('no control is under 24 pixels and none lies outside the card, at every breakpoint\'s values', async () => {
      const widgets = await view.page.evaluate(() => Array.from(document.querySelectorAll('.plumora')).map((root) => {
        const card = root.querySelector('.plm-player').getBoundingClientRect();
        const controls = root.querySelectorAll('.plm-controls > button, .plm-playlist-item');
        return Array.from(controls).map((control) => {
          const box = control.getBoundingClientRect();
          const inside = box.left >= card.left - 0.5 && box.right <= card.right + 0.5;
          return { name: control.getAttribute('aria-label') || control.textContent, width: box.width, height: box.height, inside };
        });
      }));
      for (const [index, controls] of widgets.entries()) {
        for (const control of controls) {
          const what = `widget ${index + 1} (${kSmallest[index].join(' ') || 'default'}): ${control.name}`;
          assert.ok(control.width >= 24 && control.height >= 24, `${what} is ${control.width} x ${control.height}`);
          assert.ok(control.inside, `${what} lies outside the card`);
        }
      }
    });
  });
}
