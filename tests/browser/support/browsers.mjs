// The browsers of one test run: each kind is launched once, on first use, and closed with
// whatever it needed (the audio sink, the proxy that refuses outside requests) when the run
// ends. Debian's binaries only; nothing is downloaded.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// Which kinds the suite runs in; PLUMORA_BROWSERS narrows it (e.g. "chromium").
export const browserKinds = (process.env.PLUMORA_BROWSERS || 'chromium,firefox').split(',').filter(Boolean);
for (const kind of browserKinds) {
  if (!['chromium', 'firefox'].includes(kind)) throw new Error(`PLUMORA_BROWSERS: unknown browser "${kind}"`);
}

// The setting first, then the names on PATH, then Debian's place for it.
function findBinary(setting, names, fallback) {
  if (process.env[setting]) return process.env[setting];
  for (const folder of (process.env.PATH || '').split(path.delimiter).filter(Boolean)) {
    for (const name of names) {
      const candidate = path.join(folder, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // Not in this folder.
      }
    }
  }
  return fallback;
}

export function requireFile(file, what, remedy) {
  if (!fs.existsSync(file)) throw new Error(`${what} not found at ${file}; ${remedy}`);
}

// Answers every request that a browser sends through it with 403, so that a page or the
// browser itself never reaches past this machine. Loopback addresses bypass proxies in
// both browsers, so the test servers are reached directly.
async function startRefusingProxy() {
  const server = http.createServer((request, response) => {
    response.writeHead(403, { 'Content-Type': 'text/plain' });
    response.end('no network in the browser tests');
  });
  server.on('connect', (request, socket) => socket.destroy());
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    address: `127.0.0.1:${server.address().port}`,
    port: server.address().port,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}

// A PulseAudio daemon of our own with one null sink: headless Firefox ends every track at
// once without a sink. Its own runtime folder keeps it apart from any other sound server.
async function startAudioSink() {
  const binary = findBinary('PLUMORA_PULSEAUDIO', ['pulseaudio'], '/usr/bin/pulseaudio');
  requireFile(binary, 'pulseaudio', 'install it (scripts/install-deps) or set PLUMORA_PULSEAUDIO');
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'plumora-pulse-'));
  const socket = path.join(folder, 'native');
  const env = { ...process.env, HOME: folder, XDG_CONFIG_HOME: folder, XDG_RUNTIME_DIR: folder,
    PULSE_RUNTIME_PATH: folder, PULSE_STATE_PATH: folder };
  const daemon = spawn(binary, ['--daemonize=no', '-n', '--exit-idle-time=-1', '--use-pid-file=no',
    '--disallow-module-loading', '--log-target=stderr', '--log-level=error',
    `--load=module-native-protocol-unix auth-anonymous=1 socket=${socket}`,
    '--load=module-null-sink sink_name=plumora_tests'], { env, stdio: ['ignore', 'ignore', 'pipe'] });
  let log = '';
  daemon.stderr.on('data', (chunk) => { log += chunk; });
  const exited = new Promise((resolve) => daemon.on('exit', resolve));
  // A run that ends without closing its browsers (an uncaught error, Ctrl-C) ends it too.
  const stop = () => {
    daemon.kill();
    fs.rmSync(folder, { recursive: true, force: true });
  };
  process.on('exit', stop);
  const end = Date.now() + 10000;
  while (!fs.existsSync(socket)) {
    if (daemon.exitCode !== null || Date.now() > end) {
      daemon.kill();
      fs.rmSync(folder, { recursive: true, force: true });
      throw new Error(`pulseaudio did not start: ${log.trim() || 'no socket after 10 s'}`);
    }
    await new Promise((resolve) => setTimeout(resolve, 20));
  }
  return {
    server: `unix:${socket}`,
    async close() {
      process.off('exit', stop);
      if (daemon.exitCode === null) daemon.kill();
      await exited;
      fs.rmSync(folder, { recursive: true, force: true });
    },
  };
}

// Off everything that would call home: updates, telemetry, captive portal and connectivity
// checks, remote settings, safe browsing lists. The proxy catches what is left.
function firefoxPrefs(proxy) {
  return {
    'app.update.auto': false,
    'app.update.enabled': false,
    'browser.ping-centre.telemetry': false,
    'browser.safebrowsing.provider.google4.updateURL': '',
    'browser.safebrowsing.provider.mozilla.updateURL': '',
    'browser.region.network.url': '',
    'browser.region.update.enabled': false,
    'browser.topsites.contile.enabled': false,
    'captivedetect.canonicalURL': '',
    'datareporting.healthreport.uploadEnabled': false,
    'extensions.blocklist.enabled': false,
    'extensions.systemAddon.update.enabled': false,
    'network.captive-portal-service.enabled': false,
    'network.connectivity-service.enabled': false,
    'network.dns.disablePrefetch': true,
    'network.prefetch-next': false,
    'network.trr.mode': 5,
    // Firefox takes this server only with MOZ_REMOTE_SETTINGS_DEVTOOLS set (see launch).
    'services.settings.server': 'data:,#remote-settings-dummy/v1',
    'toolkit.telemetry.enabled': false,
    'toolkit.telemetry.server': '',
    'toolkit.telemetry.unified': false,
    'network.proxy.type': 1,
    'network.proxy.http': '127.0.0.1',
    'network.proxy.http_port': proxy.port,
    'network.proxy.ssl': '127.0.0.1',
    'network.proxy.ssl_port': proxy.port,
    'network.proxy.no_proxies_on': '',
    // Tracks start without a click, as chromium's autoplay flag allows.
    'media.autoplay.default': 0,
    'media.autoplay.blocking_policy': 0,
    'media.block-autoplay-until-in-foreground': false,
    // Touch events exist, as on a phone, so a touch drag reaches the page.
    'dom.w3c_touch_events.enabled': 1,
  };
}

const chromiumArgs = [
  '--autoplay-policy=no-user-gesture-required',
  '--disable-background-networking',
  '--disable-component-update',
  '--disable-sync',
  '--no-first-run',
  '--disable-gpu',
  '--disable-quic',
];

// What each kind needs to launch; both share the one proxy.
const launchers = {
  async chromium(proxy) {
    const executablePath = findBinary('PLUMORA_CHROMIUM', ['chromium', 'chromium-browser'], '/usr/bin/chromium');
    requireFile(executablePath, 'chromium', 'install it (scripts/install-deps) or set PLUMORA_CHROMIUM');
    const args = [...chromiumArgs, `--proxy-server=http://${proxy.address}`];
    // Root has no user namespace sandbox here.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({ browser: 'chrome', executablePath, headless: true, args,
      defaultViewport: { width: 1280, height: 720 }, handleSIGINT: true });
    return { browser, close: () => browser.close() };
  },
  async firefox(proxy) {
    const executablePath = findBinary('PLUMORA_FIREFOX', ['firefox-esr', 'firefox'], '/usr/bin/firefox-esr');
    requireFile(executablePath, 'firefox', 'install firefox-esr (scripts/install-deps) or set PLUMORA_FIREFOX');
    const sink = await startAudioSink();
    try {
      const browser = await puppeteer.launch({ browser: 'firefox', executablePath, headless: true,
        env: { ...process.env, PULSE_SERVER: sink.server, MOZ_REMOTE_SETTINGS_DEVTOOLS: '1' }, extraPrefsFirefox: firefoxPrefs(proxy),
        defaultViewport: { width: 1280, height: 720 }, handleSIGINT: true });
      return { browser, async close() {
        await browser.close();
        await sink.close();
      } };
    } catch (error) {
      await sink.close();
      throw error;
    }
  },
};

let proxy = null;
const running = new Map();

// The process groups of the launched browsers. Puppeteer's own clean-up at exit ends only
// the first of two browsers (its handlers drop themselves from the list they run through),
// so a run that ends without closing them ends them here.
const browserGroups = new Set();
process.on('exit', () => {
  for (const group of browserGroups) {
    try {
      process.kill(-group, 'SIGKILL');
    } catch {
      // Already gone.
    }
  }
});

async function launch(kind) {
  const launched = await launchers[kind](await (proxy ??= startRefusingProxy()));
  const group = launched.browser.process()?.pid;
  if (group) browserGroups.add(group);
  return { ...launched, async close() {
    await launched.close();
    browserGroups.delete(group);
  } };
}

// Resolves to the run's browser of this kind, launching it the first time.
export function browserOf(kind) {
  if (!launchers[kind]) throw new Error(`unknown browser "${kind}"`);
  if (!running.has(kind)) running.set(kind, launch(kind));
  return running.get(kind).then((launched) => launched.browser);
}

// Closes every browser this run launched, then the proxy.
export async function closeBrowsers() {
  const launched = [...running.values()];
  running.clear();
  const results = await Promise.allSettled(launched.map(async (start) => (await start).close()));
  if (proxy) await (await proxy).close();
  proxy = null;
  const failed = results.find((result) => result.status === 'rejected');
  if (failed) throw failed.reason;
}
