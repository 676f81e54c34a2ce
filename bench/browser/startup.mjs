// Start-up of pages of 1, 10 and 100 players beside two peers and the browser's own audio
// controls (the floor: no script, no stylesheet), in headless chromium: the time from navigation
// to the first frame after the start-up listeners ran, and the main thread's script, style and
// layout time until then. Plumora's pages are the ones `plumora publish` writes, with each
// widget's inline CSS, markup and start-up script; the peers' pages have the same shape. Every
// player plays the same one track. Each round loads every page once, the players' order turning
// with the round, and the ratios pair the pages of one round.
// Peers come from this folder's own package.json (npm ci --ignore-scripts here first).
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { runHarness } from '../../tests/browser/support/harness.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { pairedRatios, parseArguments, recordFirstFrame, spread } from './figures.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));
const kSizes = [1, 10, 100];
const kUsage = `usage: node bench/browser/startup.mjs [--runs N] [--sizes 1,10,100]
  Loads pages of 1, 10 and 100 players of each kind in headless chromium, every page once a
  round over N rounds (default 9) after one round to warm up, and prints for each figure its
  median [min..max] over the rounds, the ratio to plumora's page of the same round, and what each
  further widget adds between the smallest and the largest page. Plumora's pages come from
  \`plumora publish\` (PLUMORA_BIN overrides build/plumora).
`;

// The one track every player gets.
const kTrack = 'tone.wav';

// Finds a peer's file in this folder's node_modules, with a hint when it is missing.
function PeerFile(relative) {
  const file = path.join(kHere, 'node_modules', relative);
  if (!fs.existsSync(file)) {
    process.stderr.write(`startup: ${file} is missing; run npm ci --ignore-scripts in bench/browser\n`);
    process.exit(1);
  }
  return file;
}

// Publishes size widgets of one track into site/plumora/SIZE/ and returns the style of the
// wrapper that publish puts around each, which the other players' pages reuse.
function PublishPlumora(site, sizes) {
  const file = path.join(site, 'bench.plumora');
  runHarness(['new', file], site);
  runHarness(['set', file, `m_arrPlaylist=${JSON.stringify([`${kTrack}|Tone|Bench|`])}`], site);
  let wrapper = null;
  for (const size of sizes) {
    const out = path.join(site, 'plumora', String(size));
    runHarness(['publish', ...Array(size).fill(file), '--out', out], site);
    fs.copyFileSync(path.join(site, kTrack), path.join(out, kTrack));
    wrapper ??= /<div id="qx_plumora1" style="([^"]*)">/.exec(fs.readFileSync(path.join(out, 'index.html'), 'utf8'))[1];
  }
  return wrapper;
}

function Peers() {
  return [
    {
      name: 'green-audio-player@1.1.2',
      files: {
        'player.js': PeerFile('green-audio-player/dist/js/green-audio-player.min.js'),
        'player.css': PeerFile('green-audio-player/dist/css/green-audio-player.min.css'),
      },
      widget: (id) => `<div id="${id}"><audio preload="metadata"><source src="${kTrack}" type="audio/wav"></audio></div>`,
      create: (id) => `new GreenAudioPlayer('#${id}');`,
    },
    {
      name: 'plyr@3.8.4',
      files: {
        'player.js': PeerFile('plyr/dist/plyr.min.js'),
        'player.css': PeerFile('plyr/dist/plyr.css'),
        'plyr.svg': PeerFile('plyr/dist/plyr.svg'),
      },
      widget: (id) => `<audio id="${id}" preload="metadata" controls><source src="${kTrack}" type="audio/wav"></audio>`,
      create: (id) => `new Plyr('#${id}', { iconUrl: 'plyr.svg' });`,
    },
    {
      name: 'audio element (floor)',
      files: {},
      widget: (id) => `<audio id="${id}" preload="metadata" controls src="${kTrack}"></audio>`,
      create: null,
    },
  ];
}

// Writes a peer's page of size players into site/FOLDER/SIZE/ the way publish writes plumora's:
// the stylesheet and the script once in the head, a start-up script for each player, each player
// in the same wrapper.
function WritePeerPage(site, peer, folder, size, wrapper) {
  const out = path.join(site, folder, String(size));
  fs.mkdirSync(out, { recursive: true });
  for (const [name, from] of Object.entries(peer.files)) fs.copyFileSync(from, path.join(out, name));
  fs.copyFileSync(path.join(site, kTrack), path.join(out, kTrack));
  const ids = Array.from({ length: size }, (_, i) => `player${i + 1}`);
  const head = [
    peer.files['player.css'] ? '<link rel="stylesheet" href="player.css">' : '',
    peer.files['player.js'] ? '<script type="text/javascript" src="player.js"></script>' : '',
    ...(peer.create ? ids.map((id) => `<script type="text/javascript">
document.addEventListener('DOMContentLoaded', function(event)
{
   ${peer.create(id)}
});
</script>`) : []),
  ].filter(Boolean);
  const body = ids.map((id, i) => `<div id="qx_${i + 1}" style="${wrapper}">\n${peer.widget(id)}\n</div>`);
  fs.writeFileSync(path.join(out, 'index.html'), `<!doctype html>
<html lang="en">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${peer.name} x ${size}</title>
<link rel="icon" href="data:,">
${head.join('\n')}
</head>
<body>
${body.join('\n')}
</body>
</html>
`);
}

// One page load in a fresh context: its first frame after start-up and the main thread's time
// until just after it, in milliseconds.
async function MeasureOnce(browser, url) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send('Performance.enable');
    await page.evaluateOnNewDocument(recordFirstFrame);
    await page.goto(url);
    const frame = await page.evaluate(() => window.benchFirstFrame);
    const { metrics } = await cdp.send('Performance.getMetrics');
    const seconds = Object.fromEntries(metrics.map(({ name, value }) => [name, value]));
    return {
      frame,
      script: seconds.ScriptDuration * 1000,
      style: seconds.RecalcStyleDuration * 1000,
      layout: seconds.LayoutDuration * 1000,
    };
  } finally {
    await context.close();
  }
}

const kFigures = ['frame', 'script', 'style', 'layout'];

// Prints rows of cells under a header, the first `left` columns aligned left, the others right.
function Table(title, header, rows, left) {
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => cells.map((c, i) => (i < left ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  process.stdout.write(`\n${title}\n${line(header)}\n${rows.map(line).join('\n')}\n`);
}

async function Main() {
  const options = parseArguments(process.argv.slice(2), { name: 'startup', usage: kUsage, runs: 9, sizes: kSizes });
  const sizes = [...new Set(options.sizes)].sort((a, b) => a - b);
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-'));
  writeWav(path.join(site, kTrack), { seconds: 1, frequency: 440 });
  // Cross-origin isolation gives performance.now() its fine resolution.
  const server = await startServer(site, { headers: {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  try {
    const wrapper = PublishPlumora(site, sizes);
    const players = [{ name: 'plumora', folder: 'plumora' }];
    for (const [i, peer] of Peers().entries()) {
      const folder = `peer${i + 1}`;
      for (const size of sizes) WritePeerPage(site, peer, folder, size, wrapper);
      players.push({ name: peer.name, folder });
    }
    const browser = await browserOf('chromium');
    // results[player][size] = one { frame, script, style, layout } per round.
    const results = players.map(() => sizes.map(() => []));
    for (let round = -1; round < options.runs; round++) {
      for (const [s, size] of sizes.entries()) {
        for (let k = 0; k < players.length; k++) {
          const p = (k + Math.max(round, 0)) % players.length;
          const figures = await MeasureOnce(browser, `${server.origin}/${players[p].folder}/${size}/index.html`);
          if (round >= 0) results[p][s].push(figures);
        }
      }
    }

    process.stdout.write(`chromium ${await browser.version()}, ${options.runs} rounds after one to warm up; ` +
      'each figure is the median [min..max] over the rounds, in ms; a ratio is to plumora\'s page of the same round\n');
    const of = (p, s, key) => results[p][s].map((r) => r[key]);
    Table('first frame after start-up, and the main thread\'s time until then',
      ['widgets', 'player', 'first frame', 'script', 'style', 'layout', 'first frame / plumora'],
      sizes.flatMap((size, s) => players.map((player, p) => [String(size), player.name,
        ...kFigures.map((key) => spread(of(p, s, key), 1)),
        p === 0 ? '' : spread(pairedRatios(of(p, s, 'frame'), of(0, s, 'frame')), 2, 'x')])), 2);
    if (sizes.length > 1) {
      const [first, last] = [0, sizes.length - 1];
      const further = (p, key) => of(p, last, key).map((v, round) => (v - of(p, first, key)[round]) / (sizes[last] - sizes[first]));
      Table(`each further widget, from ${sizes[first]} to ${sizes[last]} widgets`,
        ['player', 'frame', 'script', 'style', 'layout', 'frame / plumora'],
        players.map((player, p) => [player.name, ...kFigures.map((key) => spread(further(p, key), 2)),
          p === 0 ? '' : spread(pairedRatios(further(p, 'frame'), further(0, 'frame')), 2, 'x')]), 1);
    }
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
