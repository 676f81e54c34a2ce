// axe-core on the published default page and on each colour preset: no violations apart from
// colour contrast, whose figures are reported per preset.
import assert from 'node:assert/strict';
import { createRequire } from 'node:module';
import { after, before, describe, test } from 'node:test';
import { measureContrast, textParts } from './support/contrast.mjs';
import { fourTracks, playlist, startFixture } from './support/fixture.mjs';
import { presets, presetSettings } from './support/presets.mjs';

const kAxe = createRequire(import.meta.url).resolve('axe-core/axe.min.js');

// The texts and icons of a widget, each with its colour and the colour behind it.
const kParts = [
  ...textParts,
  { name: 'repeat icon', selector: '.plm-repeat' },
  { name: 'play icon', selector: '.plm-play svg path', property: 'fill', on: '.plm-play' },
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

  for (const preset of presets) {
    test(`preset ${preset[1]} has no violations apart from contrast`, async (t) => {
      const site = fixture.publish(`preset-${preset[0]}`, [[playlist(fourTracks), 'm_bShowPlaylist=1', ...presetSettings(preset)]]);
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
