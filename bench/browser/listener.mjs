// What remembering the listener costs a page, in headless chromium: the first frame after start-up
// of cached pages of 1 and 100 players whose runtime is the one before the listener's memory, and
// the current one with its settings as published (the default widget, every new setting off,
// every new control on), interleaved round by round; then how long after a player is ready a
// reload stands at the remembered place of a long track.
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { pairedRatios, parseArguments, recordFirstFrame, spread } from './figures.mjs';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const kSizes = [1, 100];
const kUsage = `usage: node bench/browser/listener.mjs [--runs N] [--sizes 1,100] [--before REV]
  Publishes pages of 1 and 100 players with \`plumora publish\` (PLUMORA_BIN overrides
  build/plumora) in each variant of the settings, and the default page once more with the runtime
  files of git revision REV (default: the last one before the listener's memory). Loads every
  page once a round, cached (a first load in the same context before), over N rounds (default 9)
  after one to warm up, and prints the median [min..max] of the first frame after start-up, each
  further widget's share and the ratio to the page before; then the time from a reloaded
  player's metadata to its standing at the remembered place.
`;

const kTrack = 'tone.wav';
const kTalk = 'talk.wav';

// The variants of a widget, as `plumora set` arguments beside its one-track playlist.
const kVariants = [
  { name: 'default', settings: [] },
  { name: 'every new setting off', settings: ['m_bKeys=0', 'm_bRememberVolume=0', 'm_bRememberPosition=0',
    'm_bContinuePlaying=0'] },
  { name: 'every new control on', settings: ['m_bShowSpeed=1', 'm_bShowSkip=1', 'm_bShowDownload=1',
    `m_arrPlaylist=${JSON.stringify([`${kTrack}|Tone|Bench||1`])}`] },
];

function BeforeArgument(args, i, options) {
  if (args[i] !== '--before' || !args[i + 1]) return -1;
  options.before = args[i + 1];
  return i + 1;
}

// The last revision whose runtime remembered nothing.
function RevisionBefore() {
  const first = execFileSync('git', ['log', '--format=%H', '-S', 'sessionStorage', '--', 'resources/plumora.js'],
    { cwd: kRepository, encoding: 'utf8' }).trim().split('\n').pop();
  return `${first}^`;
}

function Publish(site, folder, settings, size) {
  const file = path.join(site, `${folder}-${size}.plumora`);
  runHarness(['new', file], site);
  runHarness(['set', file, `m_arrPlaylist=${JSON.stringify([`${kTrack}|Tone|Bench|`])}`, ...settings], site);
  const out = path.join(site, folder, String(size));
  runHarness(['publish', ...Array(size).fill(file), '--out', out], site);
  fs.copyFileSync(path.join(site, kTrack), path.join(out, kTrack));
  return out;
}

// Loads the page once to fill the cache, then again to measure: its first frame after start-up.
async function MeasureCached(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(recordFirstFrame);
    await page.goto(url);
    await page.evaluate(() => window.benchFirstFrame);
    await page.reload();
    return await page.evaluate(() => window.benchFirstFrame);
  } finally {
    await context.close();
  }
}

// Runs before the page's scripts: notes when the audio's metadata arrive and when it first
// stands within a second of the place the player resumes from.
function RecordResume() {
  window.benchResume = new Promise((resolve) => {
    let ready = null;
    const check = (event) => {
      const audio = event.target;
      if (event.type === 'loadedmetadata') ready ??= performance.now();
      if (ready !== null && Math.abs(audio.currentTime - 95) < 1) {
        resolve({ ready, placed: performance.now(), label: document.querySelector('.plm-play').getAttribute('aria-label') });
      }
    };
    for (const type of ['loadedmetadata', 'seeked', 'timeupdate', 'canplay']) document.addEventListener(type, check, true);
    setTimeout(() => resolve(null), 5000);
  });
}

// Reloads a page whose long track was left at 100 s: from its metadata to its place, in ms.
async function MeasureResume(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.goto(url);
    await page.evaluate(() => localStorage.setItem('plumora', JSON.stringify({ p: { [new URL('talk.wav', location).href]: 100 } })));
    await page.evaluateOnNewDocument(RecordResume);
    await page.reload();
    const result = await page.evaluate(() => window.benchResume);
    return result && result.label === 'Resume 01:35' ? result.placed - result.ready : null;
  } finally {
    await context.close();
  }
}

async function Main() {
  const options = parseArguments(process.argv.slice(2), { name: 'listener', usage: kUsage, runs: 9, sizes: kSizes,
    extra: BeforeArgument });
  const sizes = [...new Set(options.sizes)].sort((a, b) => a - b);
  const before = options.before || RevisionBefore();
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-'));
  writeWav(path.join(site, kTrack), { seconds: 1, frequency: 440 });
  writeWav(path.join(site, kTalk), { seconds: 320, frequency: 200, sampleRate: 11025 });
  const server = await startServer(site, { headers: {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  try {
    const pages = [{ name: `before (${before})`, folder: 'before' }];
    for (const size of sizes) {
      const out = Publish(site, 'before', [], size);
      for (const name of ['plumora.min.js', 'plumora.css']) {
        fs.writeFileSync(path.join(out, name), execFileSync('git', ['show', `${before}:resources/${name}`], { cwd: kRepository }));
      }
    }
    for (const variant of kVariants) {
      const folder = `now-${variant.name}`;
      for (const size of sizes) Publish(site, folder, variant.settings, size);
      pages.push({ name: variant.name, folder });
    }
    const talk = path.join(site, 'talk.plumora');
    runHarness(['new', talk], site);
    runHarness(['set', talk, `m_arrPlaylist=${JSON.stringify([`${kTalk}|Talk|Bench|`])}`], site);
    runHarness(['publish', talk, '--out', path.join(site, 'talk')], site);
    fs.copyFileSync(path.join(site, kTalk), path.join(site, 'talk', kTalk));

    const browser = await browserOf('chromium');
    const frames = pages.map(() => sizes.map(() => []));
    const resumes = [];
    for (let round = -1; round < options.runs; round++) {
      for (const [s, size] of sizes.entries()) {
        for (let k = 0; k < pages.length; k++) {
          const p = (k + Math.max(round, 0)) % pages.length;
          const frame = await MeasureCached(browser, `${server.origin}/${pages[p].folder}/${size}/index.html`);
          if (round >= 0) frames[p][s].push(frame);
        }
      }
      const resume = await MeasureResume(browser, `${server.origin}/talk/index.html`);
      if (round >= 0) resumes.push(resume);
    }

    process.stdout.write(`chromium ${await browser.version()}, ${options.runs} rounds after one to warm up, cached pages; ` +
      'median [min..max] over the rounds in ms; a ratio is to the page before of the same round\n\n');
    const rows = [['page', ...sizes.map((size) => `${size} widget${size > 1 ? 's' : ''}`), 'per further widget', 'further / before']];
    const further = (p) => frames[p][sizes.length - 1].map((v, r) => (v - frames[p][0][r]) / (sizes[sizes.length - 1] - sizes[0]));
    for (const [p, page] of pages.entries()) {
      rows.push([page.name, ...sizes.map((size, s) => spread(frames[p][s], 1)), spread(further(p), 3),
        p === 0 ? '' : spread(pairedRatios(further(p), further(0)), 3, 'x')]);
    }
    const widths = rows[0].map((_, i) => Math.max(...rows.map((row) => row[i].length)));
    for (const row of rows) process.stdout.write(row.map((cell, i) => (i ? cell.padStart(widths[i]) : cell.padEnd(widths[i]))).join('  ') + '\n');
    process.stdout.write(`\nreload of a long track left at 1:40, from its metadata to standing at 1:35 with "Resume 01:35": ` +
      `${spread(resumes, 2)} ms (${resumes.filter((r) => r === null).length} of ${resumes.length} never got there)\n`);
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
