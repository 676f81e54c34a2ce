// What the player remembers of its listener: volume, mute and speed over a reload, the place in
// a long track, the track that plays on from one page of the site to the next, and storage that
// cannot be used.
import assert from 'node:assert/strict';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserKinds, playlist, startFixture } from './support/fixture.mjs';
import { writeWav } from './support/media.mjs';
import { player as playerOf } from './support/player.mjs';

// Long enough to have its place remembered.
const kTalk = { seconds: 320, frequency: 200, sampleRate: 11025 };

const stored = (view) => view.page.evaluate(() => localStorage.getItem('plumora'));

// Reloads the page of a view as a listener would, and waits for its players again and for what
// they remember, which they read once the page has shown them.
async function reload(view) {
  await view.page.reload();
  await view.page.waitForSelector('.plumora');
  await view.page.evaluate(() => new Promise((resolve) => {
    const later = () => requestAnimationFrame(() => setTimeout(resolve));
    if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', () => setTimeout(later));
    else later();
  }));
}

// Lets a page start playing only after the listener's first press, as browsers do that block
// playback without a gesture.
function BlockAutoplay() {
  let allowed = false;
  const allow = () => (allowed = true);
  window.addEventListener('pointerdown', allow, true);
  window.addEventListener('keydown', allow, true);
  const play = HTMLMediaElement.prototype.play;
  HTMLMediaElement.prototype.play = function () {
    return allowed ? play.call(this) : Promise.reject(new DOMException('blocked', 'NotAllowedError'));
  };
}

// Notes when storage is read and when the first frame after the players' start-up begins.
function RecordReads() {
  window.storageReads = [];
  window.firstFrame = null;
  const getItem = Storage.prototype.getItem;
  Storage.prototype.getItem = function (key) {
    // Whether the first frame had come, rather than the times: Firefox's clock can give both one value.
    window.storageReads.push(window.firstFrame !== null);
    return getItem.call(this, key);
  };
  document.addEventListener('DOMContentLoaded', () => requestAnimationFrame(() => (window.firstFrame ??= performance.now())));
}

for (const browserKind of browserKinds) {
  describe(`remembering (${browserKind})`, { timeout: 120000 }, () => {
    let fixture;
    let site;
    let next;
    let other;
    before(async () => {
      fixture = await startFixture(browserKind);
      writeWav(path.join(fixture.media, 'talk.wav'), kTalk);
      const talk = 'talk.wav|Talk|Speaker|';
      site = fixture.publish('first', [[playlist([talk, 'a.wav|Title A|Artist A|a.png']), 'm_nDefaultVolume=80',
        'm_bShowPlaylist=1']]);
      // The next page of the site plays the same files from where the first page put them.
      const shared = (file, title) => `${fixture.origin}/first/${file}|${title}||`;
      next = fixture.publish('next', [[playlist([shared('a.wav', 'A'), shared('talk.wav', 'Talk')])]]);
      other = fixture.publish('other', [[playlist(['b.wav|Title B|Artist B|', 'c.wav|Title C|Artist C|'])]]);
    });
    after(() => fixture?.close());

    test('volume, mute and speed come back after a reload; the widget default comes first', async () => {
      const view = await fixture.open(site);
      const player = view.player();
      assert.equal((await player.state()).volume, 0.8);
      await player.part('plm-volume').fill('30');
      await player.part('plm-volume').press('m');
      await view.page.evaluate(() => {
        const value = JSON.parse(localStorage.getItem('plumora'));
        localStorage.setItem('plumora', JSON.stringify({ ...value, r: 1.5 }));
      });
      await reload(view);
      const s = await view.page.evaluate(() => {
        const audio = document.querySelector('audio');
        return { volume: audio.volume, muted: audio.muted, rate: audio.playbackRate, input: document.querySelector('.plm-volume').value };
      });
      assert.deepEqual(s, { volume: 0.3, muted: true, rate: 1.5, input: '30' });
      // The rate holds for the next track too, which loading would put back.
      await player.item(1).click();
      await player.until((x) => x.src === 'a.wav' && !x.paused, 'the second track');
      assert.equal(await view.page.evaluate(() => document.querySelector('audio').playbackRate), 1.5);
      assert.deepEqual(view.errors, []);
      await view.close();
    });

    test('what the listener chose is read once the page has shown its players', async () => {
      // A track that never loads: nothing but the frame can bring the read.
      const silent = fixture.publish('silent', [[playlist([`${fixture.origin}/nowhere.wav|Nowhere||`])]]);
      const view = await fixture.open(silent, { initScript: RecordReads });
      await view.page.evaluate(() => localStorage.setItem('plumora', JSON.stringify({ v: 0.3, r: 1.5 })));
      await reload(view);
      await view.player().until((x) => x.volume === 0.3, 'the remembered volume');
      const { reads, frame, rate } = await view.page.evaluate(() => ({ reads: window.storageReads, frame: window.firstFrame,
        rate: document.querySelector('audio').playbackRate }));
      assert.equal(rate, 1.5);
      assert.ok(frame !== null && reads.length > 0 && reads[0], `${reads.length} reads, the first ${reads[0] ? 'after' : 'before'} the first frame`);
      await view.close();
    });

    test('a long track resumes a few seconds before its place; played to its end it is forgotten', async () => {
      const view = await fixture.open(site);
      let player = view.player();
      await player.waitForMetadata();
      await player.seek(100);
      await player.button('Play').click();
      await player.until((x) => !x.paused, 'playback');
      await player.button('Pause').click();
      await player.until((x) => x.paused, 'the pause');
      // Kept by the pause event, which follows the paused state by a moment.
      await view.page.waitForFunction(() => JSON.parse(localStorage.getItem('plumora') || '{}').p);
      await reload(view);
      player = view.player();
      let s = await player.until((x) => Math.abs(x.time - 95) < 1.5, 'the place, five seconds back');
      assert.match(s.playLabel, /^Resume 01:3[56]$/);
      assert.equal(s.paused, true);
      await player.button(s.playLabel).click();
      s = await player.until((x) => !x.paused, 'playback');
      assert.ok(s.time >= 95, `resumed at ${s.time}`);
      await player.seek(319);
      await player.until((x) => x.src === 'a.wav' && !x.paused, 'the next track after the end');
      await player.button('Pause').click();
      await player.until((x) => x.paused, 'the pause');
      assert.deepEqual(JSON.parse(await stored(view)).p, {});
      await reload(view);
      s = await view.player().waitForMetadata();
      assert.deepEqual([s.src, s.time], ['talk.wav', 0]);
      assert.equal(s.playLabel, 'Play');
      assert.deepEqual(view.errors, []);
      await view.close();
    });

    for (const blocked of [false, true]) {
      test(`a track playing when the page is left plays on in the next page (${blocked ? 'after a press' : 'at once'})`, async () => {
        const view = await fixture.open(site, blocked ? { initScript: BlockAutoplay } : {});
        const player = view.player();
        await player.waitForMetadata();
        await player.seek(42);
        await player.button('Play').click();
        await player.until((x) => !x.paused && x.time >= 42, 'playback');
        const left = Date.now();
        await view.page.goto(next.url);
        await view.page.waitForSelector('.plumora');
        view.ids = await view.page.$$eval('.plumora', (roots) => roots.map((root) => root.id));
        const there = playerOf(view, 0);
        // Where it left off: not before, and no further on than the time since (a loaded machine may
        // take seconds to show the next page, while the track plays on there).
        const handedOver = (x) => x.time > 40.5 && x.time - 42 < (Date.now() - left) / 1000 + 1.5;
        let s = await there.until((x) => x.src.endsWith('/first/talk.wav') && handedOver(x), 'the handed-over track');
        assert.equal(s.title, 'Talk');
        assert.deepEqual(s.active, [1]);
        if (blocked) {
          assert.equal(s.paused, true);
          assert.match(s.playLabel, /^Resume 00:4[23]$/);
          await there.button(s.playLabel).click();
        }
        s = await there.until((x) => !x.paused, 'playing on');
        assert.ok(s.time >= 41, `continued at ${s.time}`);
        // Handed over once: a page that follows does not start it again.
        await view.page.goto(other.url);
        await view.page.goto(next.url);
        s = await there.waitForMetadata();
        assert.equal(s.paused, true);
        assert.equal(s.src, `${fixture.origin}/first/a.wav`);
        assert.deepEqual(view.errors, []);
        await view.close();
      });
    }

    test('a paused player hands nothing over', async () => {
      const view = await fixture.open(site);
      await view.player().waitForMetadata();
      await view.page.goto(next.url);
      view.ids = await view.page.$$eval('.plumora', (roots) => roots.map((root) => root.id));
      const s = await playerOf(view, 0).waitForMetadata();
      assert.equal(s.paused, true);
      assert.equal(s.src, `${fixture.origin}/first/a.wav`);
      await view.close();
    });

    const unusable = {
      'storage that throws': () => {
        for (const name of ['getItem', 'setItem', 'removeItem']) {
          Storage.prototype[name] = () => {
            throw new DOMException('denied', 'SecurityError');
          };
        }
      },
      'full storage': () => {
        Storage.prototype.setItem = () => {
          throw new DOMException('full', 'QuotaExceededError');
        };
      },
      'garbled storage': () => {
        localStorage.setItem('plumora', '{"v":"loud","r":9,"m":"yes","p":[');
        sessionStorage.setItem('plumora', '"text"');
      },
      'storage of the wrong shapes': () => {
        localStorage.setItem('plumora', '{"v":7,"r":"2","p":{"x":"y"}}');
        sessionStorage.setItem('plumora', '{"s":5,"t":"x","at":"now"}');
      },
    };
    for (const [name, initScript] of Object.entries(unusable)) {
      test(`plays on with the widget's defaults over ${name}`, async () => {
        const view = await fixture.open(site, { initScript });
        const player = view.player();
        await player.waitForMetadata();
        await player.part('plm-volume').fill('60');
        await player.button('Play').click();
        await player.until((x) => !x.paused && x.volume === 0.6, 'playback');
        await player.button('Pause').click();
        await reload(view);
        const s = await view.player().waitForMetadata();
        assert.equal(await view.page.evaluate(() => document.querySelector('audio').playbackRate), 1);
        assert.ok([0.8, 0.6].includes(s.volume), `volume ${s.volume}`);
        assert.deepEqual(view.errors, []);
        await view.close();
      });
    }
  });
}
