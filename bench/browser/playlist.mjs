// First frame of a page whose widget has a long playlist, against the same page with three
// items, in headless chromium.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { pairedRatios, parseArguments, recordFirstFrame, spread } from './figures.mjs';

const kSizes = [3, 1000, 10000];
const kUsage = `usage: node bench/browser/playlist.mjs [--runs N] [--sizes 3,1000,10000] [--resources DIR]
  Publishes one widget per playlist length with \`plumora publish\` (PLUMORA_BIN overrides
  build/plumora), loads each page in headless chromium and prints the median [min..max] over
  the runs (default 5) of the time to its first contentful paint and to the first frame after
  the players started, and of each page's ratio to the first size's page of the same run. --resources DIR serves the
  plumora.min.js and plumora.css found in DIR in place of the published ones, to compare
  versions side by side. --floor adds, for each size, the same page with its items hidden
  (parsed and styled, never laid out) and with the whole list hidden (parsed only): what no
  stylesheet for the items can go below, with the full page's ratio to each of the same run.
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

async function MeasureOnce(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(recordFirstFrame);
    await page.goto(url);
    const frame = await page.evaluate(() => window.benchFirstFrame);
    // The paint entry may come in after the frame.
    const paint = await page.evaluate(() => new Promise((resolve) => {
      new PerformanceObserver((list) => {
        const entry = list.getEntriesByName('first-contentful-paint')[0];
        if (entry) resolve(entry.startTime);
      }).observe({ type: 'paint', buffered: true });
      setTimeout(() => resolve(null), 5000);
    }));
    return { paint, frame };
  } finally {
    await context.close();
  }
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
      const full = pages.length;
      pages.push({ label: String(size), page: String(size) });
      for (const floor of options.floor ? kFloors : []) {
        PublishFloor(out, floor);
        pages.push({ label: `${size} ${floor.suffix}`, page: `${size}-${floor.suffix}`, floorOf: full });
      }
    }
    const browser = await browserOf('chromium');
    // Runs are interleaved over the pages, so that a change in the machine's load touches
    // every row alike, and each ratio pairs two pages of the same run.
    const runs = pages.map(() => []);
    for (let run = 0; run < options.runs; run++) {
      for (const [i, { page }] of pages.entries()) runs[i].push(await MeasureOnce(browser, `${server.origin}/${page}/index.html`));
    }
    process.stdout.write(`chromium ${await browser.version()}, ${options.runs} runs per row` +
      `${options.resources ? `, runtime files from ${options.resources}` : ''}; each figure is the median [min..max] ` +
      'over the runs, each ratio one of two pages of the same run\n');
    const frames = runs.map((r) => r.map((x) => x.frame));
    const rows = pages.map(({ label, floorOf }, i) => [label, spread(runs[i].map((r) => r.paint), 1, ' ms'),
      spread(frames[i], 1, ' ms'), spread(pairedRatios(frames[i], frames[0]), 2, 'x'),
      floorOf === undefined ? '' : spread(pairedRatios(frames[floorOf], frames[i]), 2, 'x')]);
    const header = ['items', 'first paint', 'first frame', 'frame / first row\'s', options.floor ? 'full page\'s frame / this' : ''];
    const widths = header.map((h, c) => Math.max(h.length, ...rows.map((r) => r[c].length)));
    for (const cells of [header, ...rows]) {
      process.stdout.write(`${cells.map((cell, c) => (c ? cell.padStart(widths[c]) : cell.padEnd(widths[c]))).join('   ').trimEnd()}\n`);
    }
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
