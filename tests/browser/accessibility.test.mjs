// axe-core on the published default page and on each colour preset: no violations apart from
// colour contrast, whose figures are reported per preset.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { measureContrast } from './support/contrast.mjs';
import { fourTracks, playlist, startFixture } from './support/fixture.mjs';

const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// Index, name, background, info background, text and control, track, active, accent.
const kPresets = [
  [1, 'Midnight', '#0A0C12', '#141822', '#ECF0F6', '#303746', '#58A6FF', '#7DD3FC'],
  [2, 'Graphite', '#1E1F22', '#2E3035', '#E6E6E6', '#4A4C52', '#A4ACB9', '#FFC457'],
  [3, 'Light', '#F7F8FA', '#FFFFFF', '#22272E', '#D6DBE2', '#4660FF', '#1270EE'],
  [4, 'Crimson', '#121012', '#28181E', '#F8ECF0', '#422C32', '#BC3958', '#DC143C'],
  [5, 'Glass', '#F4F8FC', '#E6EEF6', '#1C242E', '#CCD6E0', '#3EA4AB', '#14B8A6'],
];

function PresetSettings([index, , background, info, text, track, active, accent]) {
  return [`m_nPreset=${index}`, `m_clrBackground=${background}`, `m_clrInfoBackground=${info}`,
    `m_clrInfoText=${text}`, `m_clrControl=${text}`, `m_clrProgressTrack=${track}`,
    `m_clrProgressActive=${active}`, `m_clrAccent=${accent}`];
}

// The texts and icons of a widget, each with its colour and the colour behind it.
const kParts = [
  { name: 'title', selector: '.plm-title' },
  { name: 'artist', selector: '.plm-artist' },
  { name: 'time row', selector: '.plm-current' },
  { name: 'volume label', selector: '.plm-volume-row span' },
  { name: 'repeat icon', selector: '.plm-repeat' },
  { name: 'play icon', selector: '.plm-play svg path', property: 'fill', on: '.plm-play' },
  { name: 'active item', selector: '.plm-playlist-item.active' },
  { name: 'other item', selector: '.plm-playlist-item:not(.active)' },
];

describe('accessibility', { timeout: 120000 }, () => {
  let fixture;
  before(async () => {
    fixture = await startFixture();
  });
  after(async () => {
    await fixture?.close();
  });

  async function Audit(site) {
    const view = await fixture.open(site);
    await view.page.addScriptTag({ path: kAxe });
    // The page's landmarks and main heading are the host's, not the widget's.
    const rules = { 'landmark-one-main': { enabled: false }, 'page-has-heading-one': { enabled: false },
      region: { enabled: false } };
    const results = await view.page.evaluate((options) => window.axe.run(document, options),
      { rules, resultTypes: ['violations'] });
    const violations = results.violations
      .filter((violation) => violation.id !== 'color-contrast')
      .map((violation) => `${violation.id}: ${violation.nodes.map((node) => node.target.join(' ')).join(', ')}`);
    return { view, violations };
  }

  test('the default page has no violations', async () => {
    const { view, violations } = await Audit(fixture.publish('default', [[]]));
    assert.deepEqual(violations, []);
    await view.close();
  });

  test('the default look with a playlist has no violations', async (t) => {
    const { view, violations } = await Audit(fixture.publish('default-list', [[playlist(fourTracks), 'm_bShowPlaylist=1']]));
    assert.deepEqual(violations, []);
    for (const part of await view.page.evaluate(measureContrast, [view.ids[0], kParts])) {
      t.diagnostic(`contrast Default ${part.name}: ${part.fore} on ${part.back} = ${part.ratio}:1`);
    }
    await view.close();
  });

  for (const preset of kPresets) {
    test(`preset ${preset[1]} has no violations apart from contrast`, async (t) => {
      const site = fixture.publish(`preset-${preset[0]}`, [[playlist(fourTracks), 'm_bShowPlaylist=1', ...PresetSettings(preset)]]);
      const { view, violations } = await Audit(site);
      assert.deepEqual(violations, []);
      const parts = await view.page.evaluate(measureContrast, [view.ids[0], kParts]);
      for (const part of parts) {
        t.diagnostic(`contrast ${preset[1]} ${part.name}: ${part.fore} on ${part.back} = ${part.ratio}:1`);
      }
      // The preset colours reach the page: its title is drawn in the preset's text colour.
      assert.equal(parts[0].fore, preset[4].slice(1).toLowerCase());
      await view.close();
    });
  }
});
