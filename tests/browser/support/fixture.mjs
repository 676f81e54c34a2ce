// One group of tests' world: generated media, pages published by the harness, a local
// server, and pages opened in the run's browser of one kind. Made by startFixture() in
// before(), removed by close() in after().
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after, before } from 'node:test';
import { browserKinds, browserOf, closeBrowsers } from './browsers.mjs';
import { locate } from './element.mjs';
import { requireHarness, runHarness } from './harness.mjs';
import { writePng, writeWav } from './media.mjs';
import { player } from './player.mjs';
import { startServer } from './server.mjs';

export { browserKinds, runHarness };

// The browsers stay open for the whole run and close after its last test, whether the files
// run together (tests/browser/run.mjs) or one by one (node --test FILE).
after(closeBrowsers);


// Tracks of different lengths and tones, so a test can tell them apart by duration.
const tracks = [
  { name: 'a.wav', seconds: 1.0, frequency: 440 },
  { name: 'b.wav', seconds: 1.2, frequency: 550 },
  { name: 'c.wav', seconds: 0.8, frequency: 660 },
  { name: 'd.wav', seconds: 1.4, frequency: 330 },
  // Not at 8000 Hz: Firefox stalls for good on a seek to the very end of that file.
  { name: 'long.wav', seconds: 30, frequency: 220, sampleRate: 11025 },
];
const covers = [
  { name: 'a.png', colour: [200, 40, 40] },
  { name: 'b.png', colour: [40, 160, 60] },
  { name: 'c.png', colour: [40, 60, 200] },
];

// The playlist entries most tests use: four tracks, the third without a cover.
export const fourTracks = [
  'a.wav|Title A|Artist A|a.png',
  'b.wav|Title B|Artist B|b.png',
  'c.wav|Title C|Artist C|',
  'd.wav|Title D|Artist D|c.png',
];

// The `plumora set` argument for a playlist of "file|title|artist|cover" entries.
export function playlist(entries) {
  return `m_arrPlaylist=${JSON.stringify(entries)}`;
}

function writeMedia(folder) {
  fs.mkdirSync(folder, { recursive: true });
  for (const track of tracks) writeWav(path.join(folder, track.name), track);
  for (const cover of covers) writePng(path.join(folder, cover.name), cover.colour);
  // Not audio at all: the browser refuses to decode it.
  fs.writeFileSync(path.join(folder, 'broken.wav'), 'this is not a wave file\n');
}

// What the open fixtures wrote, removed also when a run ends without closing them.
const scratchFolders = new Set();
process.on('exit', () => {
  for (const folder of scratchFolders) fs.rmSync(folder, { recursive: true, force: true });
});

// `browserKind` is "chromium" or "firefox"; tests that hold in both loop over browserKinds.
export async function startFixture(browserKind = 'chromium') {
  requireHarness();
  const browser = await browserOf(browserKind);
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-browser-'));
  const media = path.join(scratch, 'media');
  const sites = path.join(scratch, 'sites');
  scratchFolders.add(scratch);
  writeMedia(media);
  fs.mkdirSync(sites);
  const server = await startServer(sites);
  const views = new Set();

  const site = (name, report) => ({ name, dir: path.join(sites, name), url: `${server.origin}/${name}/index.html`, report });

  // Publishes one page from widgets given as lists of `plumora set` arguments; `missingFiles`
  // when their playlists name files that are not there on purpose.
  function publish(name, widgets, { publishFolders = [], missingFiles = false } = {}) {
    const files = widgets.map((settings, index) => {
      const file = path.join(media, `${name}-${index + 1}.plumora`);
      runHarness(['new', file], media);
      if (settings.length) runHarness(['set', file, ...settings], media);
      return file;
    });
    const folders = publishFolders.flatMap((entry) => ['--publish-folder', entry]);
    const args = ['publish', ...files, '--out', path.join(sites, name), ...folders];
    return site(name, runHarness(args, media, { partial: missingFiles }));
  }

  // Publishes the project's own demo page, as `make demo` does.
  function publishDemo(name) {
    return site(name, runHarness(['demo', '--out', path.join(sites, name)], media));
  }

  // Opens a published page in a fresh browser context (into `view` when given, see
  // publishedPage). `initScript` runs before the page's own scripts; `viewport` is
  // { width, height }. `errors` collects uncaught errors and console errors.
  async function open(published, { initScript, viewport } = {}, view = createView()) {
    const context = await browser.createBrowserContext();
    view.close = async () => {
      views.delete(view);
      await context.close();
    };
    views.add(view);
    const page = await context.newPage(browserKind === 'firefox' ? { type: 'window' } : {});
    if (viewport) await page.setViewport(viewport);
    if (initScript) await page.evaluateOnNewDocument(initScript);
    const errors = [];
    page.on('pageerror', (error) => errors.push(`pageerror: ${error.message}`));
    page.on('console', (message) => {
      // A missing file is the network's notice, not a script fault.
      if (message.type() === 'error' && !message.text().startsWith('Failed to load resource')) {
        errors.push(`console: ${message.text()}`);
      }
    });
    await page.goto(published.url);
    const ids = await page.$$eval('.plumora', (roots) => roots.map((root) => root.id));
    return Object.assign(view, { page, errors, ids, site: published, browserKind, fixture });
  }

  // Closes the pages this fixture opened and stops its server; the browser stays for the run.
  async function close() {
    await Promise.allSettled([...views].map((view) => view.close()));
    await server.close();
    fs.rmSync(scratch, { recursive: true, force: true });
    scratchFolders.delete(scratch);
  }

  const fixture = { browserKind, media, origin: server.origin, publish, publishDemo, open, close };
  return fixture;
}

// What a test uses of an open page; page, errors, ids, site, browserKind and fixture are
// filled in when it opens.
function createView() {
  const view = {
    // The player of the index-th widget on the page.
    player: (index = 0) => player(view, index),
    players: () => view.ids.map((id, index) => player(view, index)),
    // The index-th match of a selector; looked up when it acts, like the player's parts.
    element: (selector, index = 0) => locate(view.page, selector, index),
    count: (selector) => view.page.$$eval(selector, (found) => found.length),
    // Emulates CSS media features, e.g. [{ name: 'forced-colors', value: 'active' }], through
    // chromium's own protocol (puppeteer's emulateMediaFeatures refuses forced-colors).
    // Resolves to false in Firefox, which offers no such emulation: skip the test then.
    async emulateMedia(features) {
      if (view.browserKind !== 'chromium') return false;
      view.cdp ??= await view.page.createCDPSession();
      await view.cdp.send('Emulation.setEmulatedMedia', { features });
      return true;
    },
  };
  return view;
}

// The usual set-up of a group: registers hooks that publish one page (`widgets` as for
// publish, or 'demo' for the demo page) and open it before the group's tests, and close
// everything after them. Returns the view at once; it is usable from the first test on,
// and so are players taken from it now.
export function publishedPage(browserKind, name, widgets, { publishFolders, missingFiles, ...openOptions } = {}) {
  const view = createView();
  let fixture;
  before(async () => {
    fixture = await startFixture(browserKind);
    const site = widgets === 'demo' ? fixture.publishDemo(name) : fixture.publish(name, widgets, { publishFolders, missingFiles });
    await fixture.open(site, openOptions, view);
  });
  after(() => fixture?.close());
  return view;
}
