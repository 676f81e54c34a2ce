// Start-up cost of the runtime player beside two peers, in headless chromium: script
// evaluation, the first instance, each further instance and the JS heap per further widget.
// Peers come from this folder's own package.json (npm ci --ignore-scripts here first).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { median, parseArguments } from './figures.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));
const kRepository = path.resolve(kHere, '..', '..');
const kSizes = [1, 10, 100];
const kUsage = `usage: node bench/browser/startup.mjs [--runs N] [--sizes 1,10,100]
  Loads pages of 1, 10 and 100 widgets per player in headless chromium and prints the
  median over the runs (default 7) of each figure. The widget markup comes from
  \`plumora publish\` (PLUMORA_BIN overrides build/plumora).
`;

// Finds a peer's file in this folder's node_modules, with a hint when it is missing.
function PeerFile(relative) {
  const file = path.join(kHere, 'node_modules', relative);
  if (!fs.existsSync(file)) {
    process.stderr.write(`startup: ${file} is missing; run npm ci --ignore-scripts in bench/browser\n`);
    process.exit(1);
  }
  return file;
}

// Publishes one widget with a five-track playlist and returns its markup with "$ID$" back in.
async function PlumoraMarkup(browser, site, origin) {
  const file = path.join(site, 'bench.plumora');
  const tracks = ['a', 'b', 'c', 'd', 'e'].map((n) => `tone.wav|Track ${n}|Artist ${n}|`);
  runHarness(['new', file], site);
  runHarness(['set', file, `m_arrPlaylist=${JSON.stringify(tracks)}`, 'm_bShowPlaylist=1'], site);
  runHarness(['publish', file, '--out', path.join(site, 'published')], site);
  const page = await browser.newPage();
  await page.goto(`${origin}/published/index.html`);
  const markup = await page.$eval('.plumora', (root) => {
    const copy = root.cloneNode(true);
    copy.id = '$ID$';
    return copy.outerHTML;
  });
  await page.close();
  return markup;
}

function Players(plumoraMarkup) {
  return [
    {
      name: 'plumora',
      script: path.join(kRepository, 'resources', 'plumora.min.js'),
      css: path.join(kRepository, 'resources', 'plumora.css'),
      widget: (id) => plumoraMarkup.replaceAll('$ID$', id),
      create: "new Plumora('#' + id)",
    },
    {
      name: 'green-audio-player@1.1.2',
      script: PeerFile('green-audio-player/dist/js/green-audio-player.min.js'),
      css: PeerFile('green-audio-player/dist/css/green-audio-player.min.css'),
      widget: (id) => `<div id="${id}"><audio preload="metadata"><source src="tone.wav" type="audio/wav"></audio></div>`,
      create: "new GreenAudioPlayer('#' + id)",
    },
    {
      name: 'plyr@3.8.4',
      script: PeerFile('plyr/dist/plyr.min.js'),
      css: PeerFile('plyr/dist/plyr.css'),
      sprite: PeerFile('plyr/dist/plyr.svg'),
      widget: (id) => `<audio id="${id}" preload="metadata" controls><source src="tone.wav" type="audio/wav"></audio>`,
      create: "new Plyr('#' + id, { iconUrl: 'plyr.svg' })",
    },
  ];
}

// Writes one page per player and size; the script is not in the page, the run injects it.
function WritePages(site, players, sizes) {
  for (const player of players) {
    const folder = path.join(site, player.name);
    fs.mkdirSync(folder, { recursive: true });
    fs.copyFileSync(path.join(site, 'tone.wav'), path.join(folder, 'tone.wav'));
    fs.copyFileSync(player.script, path.join(folder, 'player.js'));
    fs.copyFileSync(player.css, path.join(folder, 'player.css'));
    if (player.sprite) fs.copyFileSync(player.sprite, path.join(folder, 'plyr.svg'));
    for (const size of sizes) {
      const widgets = Array.from({ length: size }, (_, i) => `<div class="slot">${player.widget(`w${i}`)}</div>`);
      fs.writeFileSync(path.join(folder, `${size}.html`), `<!doctype html>
<html lang="en"><head><meta charset="utf-8"><title>${player.name} x ${size}</title>
<link rel="stylesheet" href="player.css"></head>
<body>
${widgets.join('\n')}
</body></html>
`);
    }
  }
}

async function HeapAfterGc(cdp) {
  await cdp.send('HeapProfiler.collectGarbage');
  return (await cdp.send('Runtime.getHeapUsage')).usedSize;
}

// One page load: evaluates the script, makes the first instance, then the others.
async function MeasureOnce(browser, origin, player, size) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const cdp = await page.createCDPSession();
  const base = `${origin}/${player.name}`;
  await page.goto(`${base}/${size}.html`);
  await page.evaluate(async (url) => {
    window.benchCode = await (await fetch(url)).text();
    window.benchInstances = [];
  }, `${base}/player.js`);
  const evaluation = await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = window.benchCode;
    const start = performance.now();
    document.head.appendChild(script);
    return performance.now() - start;
  });
  await page.evaluate((source) => {
    window.benchCreate = new Function('id', `return ${source};`);
  }, player.create);
  const heapBefore = await HeapAfterGc(cdp);
  const first = await page.evaluate(() => {
    const start = performance.now();
    window.benchInstances.push(window.benchCreate('w0'));
    return performance.now() - start;
  });
  const heapFirst = await HeapAfterGc(cdp);
  const further = await page.evaluate((count) => {
    const start = performance.now();
    for (let i = 1; i < count; i++) window.benchInstances.push(window.benchCreate(`w${i}`));
    return performance.now() - start;
  }, size);
  const heapAll = await HeapAfterGc(cdp);
  await context.close();
  return {
    evaluation,
    first,
    furtherEach: size > 1 ? further / (size - 1) : null,
    total: first + further,
    heapFirst: heapFirst - heapBefore,
    heapEach: size > 1 ? (heapAll - heapFirst) / (size - 1) : null,
  };
}

function Cell(value, digits, unit = '') {
  return value === null ? '-' : `${value.toFixed(digits)}${unit}`;
}

async function Main() {
  const options = parseArguments(process.argv.slice(2), { name: 'startup', usage: kUsage, runs: 7, sizes: kSizes });
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-'));
  writeWav(path.join(site, 'tone.wav'), { seconds: 1, frequency: 440 });
  // Cross-origin isolation gives performance.now() its fine resolution.
  const server = await startServer(site, { headers: {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  const browser = await browserOf('chromium');
  try {
    const players = Players(await PlumoraMarkup(browser, site, server.origin));
    WritePages(site, players, options.sizes);
    process.stdout.write(`chromium ${await browser.version()}, median of ${options.runs} runs per row\n`);
    process.stdout.write('player                     widgets  script eval  first inst  further inst  all inst' +
      '  heap first  heap/further\n');
    for (const size of options.sizes) {
      for (const player of players) {
        const runs = [];
        for (let run = 0; run < options.runs; run++) runs.push(await MeasureOnce(browser, server.origin, player, size));
        const m = (key) => median(runs.map((r) => r[key]));
        process.stdout.write(`${player.name.padEnd(26)} ${String(size).padStart(7)}  ` +
          `${Cell(m('evaluation'), 3, ' ms').padStart(11)}  ${Cell(m('first'), 3, ' ms').padStart(10)}  ` +
          `${Cell(m('furtherEach') === null ? null : m('furtherEach') * 1000, 1, ' us').padStart(12)}  ` +
          `${Cell(m('total'), 2, ' ms').padStart(8)}  ${Cell(m('heapFirst') / 1024, 1, ' KB').padStart(10)}  ` +
          `${Cell(m('heapEach') === null ? null : m('heapEach') / 1024, 1, ' KB').padStart(12)}\n`);
      }
    }
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
