// Runs the browser test files together in this one process, so that each kind of browser
// starts once for the whole run: `npm run test:browser [-- NAME...]`.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { describe } from 'node:test';
import { fileURLToPath, pathToFileURL } from 'node:url';
// First imported here, outside any group, so that the browsers close when the run ends.
import './support/fixture.mjs';

const usage = `usage: npm run test:browser [-- NAME...]
  Runs tests/browser/*.test.mjs (or only the files whose names contain a NAME) in
  chromium and firefox-esr. Settings: PLUMORA_BIN (the harness, default build/plumora),
  PLUMORA_BROWSERS (default chromium,firefox), PLUMORA_CHROMIUM, PLUMORA_FIREFOX,
  PLUMORA_PULSEAUDIO (the binaries, default from PATH).
`;

const args = process.argv.slice(2);
if (args.includes('--help') || args.includes('-h')) {
  process.stdout.write(usage);
  process.exit(0);
}
const unknown = args.find((arg) => arg.startsWith('-'));
if (unknown) {
  process.stderr.write(`run: unknown option ${unknown}\n${usage}`);
  process.exit(2);
}

const folder = path.dirname(fileURLToPath(import.meta.url));
const files = fs.readdirSync(folder).filter((name) => name.endsWith('.test.mjs')).sort()
  .filter((name) => !args.length || args.some((wanted) => name.includes(wanted)));
if (!files.length) {
  process.stderr.write(`run: no test file matches ${args.join(' ')}\n`);
  process.exit(2);
}

// The files run side by side, each with its own pages, half as many at a time as there are
// cores: the tracks are short, and a busier browser makes their timing flaky. The tests of
// one file run in order, as they would alone (a group inherits its parent's concurrency).
describe('browser', { concurrency: Math.max(1, Math.floor(os.availableParallelism() / 2)) }, () => {
  for (const name of files) {
    describe(name, { concurrency: false }, () => import(pathToFileURL(path.join(folder, name))));
  }
});
