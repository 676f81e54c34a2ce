// First frame of a page whose widget has a long playlist, against the same page with three
// items, in headless chromium.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { median, parseArguments } from './figures.mjs';

const kSizes = [3, 1000, 10000];
const kUsage = `usage: node bench/browser/playlist.mjs [--runs N] [--sizes 3,1000,10000] [--resources DIR]
  Publishes one widget per playlist length with \`plumora publish\` (PLUMORA_BIN overrides
  build/plumora), loads each page in headless chromium and prints the median over the runs
  (default 5) of the time to its first contentful paint and to the first frame after the
  players started, and each page's ratio to the first size. --resources DIR serves the
  plumora.min.js and plumora.css found in DIR in place of the published ones, to compare
  versions side by side. --floor adds, for each size, the same page with its items hidden
  (parsed and styled, never laid out) and with the whole list hidden (parsed only): what no
  stylesheet for the items can go below.
`;

// The pages --floor adds: a rule appended to the published stylesheet, and its row's label.
const kFloors = [
  { suffix: 'items-hidden', rule: '.plm-playlist-item { display: none; }' },
  { suffix: 'list-hidden', rule: '.plm-playlist { display: none; }' },
];

// Takes --resources DIR, a folder that holds both runtime files.
function ResourcesArgument(args, i, options) {
  if (args[i] === '--floor') {
    options.floor = true;
    return i;
  }
  if (args[i] !== '--resources' || !args[i + 1] || !fs.existsSync(path.join(args[i + 1], 'plumora.css'))) return -1;
  options.resources = path.resolve(args[i + 1]);
  return i + 1;
}

// Publishes a widget whose playlist holds `size` items into site/SIZE/.
function Publish(site, size, resources) {
  const file = path.join(site, `${size}.plumora`);
  const settings = path.join(site, `${size}.json`);
  const tracks = Array.from({ length: size }, (_, i) => `tone.wav|Track number ${i + 1}|Artist ${i + 1}|`);
  fs.writeFileSync(settings, JSON.stringify({ m_arrPlaylist: tracks, m_bShowPlaylist: 1 }));
  runHarness(['new', file], site);
  runHarness(['set', file, '--json', settings], site);
  const out = path.join(site, String(size));
  runHarness(['publish', file, '--out', out], site);
  if (resources) {
    for (const name of ['plumora.min.js', 'plumora.css']) fs.copyFileSync(path.join(resources, name), path.join(out, name));
  }
  return out;
}

// Copies the published page into site/SIZE-SUFFIX/ with the floor's rule added.
function PublishFloor(out, { suffix, rule }) {
  const floor = `${out}-${suffix}`;
  fs.cpSync(out, floor, { recursive: true });
  fs.appendFileSync(path.join(floor, 'plumora.css'), `${rule}\n`);
}

// Runs in the page before its own scripts: the time of the first frame that follows the
// start-up listeners (the next frame's callback comes once that frame is drawn).
function RecordFirstFrame() {
  document.addEventListener('DOMContentLoaded', () => {
    setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => {
      window.benchFirstFrame = performance.now();
    })));
  });
}

async function MeasureOnce(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.evaluateOnNewDocument(RecordFirstFrame);
  await page.goto(url);
  await page.waitForFunction(() => window.benchFirstFrame !== undefined, { timeout: 120000 });
  const result = await page.evaluate(() => ({
    paint: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? null,
    frame: window.benchFirstFrame,
  }));
  await context.close();
  return result;
}

async function Main() {
  const options = parseArguments(process.argv.slice(2), { name: 'playlist', usage: kUsage, runs: 5, sizes: kSizes,
    extra: ResourcesArgument });
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-'));
  writeWav(path.join(site, 'tone.wav'), { seconds: 1, frequency: 440 });
  const server = await startServer(site);
  try {
    const pages = [];
    for (const size of options.sizes) {
      const out = Publish(site, size, options.resources);
      pages.push({ label: String(size), page: String(size) });
      for (const floor of options.floor ? kFloors : []) {
        PublishFloor(out, floor);
        pages.push({ label: `${size} ${floor.suffix}`, page: `${size}-${floor.suffix}` });
      }
    }
    const browser = await browserOf('chromium');
    process.stdout.write(`chromium ${await browser.version()}, median of ${options.runs} runs per row` +
      `${options.resources ? `, runtime files from ${options.resources}` : ''}\n`);
    const width = Math.max(5, ...pages.map((p) => p.label.length));
    process.stdout.write(`${'items'.padEnd(width)}   first paint   first frame   ratio to the first size\n`);
    // Runs are interleaved over the pages, so that a change in the machine's load touches
    // every row alike.
    const runs = pages.map(() => []);
    for (let run = 0; run < options.runs; run++) {
      for (const [i, { page }] of pages.entries()) runs[i].push(await MeasureOnce(browser, `${server.origin}/${page}/index.html`));
    }
    let base = null;
    for (const [i, { label }] of pages.entries()) {
      const paint = median(runs[i].map((r) => r.paint));
      const frame = median(runs[i].map((r) => r.frame));
      base ??= frame;
      process.stdout.write(`${label.padEnd(width)}  ${(paint === null ? '-' : `${paint.toFixed(1)} ms`).padStart(12)}  ` +
        `${`${frame.toFixed(1)} ms`.padStart(12)}   ${(frame / base).toFixed(2)}x\n`);
    }
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
