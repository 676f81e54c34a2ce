// Bad input: tracks that fail to load, items without audio, a widget without audio element
// and a selector that matches nothing.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserKinds, playlist, publishedPage, startFixture } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`tracks that fail (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'failing', [[playlist([
      'a.wav|Title A|Artist A|a.png',
      'missing.wav|Missing|Nobody|missing.png',
      'broken.wav|Broken|Nobody|',
      '|No audio|Nobody|b.png',
      'b.wav|Title B|Artist B|b.png',
    ]), 'm_bShowPlaylist=1']], { missingFiles: true });
    const player = view.player();

    test('a track that fails to load is marked, stops, and is passed over from then on', async () => {
      await player.button('Next').click();
      let s = await player.until((x) => x.src === 'missing.wav' && x.broken.includes(1) && x.playLabel === 'Play',
        'the missing track marked, not playing');
      assert.deepEqual([s.title, s.durationText, s.playIconHidden, s.disabled], ['Missing', '00:00', false, [1]]);
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'broken.wav' && x.broken.includes(2) && x.playLabel === 'Play',
        'the undecodable track marked, not playing');
      assert.equal(s.title, 'Broken');
      // On over the item without audio.
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'b.wav' && !x.paused, 'the good track playing');
      assert.deepEqual(s.active, [4]);
      // Back over the item without audio and both failed ones.
      await player.button('Previous').click();
      s = await player.until((x) => x.src === 'a.wav' && !x.paused, 'the first track playing');
      assert.deepEqual(s.active, [0]);
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'b.wav', 'on over every item that cannot play');
      assert.deepEqual([s.active, s.broken, s.disabled], [[4], [1, 2], [1, 2]]);
      await player.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });

    test('an item without audio or with failed audio cannot be selected', async () => {
      for (const index of [1, 2, 3]) {
        const before = await player.state();
        await player.item(index).click();
        const s = await player.state();
        assert.deepEqual([s.src, s.active, s.title], [before.src, before.active, before.title], `item ${index}`);
      }
      assert.deepEqual(view.errors, []);
    });

    test('random mode draws only among the items that can play', async () => {
      // Repeat keeps each track current however long the test takes.
      await player.button('Repeat').click();
      await player.item(0).click();
      await player.until((x) => x.src === 'a.wav');
      // Whatever the draw, the one other item that can play is chosen.
      await view.page.evaluate(() => {
        const draws = [0, 0.99];
        const random = Math.random;
        Math.random = () => (draws.length ? draws.shift() : random());
      });
      await player.button('Randomize').click();
      let s = await player.state();
      assert.deepEqual([s.src, s.active], ['b.wav', [4]]);
      await player.button('Next').click();
      s = await player.state();
      assert.deepEqual([s.src, s.active], ['a.wav', [0]]);
      await player.button('Randomize').click();
      await player.button('Repeat').click();
      await player.button('Pause').click();
    });
  });

  describe(`a cover that fails to load (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'cover', [[playlist(['a.wav|Title A|Artist A|missing.png',
      'b.wav|Title B|Artist B|b.png', 'c.wav|Title C|Artist C|missing.png'])]], { missingFiles: true });
    const player = view.player();

    test('shows the placeholder picture in place of its alternative text, until a cover loads', async () => {
      let s = await player.until((x) => x.coverBroken, 'the first cover marked');
      assert.equal(await player.part('plm-cover img').isVisible(), false);
      const placeholder = await view.page.evaluate((id) => {
        const style = getComputedStyle(document.querySelector(`#${id} .plm-cover`), '::after');
        return { image: style.backgroundImage.slice(0, 27), rendering: style.imageRendering };
      }, player.id);
      assert.deepEqual(placeholder, { image: 'url("data:image/png;base64,', rendering: 'pixelated' });
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'b.wav', 'the second track');
      assert.equal(s.coverBroken, false);
      assert.equal(await player.part('plm-cover img').isVisible(), true);
      await player.button('Next').click();
      await player.until((x) => x.src === 'c.wav' && x.coverBroken, 'the third cover marked');
      await player.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });
}

for (const browserKind of browserKinds) {
  describe(`incomplete pages (${browserKind})`, { timeout: 60000 }, () => {
    let fixture;
    let view;
    before(async () => {
      fixture = await startFixture(browserKind);
      const site = fixture.publish('incomplete', [[playlist(['a.wav|Title A|Artist A|a.png', 'b.wav|Title B|Artist B|'])],
        [playlist(['c.wav|Title C|Artist C|'])]]);
      // A widget whose markup lost its audio element: the first one on the page.
      const page = path.join(site.dir, 'index.html');
      const html = fs.readFileSync(page, 'utf8');
      fs.writeFileSync(page, html.replace(/<audio [^>]*><\/audio>/, ''));
      view = await fixture.open(site);
    });
    after(async () => {
      await view?.close();
      await fixture?.close();
    });

    test('a widget without audio element stays as published and raises no error', async () => {
      const player = view.player();
      assert.equal(await view.count(`#${player.id} audio`), 0);
      await player.button('Play').click();
      await player.button('Next').click();
      await player.part('plm-repeat').click();
      const state = await view.page.evaluate((id) => {
        const root = document.getElementById(id);
        return {
          title: root.querySelector('.plm-title').textContent,
          label: root.querySelector('.plm-play').getAttribute('aria-label'),
          repeat: root.querySelector('.plm-repeat').getAttribute('aria-pressed'),
          current: root.querySelector('.plm-playlist-item').getAttribute('aria-current'),
        };
      }, player.id);
      assert.deepEqual(state, { title: 'Title A', label: 'Play', repeat: 'false', current: null });
      // The other widget on the page is untouched by the broken one.
      const other = view.player(1);
      await other.button('Play').click();
      await other.until((x) => !x.paused, 'the second widget playing');
      await other.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });

    test('a selector that matches nothing gives an inert player', async () => {
      const result = await view.page.evaluate(() => {
        const player = new window.Plumora('#no-such-widget');
        return { keys: Object.keys(player), isPlayer: player instanceof window.Plumora };
      });
      assert.deepEqual(result, { keys: [], isPlayer: true });
      assert.deepEqual(view.errors, []);
    });

    test('the script defines only the one global', async () => {
      const names = await view.page.evaluate(async () => {
        delete window.Plumora;
        const before = new Set(Object.keys(window));
        await new Promise((resolve) => {
          const script = document.createElement('script');
          script.src = document.querySelector('script[src$="plumora.min.js"]').src;
          script.onload = resolve;
          document.head.appendChild(script);
        });
        return Object.keys(window).filter((name) => !before.has(name));
      });
      assert.deepEqual(names, ['Plumora']);
    });
  });
}
