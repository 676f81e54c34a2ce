// What following the lyrics costs a page, in headless chromium: a two-minute track with 12 chapters
// and 80 timed lines, played at 16 times its speed, and the script's time at each line change (the
// current line marked and kept in view) and for laying out the chapters.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { spread } from './figures.mjs';

const kUsage = `usage: node bench/browser/track_text.mjs
  Publishes one player whose track has 12 chapters and 80 timed lyric lines with \`plumora publish\`
  (PLUMORA_BIN overrides build/plumora), plays it through in chromium at 16 times its speed and prints
  the median [min..max] of the script's time per line change and for the chapters.
`;

const clock = (ms) => new Date(ms).toISOString().slice(11, 23);

async function Main(args) {
  if (args.includes('--help') || args.includes('-h')) {
    process.stdout.write(kUsage);
    return 0;
  }
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-text-'));
  try {
    writeWav(path.join(scratch, 'talk.wav'), { seconds: 120, frequency: 220, sampleRate: 8000 });
    let chapters = 'WEBVTT\n\n';
    for (let i = 0; i < 12; ++i) chapters += `${clock(i * 10000)} --> ${clock((i + 1) * 10000)}\nChapter ${i + 1}\n\n`;
    fs.writeFileSync(path.join(scratch, 'talk.chapters.vtt'), chapters);
    let lyrics = '';
    for (let i = 0; i < 80; ++i) lyrics += `[${clock(1000 + i * 1450).slice(3, 11)}]Line ${i + 1} of the talk\n`;
    fs.writeFileSync(path.join(scratch, 'talk.lrc'), lyrics);
    const widget = path.join(scratch, 'w.plumora');
    runHarness(['new', widget], scratch);
    runHarness(['set', widget, 'm_arrPlaylist=["talk.wav|Talk|Bench||120|||ct"]', 'm_bShowChapters=1', 'm_bShowLyrics=1'],
      scratch);
    const site = path.join(scratch, 'site');
    runHarness(['publish', widget, '--out', site], scratch);

    const server = await startServer(site);
    const browser = await browserOf('chromium');
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(`${server.origin}/index.html`);
    await page.waitForFunction(() => document.querySelectorAll('.plm-lyrics p').length === 80 &&
      document.querySelectorAll('.plm-chapter-mark').length === 11, { timeout: 10000 }).catch(async (error) => {
      const seen = await page.evaluate(() => [document.querySelectorAll('.plm-lyrics p').length,
        document.querySelectorAll('.plm-chapter-mark').length]);
      throw new Error(`the page shows ${seen.join(' lines and ')} marks: ${error.message}`);
    });
    const figures = await page.evaluate(async () => {
      const proto = window.PlumoraText.prototype;
      const lines = [];
      const chapters = [];
      const timed = (name, into) => {
        const original = proto[name];
        proto[name] = function (...args) {
          const start = performance.now();
          const result = original.apply(this, args);
          into.push(performance.now() - start);
          return result;
        };
      };
      timed('showLine', lines);
      timed('showChapters', chapters);
      const root = document.querySelector('.plumora');
      root.querySelector('.plm-lyrics-toggle').click();
      const audio = root.querySelector('audio');
      audio.playbackRate = 16;
      await audio.play();
      await new Promise((resolve) => audio.addEventListener('ended', resolve, { once: true }));
      // Laid out again, as a track change or a first duration lays them out.
      for (let i = 0; i < 20; ++i) root.plumoraText.showChapters();
      return { lines, chapters, marked: root.querySelectorAll('.plm-lyrics [aria-current]').length };
    });
    const changes = figures.lines;
    process.stdout.write(`line changes: ${changes.length}, script per change ${spread(changes, 3)} ms\n`);
    process.stdout.write(`chapters laid out: ${figures.chapters.length}, script ${spread(figures.chapters, 3)} ms\n`);
    await context.close();
    await server.close();
    return 0;
  } finally {
    await closeBrowsers();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

process.exitCode = await Main(process.argv.slice(2));
