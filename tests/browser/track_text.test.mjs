// Chapters and lyrics read from the tracks: marks on the bar, a list that jumps, the current chapter
// beside the title, a lyrics panel that follows the time, and links that start at a time.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { browserKinds, playlist, startFixture } from './support/fixture.mjs';

// Field 7 says what the importer found: chapters and timed lyrics for the long track, untimed
// lyrics for the short one.
const entries = ['long.wav|Long|Slow||30|||ct', 'a.wav|Title A|Artist A||1|||l', 'b.wav|Title B|Artist B|'];

function readText(id) {
  const root = document.getElementById(id);
  const texts = (selector) => Array.from(root.querySelectorAll(selector)).map((e) => e.textContent);
  return {
    time: root.querySelector('audio').currentTime,
    paused: root.querySelector('audio').paused,
    now: root.querySelector('.plm-chapter-now')?.textContent ?? null,
    chapters: texts('.plm-chapters li button'),
    chaptersHidden: root.querySelector('.plm-chapters')?.hidden ?? null,
    marks: Array.from(root.querySelectorAll('.plm-chapter-mark')).map((m) => [m.title, m.style.left]),
    lines: texts('.plm-lyrics p'),
    current: root.querySelector('.plm-lyrics [aria-current="true"]')?.textContent ?? null,
    lyricsHidden: root.querySelector('.plm-lyrics-toggle')?.hidden ?? null,
  };
}

for (const browserKind of browserKinds) {
  describe(`chapters and lyrics (${browserKind})`, { timeout: 90000 }, () => {
    let fixture;
    let site;
    before(async () => {
      fixture = await startFixture(browserKind);
      fs.writeFileSync(path.join(fixture.media, 'long.chapters.vtt'),
        'WEBVTT\n\n00:00.000 --> 00:10.000\nOpening <b>&amp;</b> more\n\n00:10.000 --> 00:20.000\nMiddle\n\n' +
        '00:20.000 --> 00:30.000\n<script>window.ran = 1</script> --> end\n');
      fs.writeFileSync(path.join(fixture.media, 'long.lrc'),
        '[00:01.00]first line\n[00:03.00]<img src=x onerror="window.ran = 2"> second\n[00:12.00]third\n');
      fs.writeFileSync(path.join(fixture.media, 'a.txt'), 'plain one\nplain two\n');
      site = fixture.publish('text', [[playlist(entries), 'm_bShowPlaylist=1', 'm_bShowChapters=1', 'm_bShowLyrics=1',
        'm_strLabelLyrics=Transcript']]);
    });
    after(() => fixture?.close());

    test('publishes inert WebVTT beside the media and marks the chapters on the bar', async () => {
      const chapters = fs.readFileSync(path.join(site.dir, 'long.chapters.vtt'), 'utf8');
      assert.match(chapters, /^WEBVTT\n\n1\n00:00:00\.000 --> 00:00:10\.000\nOpening &amp; more\n/);
      // A cue's tags say nothing of its words; an arrow in the words cannot end its timing.
      assert.match(chapters, /\nwindow\.ran = 1 --&gt; end\n/);
      assert.match(fs.readFileSync(path.join(site.dir, 'long.lyrics.vtt'), 'utf8'),
        /\n&lt;img src=x onerror="window\.ran = 2"&gt; second\n/);
      assert.ok(fs.existsSync(path.join(site.dir, 'a.lyrics.txt')));
      assert.ok(!fs.existsSync(path.join(site.dir, 'b.chapters.vtt')));

      const view = await fixture.open(site);
      const id = view.ids[0];
      const player = view.player();
      await player.waitForMetadata();
      await view.page.waitForFunction((root) => document.querySelectorAll(`#${root} .plm-chapter-mark`).length === 2, {}, id);
      const s = await view.page.evaluate(readText, id);
      assert.deepEqual(s.chapters, ['0:00 Opening & more', '0:10 Middle', '0:20 window.ran = 1 --> end']);
      assert.deepEqual(s.marks.map(([title, left]) => [title, Math.round(parseFloat(left))]),
        [['Middle', 33], ['window.ran = 1 --> end', 67]]);
      assert.equal(s.lines[1], '<img src=x onerror="window.ran = 2"> second');
      assert.equal(s.now, 'Opening & more');
      assert.equal(await view.page.evaluate(() => window.ran), undefined);
      assert.deepEqual(view.errors, []);
      await view.close();
    });

    test('a chapter in the list seeks there, and the lyrics follow the time', async () => {
      const view = await fixture.open(site);
      const id = view.ids[0];
      const player = view.player();
      await player.waitForMetadata();
      await view.page.waitForFunction((root) => document.querySelectorAll(`#${root} .plm-lyrics p`).length === 3, {}, id);
      const toggle = view.element(`#${id} .plm-lyrics-toggle`);
      assert.equal(await view.page.$eval(`#${id} .plm-lyrics-toggle`, (b) => b.textContent), 'Transcript');
      await toggle.click();
      assert.equal(await view.page.$eval(`#${id} .plm-lyrics-toggle`, (b) => b.getAttribute('aria-expanded')), 'true');
      await view.page.$eval(`#${id} .plm-chapters`, (details) => (details.open = true));
      await view.element(`#${id} .plm-chapters li button`, 1).click();
      let s = await player.until((x) => !x.paused && x.time >= 10, 'the jump to the second chapter');
      assert.ok(s.time < 15, `jumped to ${s.time}`);
      await view.page.waitForFunction((root) => {
        const line = document.querySelector(`#${root} .plm-lyrics [aria-current="true"]`);
        return line && line.textContent === 'third';
      }, {}, id);
      s = await view.page.evaluate(readText, id);
      assert.equal(s.now, 'Middle');
      // Both scroll in the player's colour over its surface: Firefox would put its light slab beside them.
      const bars = await view.page.evaluate((root) => ['.plm-chapters ol', '.plm-lyrics'].map((selector) => {
        const style = getComputedStyle(document.querySelector(`#${root} ${selector}`));
        return [style.scrollbarWidth, style.scrollbarColor === 'auto' ? 'auto' : 'player'];
      }), id);
      assert.deepEqual(bars, [['thin', 'player'], ['thin', 'player']]);
      // Untimed lyrics of the next track, as plain lines.
      await view.element(`#${id} .plm-playlist-item`, 1).click();
      await view.page.waitForFunction((root) => document.querySelectorAll(`#${root} .plm-lyrics p`).length === 2, {}, id);
      s = await view.page.evaluate(readText, id);
      assert.deepEqual(s.lines, ['plain one', 'plain two']);
      assert.equal(s.chaptersHidden, true);
      // A track without either shows neither control.
      await view.element(`#${id} .plm-playlist-item`, 2).click();
      await view.page.waitForFunction((root) => document.querySelector(`#${root} .plm-lyrics-toggle`).hidden, {}, id);
      assert.deepEqual(view.errors, []);
      await view.close();
    });

    test('a link with a time starts the player there', async () => {
      const view = await fixture.open({ ...site, url: `${site.url}#t=0:21` });
      const s = await view.player().until((x) => x.time >= 20.5, 'the linked time');
      assert.ok(s.time < 26, `started at ${s.time}`);
      assert.deepEqual(view.errors, []);
      await view.close();
    });

    test('a player whose tracks carry neither gets no controls, and a link still starts it there', async () => {
      const plain = fixture.publish('text-plain', [[playlist(['b.wav|Title B|Artist B|']), 'm_bShowChapters=1', 'm_bShowLyrics=1'],
        [playlist(entries), 'm_bShowPlaylist=1', 'm_bShowChapters=1', 'm_bShowLyrics=1']]);
      const view = await fixture.open({ ...plain, url: `${plain.url}#t=0:01` });
      const [first, second] = view.ids;
      await view.player().until((x) => x.time >= 0.9, 'the linked time');
      await view.page.waitForFunction((id) => !!document.querySelector(`#${id} .plm-text-row`), {}, second);
      assert.equal(await view.page.evaluate((id) => document.querySelectorAll(`#${id} .plm-text-row, #${id} .plm-lyrics`).length, first), 0);
      assert.deepEqual(view.errors, []);
      await view.close();
    });
  });
}
