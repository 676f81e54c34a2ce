// The progress slider: clicks, the six keys, its ARIA values, and an unknown duration.
import assert from 'node:assert/strict';
import { before, describe, test } from 'node:test';
import { browserKinds, playlist, publishedPage } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`progress slider (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'slider', [[playlist(['long.wav|Long|Slow|'])]]);
    const player = view.player();
    before(() => player.waitForMetadata());

    test('shows the duration in its value text once the metadata are known', async () => {
      const s = await player.state();
      assert.equal(s.valueText, '00:00 / 00:30');
      assert.equal(s.valueNow, '0');
      assert.equal(s.durationText, '00:30');
      assert.equal(s.barWidth, '0%');
    });

    test('a click moves to the same fraction of the track', async () => {
      const slider = player.part('plm-audio-control');
      // Where the pointer really landed, as the page saw it.
      await slider.evaluate((element) => element.addEventListener('pointerdown', (event) => {
        const box = element.getBoundingClientRect();
        window.lastClick = (event.clientX - box.left) / box.width;
      }));
      const box = await slider.boundingBox();
      for (const [fraction, valueNow] of [[0.25, /^2[45]$/], [0.75, /^7[45]$/], [0, /^0$/]]) {
        await slider.click({ position: { x: box.width * fraction, y: box.height / 2 } });
        // A click on the very edge may land a fraction of a pixel outside: that counts as the edge.
        const ratio = Math.min(1, Math.max(0, await view.page.evaluate(() => window.lastClick)));
        // The audio element reports the seek with a timeupdate, which refreshes the slider.
        const s = await player.until((x) => x.valueNow === String(Math.round(ratio * 100)), `the slider at ${ratio}`);
        assert.ok(Math.abs(s.time - 30 * ratio) < 0.01, `position ${s.time} for ${ratio}`);
        assert.match(s.valueNow, valueNow);
        assert.equal(s.valueText, `00:${String(Math.floor(30 * ratio)).padStart(2, '0')} / 00:30`);
      }
    });

    const kKeys = [
      // key, position before, position after
      ['ArrowRight', 10, 15],
      ['ArrowUp', 10, 15],
      ['ArrowLeft', 10, 5],
      ['ArrowDown', 10, 5],
      ['Home', 17, 0],
      ['End', 12, 30],
      ['ArrowUp', 27, 30],
      ['ArrowRight', 29, 30],
      ['ArrowDown', 2, 0],
      ['ArrowLeft', 4.5, 0],
      ['PageUp', 10, 13],
      ['PageDown', 10, 7],
      ['PageUp', 28, 30],
      ['PageDown', 1, 0],
    ];
    test('the slider keys move the position and stop at both ends', async () => {
      const slider = player.part('plm-audio-control');
      for (const [key, from, to] of kKeys) {
        await player.seek(from);
        await slider.focus();
        await slider.press(key);
        // The key updates the slider at once, without waiting for the audio element.
        const s = await player.state();
        assert.ok(Math.abs(s.time - to) < 0.01, `${key} from ${from}: ${s.time}`);
        assert.equal(s.valueNow, String(Math.round((to / 30) * 100)), `${key} from ${from}`);
      }
    });

    test('other keys are left to the browser', async () => {
      await view.page.evaluate(() => {
        window.seenKeys = [];
        window.addEventListener('keydown', (e) => window.seenKeys.push([e.key, e.defaultPrevented]));
      });
      await player.seek(12);
      const slider = player.part('plm-audio-control');
      await slider.focus();
      for (const key of ['a', 'Enter', 'ArrowRight']) await slider.press(key);
      const seen = await view.page.evaluate(() => window.seenKeys);
      assert.deepEqual(seen, [['a', false], ['Enter', false], ['ArrowRight', true]]);
      assert.ok(Math.abs((await player.state()).time - 17) < 0.01);
    });

    test('the end of a lone track stops with the play icon shown', async () => {
      await player.seek(29.5);
      await player.button('Play').click();
      // The pause event, which brings the play label back, follows the paused state by a moment.
      const s = await player.until((x) => x.paused && x.time > 29.9 && x.playLabel === 'Play', 'the end of the track', 5000);
      assert.equal(s.playIconHidden, false);
      assert.equal(s.pauseIconHidden, true);
      assert.equal(s.src, 'long.wav');
    });

    const kTimes = [
      // position, duration, value text, value now
      [3725, 6000, '62:05 / 100:00', '62'],
      [59.9, 6000, '00:59 / 100:00', '1'],
      [0, 6000, '00:00 / 100:00', '0'],
      [61, 122, '01:01 / 02:02', '50'],
      [9.5, Infinity, '00:09 / 00:00', '0'],
      [5, NaN, '00:05 / 00:00', '0'],
    ];
    test('writes times as minutes and seconds without an hour part', async () => {
      const other = await view.fixture.open(view.site);
      const id = other.ids[0];
      for (const [position, duration, text, now] of kTimes) {
        // A long or endless track, as the audio element would report it.
        const seen = await other.page.evaluate(([id, at, length]) => {
          const root = document.getElementById(id);
          const audio = root.querySelector('audio');
          Object.defineProperty(audio, 'currentTime', { configurable: true, get: () => at });
          Object.defineProperty(audio, 'duration', { configurable: true, get: () => (length === null ? NaN : length) });
          audio.dispatchEvent(new Event('timeupdate'));
          const slider = root.querySelector('.plm-audio-control');
          return [slider.getAttribute('aria-valuetext'), slider.getAttribute('aria-valuenow'),
            root.querySelector('.plm-current').textContent];
        }, [id, position, Number.isNaN(duration) ? null : duration]);
        assert.deepEqual(seen, [text, now, text.split(' / ')[0]], `${position} of ${duration}`);
      }
      await other.close();
    });

    test('raises no error', () => {
      assert.deepEqual(view.errors, []);
    });
  });
}

for (const browserKind of browserKinds) {
  describe(`progress slider without a duration (${browserKind})`, { timeout: 60000 }, () => {
    // The track never arrives, so the duration stays unknown.
    const view = publishedPage(browserKind, 'unknown', [[playlist(['missing.wav|Gone|Nobody|'])]], {
      missingFiles: true,
    });
    const player = view.player();
    before(() => player.until((x) => x.src === 'missing.wav'));

    test('shows zero times and a zero bar', async () => {
      const s = await player.state();
      assert.equal(s.valueText, '00:00 / 00:00');
      assert.equal(s.valueNow, '0');
      assert.equal(s.barWidth, '0%');
      assert.equal(s.current, '00:00');
      assert.equal(s.durationText, '00:00');
    });

    test('ignores clicks, keys and the skip of next', async () => {
      const slider = player.part('plm-audio-control');
      await slider.click();
      await slider.focus();
      for (const key of ['End', 'ArrowRight', 'ArrowUp']) await slider.press(key);
      await player.button('Next').click();
      await player.button('Previous').click();
      const s = await player.state();
      assert.equal(s.time, 0);
      assert.equal(s.valueText, '00:00 / 00:00');
    });

    test('a play request that fails leaves the player usable and raises no error', async () => {
      await player.button('Play').click();
      const s = await player.until((x) => x.paused && x.playLabel === 'Play', 'the refused play');
      assert.equal(s.playIconHidden, false);
      assert.deepEqual(view.errors, []);
    });
  });
}
