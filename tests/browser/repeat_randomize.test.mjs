// The two switches: repeat loops the current track, randomize picks another track.
import assert from 'node:assert/strict';
import { after, afterEach, before, beforeEach, describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, startFixture } from './support/fixture.mjs';

const kSources = ['a.wav', 'b.wav', 'c.wav', 'd.wav'];

for (const browserKind of browserKinds) {
  describe(`repeat and randomize (${browserKind})`, { timeout: 90000 }, () => {
    let fixture;
    let site;
    let view;
    let player;
    before(async () => {
      fixture = await startFixture(browserKind);
      site = fixture.publish('switches', [[playlist(fourTracks), 'm_bShowPlaylist=1']]);
    });
    beforeEach(async () => {
      await view?.close();
      view = await fixture.open(site);
      player = view.player();
      await view.page.evaluate((id) => {
        window.endedCount = 0;
        document.getElementById(id).querySelector('audio').addEventListener('ended', () => window.endedCount++);
      }, player.id);
    });
    afterEach(() => {
      assert.deepEqual(view.errors, []);
    });
    after(async () => {
      await view?.close();
      await fixture?.close();
    });

    test('repeat loops the track without advancing, and switches off again', async () => {
      const repeat = player.button('Repeat');
      await repeat.click();
      assert.equal(await repeat.getAttribute('aria-pressed'), 'true');
      assert.match(await repeat.getAttribute('class'), /\bactive\b/);
      assert.equal((await player.state()).loop, true);
      await player.button('Play').click();
      await player.until((x) => x.time > 0.7, 'near the end of the first pass');
      const s = await player.until((x) => x.time > 0.05 && x.time < 0.4, 'the second pass', 5000);
      assert.equal(s.src, 'a.wav');
      assert.equal(s.paused, false);
      assert.deepEqual(s.active, [0]);
      assert.equal(await view.page.evaluate(() => window.endedCount), 0);
      await repeat.click();
      assert.equal(await repeat.getAttribute('aria-pressed'), 'false');
      assert.doesNotMatch(await repeat.getAttribute('class'), /\bactive\b/);
      assert.equal((await player.state()).loop, false);
    });

    test('with repeat on, next and previous still switch tracks', async () => {
      await player.button('Repeat').click();
      await player.button('Next').click();
      let s = await player.until((x) => x.src === 'b.wav' && !x.paused);
      assert.equal(s.loop, true);
      await player.button('Previous').click();
      s = await player.until((x) => x.src === 'a.wav' && !x.paused);
      assert.equal(s.loop, true);
    });

    test('switching randomize on jumps at once to another track and plays it', async () => {
      const randomize = player.button('Randomize');
      await randomize.click();
      assert.equal(await randomize.getAttribute('aria-pressed'), 'true');
      assert.match(await randomize.getAttribute('class'), /\bactive\b/);
      const s = await player.until((x) => x.src !== 'a.wav' && !x.paused, 'another track');
      assert.notDeepEqual(s.active, [0]);
      assert.equal(s.src, kSources[s.active[0]]);
    });

    test('switching randomize off changes nothing but the button', async () => {
      const randomize = player.button('Randomize');
      await randomize.click();
      const before = await player.until((x) => !x.paused, 'playback');
      await player.button('Pause').click();
      await randomize.click();
      const s = await player.state();
      assert.equal(await randomize.getAttribute('aria-pressed'), 'false');
      assert.doesNotMatch(await randomize.getAttribute('class'), /\bactive\b/);
      assert.equal(s.src, before.src);
      assert.deepEqual(s.active, before.active);
      assert.equal(s.paused, true);
    });

    test('one random draw picks among the other tracks', async () => {
      // From track 0, the draws land on the first and the last of tracks 1 to 3.
      await view.page.evaluate(() => {
        const draws = [0, 0.99];
        window.drawCount = 0;
        Math.random = () => draws[window.drawCount++];
      });
      await player.button('Randomize').click();
      // The switch happens within the click, before the audio element could end anything.
      let s = await player.state();
      assert.deepEqual([s.src, s.active], ['b.wav', [1]]);
      await player.button('Next').click();
      s = await player.state();
      assert.deepEqual([s.src, s.active], ['d.wav', [3]]);
      assert.equal(await view.page.evaluate(() => window.drawCount), 2);
    });

    test('in random mode next never repeats the current track, previous goes back in order', async () => {
      await player.button('Randomize').click();
      let s = await player.until((x) => x.src !== 'a.wav');
      for (let step = 0; step < 20; step++) {
        const from = s.active[0];
        await player.button('Next').click();
        s = await player.state();
        assert.notEqual(s.active[0], from, `step ${step}`);
        assert.equal(s.src, kSources[s.active[0]]);
      }
      const from = s.active[0];
      await player.button('Previous').click();
      s = await player.until((x) => x.src === kSources[(from + 3) % 4]);
      assert.deepEqual(s.active, [(from + 3) % 4]);
    });

    test('in random mode the end of a track plays a random other track', async () => {
      await player.button('Randomize').click();
      const first = await player.until((x) => x.src !== 'a.wav' && !x.paused);
      const s = await player.until((x) => x.src !== first.src && !x.paused, 'the next random track', 5000);
      assert.equal(await view.page.evaluate(() => window.endedCount), 1);
      assert.equal(s.src, kSources[s.active[0]]);
    });
  });
}
