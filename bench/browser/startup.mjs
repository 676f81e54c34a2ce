// Start-up of pages of 1, 10, 100 and 300 players beside four peers and the browser's own audio
// controls (the floor: no script, no stylesheet), in headless chromium and Firefox: the time
// from navigation to the frame that first shows every player ready, and in chromium the main
// thread's script, style and layout time and counts up to that very frame. Each page loads in
// a fresh context, once with a cold cache and once as a returning visitor (the same page
// loaded before in that context). Plumora's pages are the ones `plumora publish` writes, with
// each widget's inline CSS, markup and start-up script; the peers' pages have the same shape.
// Every player plays the same one track. Each round loads every page once, the players' order
// turning with the round, and the ratios pair the pages of one round.
// Peers come from this folder's own package.json (npm ci --ignore-scripts here first).
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { browserOf, closeBrowsers } from '../../tests/browser/support/browsers.mjs';
import { writeWav } from '../../tests/browser/support/media.mjs';
import { startServer } from '../../tests/browser/support/server.mjs';
import { median, pairedRatios, parseArguments, recordReadyFrame, spread } from './figures.mjs';

const kHere = path.dirname(fileURLToPath(import.meta.url));
const kRepository = path.resolve(kHere, '..', '..');
const kSizes = [1, 10, 100, 300];
const kBrowsers = ['chromium', 'firefox'];
const kCaches = ['cached', 'cold'];

// The `plumora set` arguments that switch on what the player can do beyond its plain form,
// for --features: the goals hold with these on as well as off. Each feature that adds to the
// page or to the start-up lists its settings here. The track's waveform and loudness are read
// for them with `plumora analyze`.
const kFeatureSettings = ['m_bShowSpeed=1', 'm_bShowSkip=1', 'm_bShowDownload=1', 'm_bShowLengths=1',
  'm_bWaveformProgress=1', 'm_bEvenLoudness=1', 'm_bShowChapters=1', 'm_bShowLyrics=1'];

const kUsage = `usage: node bench/browser/startup.mjs [--runs N] [--sizes 1,10,100,300]
       [--browsers chromium,firefox] [--cache cached,cold] [--features] [--weight]
       [--frames-only] [--baseline HARNESS]
  Loads pages of 1, 10, 100 and 300 players of each kind, every page once a round over N
  rounds (default 11) after one round to warm up, and prints for each browser and cache its
  median [min..max] over the rounds: the time to the first frame that shows every player
  ready, the HTML's parse time and, in chromium, the script, style and layout time and the
  style and layout passes up to that frame; each page's ratio to plumora's and to the bare
  audio element's page of the same round; and what each further widget adds between the
  smallest and the largest page.
  --cache cached is the returning visitor (the page loaded once before in the same context),
  cold a first visit. --features adds plumora's page with the settings that switch on its
  further features (${kFeatureSettings.length ? kFeatureSettings.join(' ') : 'none yet'}).
  --weight adds plumora's pages without their inline CSS, and their markup alone (no
  stylesheets, no scripts): what parsing the bytes that each widget repeats costs.
  --frames-only leaves chromium's debugger and counters off: its notes of every script parsed
  cost the pages with scripts a little, which the floor has none of.
  --baseline HARNESS adds the pages that another build's harness publishes, to compare two
  versions in one run. Plumora's pages come from \`plumora publish\` (PLUMORA_BIN overrides
  build/plumora).
`;

// The one track every player gets.
const kTrack = 'tone.wav';

function ListArgument(known) {
  return (value) => {
    const list = value.split(',');
    return list.length && list.every((item) => known.includes(item)) ? list : null;
  };
}

const kListArguments = { '--browsers': ListArgument(kBrowsers), '--cache': ListArgument(kCaches) };

function ExtraArgument(args, i, options) {
  if (['--features', '--weight', '--frames-only'].includes(args[i])) {
    options[args[i].slice(2).replace('-only', 'Only')] = true;
    return i;
  }
  if (args[i] === '--baseline' && args[i + 1] && fs.existsSync(args[i + 1])) {
    options.baseline = path.resolve(args[i + 1]);
    return i + 1;
  }
  const list = kListArguments[args[i]]?.(args[i + 1] || '');
  if (!list) return -1;
  options[args[i].slice(2)] = list;
  return i + 1;
}

// Finds a peer's file in this folder's node_modules, with a hint when it is missing.
function PeerFile(relative) {
  const file = path.join(kHere, 'node_modules', relative);
  if (!fs.existsSync(file)) {
    process.stderr.write(`startup: ${file} is missing; run npm ci --ignore-scripts in bench/browser\n`);
    process.exit(1);
  }
  return file;
}

function RunHarness(harness, args, cwd) {
  try {
    // What analyze keeps of the track stays in the scratch folder.
    const env = { ...process.env, XDG_DATA_HOME: path.join(cwd, 'data') };
    return execFileSync(harness, args, { cwd, env, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    process.stderr.write(`startup: ${harness} ${args.join(' ')} failed (${error.status}): ${error.stderr}`);
    process.exit(1);
  }
}

// Publishes pages of `sizes` widgets of one track with `harness` into site/FOLDER/SIZE/ and
// returns the style of the wrapper that publish puts around each, which the other players'
// pages reuse.
function PublishPlumora(harness, site, folder, sizes, settings) {
  const file = path.join(site, `${folder}.plumora`);
  RunHarness(harness, ['new', file], site);
  RunHarness(harness, ['set', file, `m_arrPlaylist=${JSON.stringify([`${kTrack}|Tone|Bench|`])}`, ...settings], site);
  if (settings.length) RunHarness(harness, ['analyze', file], site);
  let wrapper = null;
  for (const size of sizes) {
    const out = path.join(site, folder, String(size));
    RunHarness(harness, ['publish', ...Array(size).fill(file), '--out', out], site);
    fs.copyFileSync(path.join(site, kTrack), path.join(out, kTrack));
    wrapper ??= /<div id="qx_plumora1" style="([^"]*)">/.exec(fs.readFileSync(path.join(out, 'index.html'), 'utf8'))[1];
  }
  return wrapper;
}

// The pages of --weight: plumora's page less what each pattern takes out of its HTML.
const kWeightPages = [
  ['no-inline-css', 'plumora, no inline CSS', [/<style>[\s\S]*?<\/style>\r?\n/g]],
  ['markup-only', 'plumora, markup alone', [/<style>[\s\S]*?<\/style>\r?\n/g, /<script[\s\S]*?<\/script>\r?\n/g, /<link rel="stylesheet"[^>]*>\r?\n/g]],
];

function CopyStripped(site, from, folder, size, patterns) {
  const out = path.join(site, folder, String(size));
  fs.cpSync(path.join(site, from, String(size)), out, { recursive: true });
  const page = path.join(out, 'index.html');
  fs.writeFileSync(page, patterns.reduce((html, pattern) => html.replace(pattern, ''), fs.readFileSync(page, 'utf8')));
}

// Each player's page: its files, one player's markup, the script that starts it, and the
// expression, evaluated in the page with `count` players, that is true once all are ready.
const kPlumoraReady = 'document.querySelectorAll(".plumora .plm-audio-control[aria-valuetext]").length === count';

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
      ready: 'document.querySelectorAll(".green-audio-player .play-pause-btn").length === count',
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
      ready: 'document.querySelectorAll(".plyr .plyr__controls").length === count',
    },
    {
      name: 'aplayer@1.10.1',
      files: {
        'player.js': PeerFile('aplayer/dist/APlayer.min.js'),
        'player.css': PeerFile('aplayer/dist/APlayer.min.css'),
      },
      widget: (id) => `<div id="${id}"></div>`,
      create: (id) => `new APlayer({ container: document.getElementById('${id}'), preload: 'metadata', ` +
        `audio: [{ name: 'Tone', artist: 'Bench', url: '${kTrack}' }] });`,
      ready: 'document.querySelectorAll(".aplayer .aplayer-body").length === count',
    },
    {
      name: 'mediaelement@7.1.0',
      files: {
        'player.js': PeerFile('mediaelement/build/mediaelement-and-player.min.js'),
        'player.css': PeerFile('mediaelement/build/mediaelementplayer.min.css'),
        'mejs-controls.svg': PeerFile('mediaelement/build/mejs-controls.svg'),
      },
      widget: (id) => `<audio id="${id}" preload="metadata" controls><source src="${kTrack}" type="audio/wav"></audio>`,
      // The player's own signal that it is ready.
      create: (id) => `new MediaElementPlayer('${id}', { iconSprite: 'mejs-controls.svg', ` +
        'success: function () { window.benchReady = (window.benchReady || 0) + 1; } });',
      ready: 'window.benchReady === count',
    },
    {
      name: 'audio element (floor)',
      floor: true,
      files: {},
      widget: (id) => `<audio id="${id}" preload="metadata" controls src="${kTrack}"></audio>`,
      create: null,
      ready: 'document.querySelectorAll("audio").length === count',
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

const Metrics = async (cdp) => Object.fromEntries((await cdp.send('Performance.getMetrics')).metrics.map(({ name, value }) => [name, value]));

// Chromium's main-thread counters at the frame: the page stops in the debugger as that frame's
// next callback starts, and the counters are read while it stands still. Script time counts on
// while the page stands in its callback, so the time since it stopped comes off, found from
// the page's clock read between two readings of the counters' clock.
function CountersAtPause(cdp) {
  return new Promise((resolve, reject) => {
    cdp.once('Debugger.paused', async () => {
      try {
        const first = await Metrics(cdp);
        const { result } = await cdp.send('Runtime.evaluate', { expression: '[performance.now(), window.benchPausedAt]', returnByValue: true });
        const second = await Metrics(cdp);
        await cdp.send('Debugger.resume');
        const [now, pausedAt] = result.value;
        const pausedTicks = (first.Timestamp + second.Timestamp) / 2 - (now - pausedAt) / 1000;
        resolve({
          script: (first.ScriptDuration - Math.max(0, first.Timestamp - pausedTicks)) * 1000,
          style: first.RecalcStyleDuration * 1000,
          layout: first.LayoutDuration * 1000,
          styles: first.RecalcStyleCount,
          layouts: first.LayoutCount,
        });
      } catch (error) {
        reject(error);
      }
    });
  });
}

// One page load in a fresh context, after a first load of the same page for a returning
// visitor: the frame that shows every player ready, the HTML's parse time, and when counted
// (chromium only) the counters at that frame.
async function MeasureOnce(browser, url, { ready, count, cached, counted }) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.evaluateOnNewDocument(`(${recordReadyFrame})(() => { const count = ${count}; return ${ready}; }, ${counted});`);
    if (cached) {
      await page.goto(url);
      await page.evaluate(() => window.benchReadyFrame);
      await page.goto('about:blank');
      // The visitor comes back later: what the first visit left to do (its media torn down,
      // its garbage collected) does not fall into the measured load.
      await new Promise((resolve) => setTimeout(resolve, kComeBackMs));
    }
    let counters = null;
    let cdp = null;
    if (counted) {
      cdp = await page.createCDPSession();
      await cdp.send('Performance.enable');
      await cdp.send('Debugger.enable');
      counters = CountersAtPause(cdp);
    }
    await page.goto(url);
    const frame = await page.evaluate(() => window.benchReadyFrame);
    const figures = { ...frame, ...(counters ? await counters : {}) };
    await cdp?.send('Debugger.disable');
    return figures;
  } finally {
    await context.close();
  }
}

const kComeBackMs = 500;

// Prints rows of cells under a header, the first `left` columns aligned left, the others right.
function Table(title, header, rows, left) {
  const widths = header.map((h, i) => Math.max(h.length, ...rows.map((r) => r[i].length)));
  const line = (cells) => cells.map((c, i) => (i < left ? c.padEnd(widths[i]) : c.padStart(widths[i]))).join('  ');
  process.stdout.write(`\n${title}\n${line(header)}\n${rows.map(line).join('\n')}\n`);
}

function Report(cache, players, sizes, results, runs, version, counted) {
  const floor = players.findIndex((player) => player.floor);
  const keys = counted ? ['frame', 'parse', 'script', 'style', 'layout'] : ['frame', 'parse'];
  const counts = counted ? ['styles', 'layouts'] : [];
  const of = (p, s, key) => results[p][s].map((r) => r[key] ?? null);
  const ratios = (values, p, s) => [
    p === 0 ? '' : spread(pairedRatios(values(p, s), values(0, s)), 2, 'x'),
    p === floor ? '' : spread(pairedRatios(values(p, s), values(floor, s)), 2, 'x'),
  ];
  process.stdout.write(`\n== ${version}, ${cache} ==\n`);
  Table(`frame that shows every player ready, the main thread's time until then (ms) and its passes; ${runs} rounds`,
    ['widgets', 'player', 'HTML KB', 'waited', ...keys, ...counts, 'frame / plumora', 'frame / floor'],
    sizes.flatMap((size, s) => players.map((player, p) => [String(size), player.name,
      (player.bytes[s] / 1024).toFixed(0), String(Math.max(...of(p, s, 'waited'))),
      ...keys.map((key) => spread(of(p, s, key), 1)), ...counts.map((key) => String(median(of(p, s, key)))),
      ...ratios((q, t) => of(q, t, 'frame'), p, s)])), 2);
  if (sizes.length < 2) return;
  const [first, last] = [0, sizes.length - 1];
  const further = (p, key) => of(p, last, key).map((v, round) => (v === null ? null : (v - of(p, first, key)[round]) / (sizes[last] - sizes[first])));
  Table(`each further widget, from ${sizes[first]} to ${sizes[last]} widgets (ms)`,
    ['player', ...keys, 'frame / plumora', 'frame / floor', ...(counted ? ['style / floor'] : [])],
    players.map((player, p) => [player.name, ...keys.map((key) => spread(further(p, key), 2)),
      ...ratios((q) => further(q, 'frame'), p),
      ...(counted ? [p === floor ? '' : spread(pairedRatios(further(p, 'style'), further(floor, 'style')), 2, 'x')] : [])]), 1);
}

async function Main() {
  const options = parseArguments(process.argv.slice(2), { name: 'startup', usage: kUsage, runs: 11, sizes: kSizes, extra: ExtraArgument });
  const sizes = [...new Set(options.sizes)].sort((a, b) => a - b);
  const kinds = options.browsers || kBrowsers;
  const caches = options.cache || kCaches;
  const harness = process.env.PLUMORA_BIN || path.join(kRepository, 'build', 'plumora');
  const site = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-bench-'));
  writeWav(path.join(site, kTrack), { seconds: 1, frequency: 440 });
  // Cross-origin isolation gives performance.now() its fine resolution.
  const server = await startServer(site, { headers: {
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
  } });
  try {
    const wrapper = PublishPlumora(harness, site, 'plumora', sizes, []);
    const players = [{ name: 'plumora', folder: 'plumora', ready: kPlumoraReady }];
    if (options.features) {
      PublishPlumora(harness, site, 'features', sizes, kFeatureSettings);
      players.push({ name: 'plumora, features on', folder: 'features', ready: kPlumoraReady });
    }
    if (options.baseline) {
      PublishPlumora(options.baseline, site, 'baseline', sizes, []);
      players.push({ name: 'plumora, baseline', folder: 'baseline', ready: kPlumoraReady });
    }
    if (options.weight) {
      for (const [folder, name, strip] of kWeightPages) {
        for (const size of sizes) CopyStripped(site, 'plumora', folder, size, strip);
        players.push({ name, folder, ready: 'document.querySelectorAll(".plumora").length === count' });
      }
    }
    for (const [i, peer] of Peers().entries()) {
      const folder = `peer${i + 1}`;
      for (const size of sizes) WritePeerPage(site, peer, folder, size, wrapper);
      players.push({ name: peer.name, folder, ready: peer.ready, floor: peer.floor });
    }
    for (const player of players) {
      player.bytes = sizes.map((size) => fs.statSync(path.join(site, player.folder, String(size), 'index.html')).size);
    }
    for (const kind of kinds) {
      const browser = await browserOf(kind);
      const version = `${kind} ${await browser.version()}`;
      for (const cache of caches) {
        // results[player][size] = one set of figures per round.
        const results = players.map(() => sizes.map(() => []));
        for (let round = -1; round < options.runs; round++) {
          for (const [s, size] of sizes.entries()) {
            for (let k = 0; k < players.length; k++) {
              const p = (k + Math.max(round, 0)) % players.length;
              const figures = await MeasureOnce(browser, `${server.origin}/${players[p].folder}/${size}/index.html`,
                { ready: players[p].ready, count: size, cached: cache === 'cached', counted: kind === 'chromium' && !options.framesOnly });
              if (round >= 0) results[p][s].push(figures);
            }
          }
        }
        Report(cache, players, sizes, results, options.runs, version, kind === 'chromium' && !options.framesOnly);
      }
    }
    process.stdout.write('\nEach figure is the median [min..max] over the rounds after one to warm up; a ratio pairs ' +
      'the pages of one round. "waited": the most frames a round waited after start-up for every player to be ready. ' +
      '"parse": from the end of the HTML\'s response to the document being interactive.\n');
  } finally {
    await closeBrowsers();
    await server.close();
    fs.rmSync(site, { recursive: true, force: true });
  }
}

await Main();
