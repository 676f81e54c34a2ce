// One test file's world: generated media, pages published by the harness, a local server
// and a headless chromium, all made in before() and removed in after().
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { WritePng, WriteWav } from './media.mjs';
import { StartServer } from './server.mjs';

const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const kHarness = process.env.PLUMORA_BIN || path.join(kRepository, 'build', 'plumora');
// The setting first, then chromium on PATH, then Debian's place for it.
function FindChromium() {
  if (process.env.PLUMORA_CHROMIUM) return process.env.PLUMORA_CHROMIUM;
  for (const folder of (process.env.PATH || '').split(path.delimiter).filter(Boolean)) {
    for (const name of ['chromium', 'chromium-browser']) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // Not in this folder.
      }
    }
  }
  return '/usr/bin/chromium';
}

const kChromium = FindChromium();
const kChromiumArgs = [
  '--autoplay-policy=no-user-gesture-required',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-gpu',
  '--disable-quic',
];

// Tracks of different lengths and tones, so a test can tell them apart by duration.
const kTracks = [
  { name: 'a.wav', seconds: 1.0, frequency: 440 },
  { name: 'b.wav', seconds: 1.2, frequency: 550 },
  { name: 'c.wav', seconds: 0.8, frequency: 660 },
  { name: 'd.wav', seconds: 1.4, frequency: 330 },
  { name: 'long.wav', seconds: 30, frequency: 220, sampleRate: 8000 },
];
const kCovers = [
  { name: 'a.png', colour: [200, 40, 40] },
  { name: 'b.png', colour: [40, 160, 60] },
  { name: 'c.png', colour: [40, 60, 200] },
];

// The playlist entries most tests use: four tracks, the third without a cover.
export const kFourTracks = [
  'a.wav|Title A|Artist A|a.png',
  'b.wav|Title B|Artist B|b.png',
  'c.wav|Title C|Artist C|',
  'd.wav|Title D|Artist D|c.png',
];

export function Playlist(entries) {
  return `m_arrPlaylist=${JSON.stringify(entries)}`;
}

function RequireFile(file, what, remedy) {
  if (!fs.existsSync(file)) throw new Error(`${what} not found at ${file}; ${remedy}`);
}

function WriteMedia(folder) {
  fs.mkdirSync(folder, { recursive: true });
  for (const track of kTracks) WriteWav(path.join(folder, track.name), track);
  for (const cover of kCovers) WritePng(path.join(folder, cover.name), cover.colour);
  // Not audio at all: the browser refuses to decode it.
  fs.writeFileSync(path.join(folder, 'broken.wav'), 'this is not a wave file\n');
}

// Starts Debian's chromium headless, never a downloaded browser.
export function LaunchChromium() {
  RequireFile(kChromium, 'chromium', 'install it (apt-get install chromium) or set PLUMORA_CHROMIUM');
  return chromium.launch({ executablePath: kChromium, headless: true, args: kChromiumArgs });
}

export function RunHarness(args, cwd) {
  RequireFile(kHarness, 'the plumora harness', 'build the project first or set PLUMORA_BIN');
  try {
    return execFileSync(kHarness, args, { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    throw new Error(`plumora ${args.join(' ')} failed (${error.status}): ${error.stderr}`);
  }
}

export async function StartEnvironment() {
  RequireFile(kHarness, 'the plumora harness', 'build the project first or set PLUMORA_BIN');
  RequireFile(kChromium, 'chromium', 'install it (apt-get install chromium) or set PLUMORA_CHROMIUM');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-browser-'));
  const media = path.join(scratch, 'media');
  const sites = path.join(scratch, 'sites');
  WriteMedia(media);
  fs.mkdirSync(sites);
  const server = await StartServer(sites);
  let browser;
  try {
    browser = await LaunchChromium();
  } catch (error) {
    // A server left open would keep the test process alive.
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
    throw error;
  }

  // Publishes one page from widgets given as lists of `plumora set` arguments.
  function Publish(name, widgets, { publishFolders = [] } = {}) {
    const files = widgets.map((settings, index) => {
      const file = path.join(media, `${name}-${index + 1}.plumora`);
      RunHarness(['new', file], media);
      if (settings.length) RunHarness(['set', file, ...settings], media);
      return file;
    });
    const out = path.join(sites, name);
    const folders = publishFolders.flatMap((entry) => ['--publish-folder', entry]);
    const report = RunHarness(['publish', ...files, '--out', out, ...folders], media);
    return { name, dir: out, url: `${server.origin}/${name}/index.html`, report };
  }

  // Publishes the project's own demo page, as `make demo` does.
  function PublishDemo(name) {
    const out = path.join(sites, name);
    const report = RunHarness(['demo', '--out', out], media);
    return { name, dir: out, url: `${server.origin}/${name}/index.html`, report };
  }

  // Opens a published page; `errors` collects uncaught errors and console errors.
  async function Open(site, { initScript } = {}) {
    const context = await browser.newContext();
    // Nothing leaves the machine: the sample playlist names a remote server.
    await context.route((url) => url.origin !== server.origin, (route) => route.abort());
    if (initScript) await context.addInitScript(initScript);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
    page.on('console', (message) => {
      // A missing file is the network's notice, not a script fault.
      if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
        errors.push(`console: ${message.text()}`);
      }
    });
    await page.goto(site.url);
    const ids = await page.$$eval('.plumora', (roots) => roots.map((root) => root.id));
    return { page, errors, ids, site, close: () => context.close() };
  }

  async function Close() {
    await browser.close();
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
  }

  return { Publish, PublishDemo, Open, Close, media, origin: server.origin };
}
