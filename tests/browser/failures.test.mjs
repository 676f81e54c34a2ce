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

    // Firefox keeps a track that failed to load unpaused, so the button stays on Pause.
    const unpausedOnFailure = browserKind === 'firefox' && 'the player does not yet handle a failed load';
    test('a missing or undecodable track leaves previous, next and the playlist working', { todo: unpausedOnFailure }, async () => {
      await player.button('Next').click();
      let s = await player.until((x) => x.src === 'missing.wav' && x.paused && x.playLabel === 'Play',
        'the missing track, not playing');
      assert.equal(s.title, 'Missing');
      assert.equal(s.durationText, '00:00');
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'broken.wav' && x.paused && x.playLabel === 'Play',
        'the broken track, not playing');
      assert.equal(s.title, 'Broken');
      await player.button('Play').click();
      await player.until((x) => x.paused && x.playIconHidden === false, 'the refused play');
      await player.item(4).click();
      s = await player.until((x) => x.src === 'b.wav' && !x.paused, 'the good track playing');
      assert.equal(s.title, 'Title B');
      await player.button('Previous').click();
      s = await player.until((x) => x.src === 'broken.wav', 'back over the item without audio');
      assert.deepEqual(s.active, [2]);
      await player.button('Next').click();
      s = await player.until((x) => x.src === 'b.wav', 'on over the item without audio');
      assert.deepEqual(s.active, [4]);
      await player.button('Previous').click();
      await player.until((x) => x.src === 'broken.wav');
      await player.item(1).click();
      await player.until((x) => x.src === 'missing.wav');
      await player.button('Previous').click();
      await player.until((x) => x.src === 'a.wav' && !x.paused, 'the first track playing');
      await player.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });

    test('random mode never draws an item without audio', async () => {
      await player.item(2).click();
      await player.until((x) => x.src === 'broken.wav');
      // The first draw lands on the item without audio, the second on the last item.
      await view.page.evaluate(() => {
        const draws = [0.7, 0.9];
        Math.random = () => draws.shift();
      });
      await player.button('Randomize').click();
      const s = await player.state();
      assert.equal(s.src, 'b.wav');
      assert.deepEqual(s.active, [4]);
      await player.button('Randomize').click();
      await player.button('Pause').click();
    });

    test('an item without audio cannot be selected', async () => {
      const before = await player.state();
      await player.item(3).click();
      const s = await player.state();
      assert.equal(s.src, before.src);
      assert.deepEqual(s.active, before.active);
      assert.equal(s.title, before.title);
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
