// The sound read from the tracks: the waveform slider keeps every behaviour of the bar, and even
// loudness turns the louder tracks down through the element's volume, under the listener's own.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserKinds, playlist, runHarness, startFixture } from './support/fixture.mjs';
import { writeWav } from './support/media.mjs';

const harness = process.env.PLUMORA_BIN || path.resolve(import.meta.dirname, '..', '..', 'build', 'plumora');

// Twenty seconds of a tone at amplitude, silent from 5 to 10 s, as a mono 16-bit WAV file.
function writeTone(file, amplitude) {
  writeWav(file, { seconds: 20, sampleRate: 11025, amplitude, silence: [5, 10] });
}

// The playlist entries of the tracks with what `plumora analyze` read from them, and their loudness.
function analysedEntries(media) {
  writeTone(path.join(media, 'loud.wav'), 0.5);
  writeTone(path.join(media, 'quiet.wav'), 0.5 / Math.sqrt(10)); // 10 dB below
  const file = path.join(media, 'analysed.plumora');
  runHarness(['new', file], media);
  runHarness(['set', file, playlist(['loud.wav|Loud||', 'quiet.wav|Quiet||', 'a.wav|Unread||'])], media);
  // The analyses are kept below the fixture's own folder, not the user's.
  execFileSync(harness, ['analyze', file], { cwd: media, env: { ...process.env, XDG_DATA_HOME: path.join(media, 'data') } });
  // The third is left as a track that was never read.
  const entries = JSON.parse(runHarness(['show', file], media)).m_arrPlaylist;
  return [entries[0], entries[1], 'a.wav|Unread||'];
}

for (const browserKind of browserKinds) {
  describe(`waveform slider and even loudness (${browserKind})`, { timeout: 90000 }, () => {
    let fixture;
    let view;
    let entries;
    before(async () => {
      fixture = await startFixture(browserKind);
      entries = analysedEntries(fixture.media);
      const site = fixture.publish('sound', [
        [playlist(entries), 'm_bShowPlaylist=1', 'm_bWaveformProgress=1', 'm_bEvenLoudness=1', 'm_nDefaultVolume=100'],
        [playlist(entries.map((entry) => entry.split('|').slice(0, 4).join('|'))), 'm_bShowPlaylist=1'],
      ]);
      view = await fixture.open(site, { viewport: { width: 900, height: 1000 } });
      await view.player(0).waitForMetadata();
    });
    after(() => fixture?.close());
    const player = () => view.player(0);
    const lufs = (entry) => Number(entry.split('|')[6].split('/')[0]);

    test('the analysis reads the two tracks 10 dB apart', () => {
      assert.equal(entries[0].split('|').length, 7, entries[0]);
      assert.ok(Math.abs(lufs(entries[0]) - lufs(entries[1]) - 10) < 0.2, `${entries[0]} ${entries[1]}`);
    });

    test('the slider draws the track, its silence where it is, and the played part over it', async () => {
      const drawn = await view.page.evaluate((id) => {
        const slider = document.querySelector(`#${id} .plm-audio-control`);
        const paths = [...slider.querySelectorAll('.plm-wave path')];
        const heights = [...paths[0].getAttribute('d').matchAll(/v([0-9.]+)/g)].map((m) => Number(m[1]));
        const bar = getComputedStyle(slider.querySelector('.plm-audio-progress'));
        return { on: slider.classList.contains('plm-wave-on'), count: paths.length, heights, bar: bar.display,
          fills: paths.map((path) => path.getAttribute('fill')), colour: bar.backgroundColor };
      }, player().id);
      assert.equal(drawn.on, true);
      assert.equal(drawn.count, 2);
      // Both in the bar's colour, the unplayed ones fainter.
      assert.deepEqual(drawn.fills, [drawn.colour, drawn.colour]);
      assert.equal(drawn.bar, 'none');
      assert.equal(drawn.heights.length, 200);
      // 5 to 10 s of 20 are silent: points 50 to 99.
      assert.ok(drawn.heights.slice(52, 98).every((h) => h === 4), 'the silence is flat');
      assert.ok(drawn.heights.slice(2, 48).every((h) => h > 40), 'the tone stands');
    });

    test('keys, clicks and the accessible value work as on the bar', async () => {
      const slider = player().part('plm-audio-control');
      await player().seek(4);
      await slider.focus();
      await slider.press('ArrowRight');
      let s = await player().state();
      assert.ok(Math.abs(s.time - 9) < 0.01, `time ${s.time}`);
      assert.equal(s.valueNow, '45');
      assert.equal(s.valueText, '00:09 / 00:20');
      await slider.press('End');
      assert.equal((await player().state()).valueNow, '100');
      const box = await slider.boundingBox();
      await slider.click({ position: { x: box.width * 0.25, y: box.height / 2 } });
      s = await player().until((x) => x.valueNow === '25', 'the slider at a quarter');
      assert.ok(Math.abs(s.time - 5) < 0.2, `time ${s.time}`);
      // The played part is cut where the position is.
      const clip = await view.page.evaluate((id) => document.querySelector(`#${id} .plm-wave-played`).style.clipPath, player().id);
      const cut = Number(clip.match(/^inset\(0(?:px)? ([0-9.]+)% 0(?:px)? 0(?:px)?\)$/)?.[1]);
      assert.ok(Math.abs(cut - (100 - (s.time / 20) * 100)) < 1, clip);
    });

    test('a finger drag seeks as on the bar', async () => {
      const bar = await player().part('plm-audio-control').boundingBox();
      const middle = bar.y + bar.height / 2;
      await view.page.touchscreen.touchStart(bar.x + bar.width * 0.1, middle);
      await player().until((x) => Math.abs(x.time - 2) < 0.4, 'the position under the finger');
      await view.page.touchscreen.touchMove(bar.x + bar.width * 0.6, middle);
      await view.page.touchscreen.touchEnd();
      await player().until((x) => Math.abs(x.time - 12) < 0.4, 'the position where the finger left');
    });

    test('every track plays at the quietest one\'s loudness, under the listener\'s volume', async () => {
      const heard = async (index) => {
        await player().item(index).click();
        const s = await player().until((x) => x.active[0] === index, `track ${index}`);
        return lufs(entries[index]) + 20 * Math.log10(s.volume);
      };
      const loud = await heard(0);
      const quiet = await heard(1);
      assert.ok(Math.abs(loud - quiet) < 0.5, `loud at ${loud}, quiet at ${quiet}`);
      // The quiet track plays as it is; the listener's half volume halves both.
      assert.equal((await player().state()).volume, 1);
      await view.page.evaluate((id) => {
        const input = document.querySelector(`#${id} .plm-volume`);
        input.value = '50';
        input.dispatchEvent(new Event('input'));
      }, player().id);
      assert.equal((await player().state()).volume, 0.5);
      assert.ok(Math.abs((await heard(0)) - quiet + 20 * Math.log10(2)) < 0.5, 'the loud track under half volume');
      assert.equal(await view.page.evaluate((id) => document.querySelector(`#${id} .plm-volume`).value, player().id), '50');
    });

    test('a track that was not read keeps the bar and plays at the listener\'s volume', async () => {
      await player().item(2).click();
      const s = await player().until((x) => x.active[0] === 2, 'the third track');
      assert.equal(s.volume, 0.5);
      const on = await view.page.evaluate((id) => document.querySelector(`#${id} .plm-audio-control`).classList.contains('plm-wave-on'), player().id);
      assert.equal(on, false);
      assert.notEqual(await view.page.evaluate((id) => getComputedStyle(document.querySelector(`#${id} .plm-audio-progress`)).display, player().id), 'none');
    });

    test('a widget without the features has neither', async () => {
      const other = view.player(1);
      const marks = await view.page.evaluate((id) => document.querySelector(`#${id}`).outerHTML.match(/data-wave|data-gain|plm-wave/g), other.id);
      assert.equal(marks, null);
      await other.item(0).click();
      assert.equal((await other.until((x) => x.active[0] === 0, 'the loud track')).volume, 1);
    });

    test('forced colours draw the bars in the system colours', async (t) => {
      if (!(await view.emulateMedia([{ name: 'forced-colors', value: 'active' }]))) return t.skip('no forced-colours emulation in Firefox');
      await player().item(0).click();
      const fills = await view.page.evaluate((id) => [...document.querySelectorAll(`#${id} .plm-wave path`)].map((p) => getComputedStyle(p).fill), player().id);
      const system = await view.page.evaluate(() => {
        const probe = document.body.appendChild(document.createElement('div'));
        probe.style.cssText = 'color: GrayText; background: Highlight';
        const style = getComputedStyle(probe);
        const colours = [style.color, style.backgroundColor];
        probe.remove();
        return colours;
      });
      assert.deepEqual(fills, system);
      await view.emulateMedia([{ name: 'forced-colors', value: 'none' }]);
      assert.deepEqual(view.errors, []);
    });
  });
}
