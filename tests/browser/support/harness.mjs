// Runs the plumora harness that the build made (PLUMORA_BIN overrides build/plumora).
import { execFileSync } from 'node:child_process';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { requireFile } from './browsers.mjs';

const repository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..', '..');
const harness = process.env.PLUMORA_BIN || path.join(repository, 'build', 'plumora');

export function requireHarness() {
  requireFile(harness, 'the plumora harness', 'build the project first or set PLUMORA_BIN');
}

// Returns what the command printed; throws with its error output when it fails. `partial`
// accepts the status 1 of a publish that could not copy every file.
export function runHarness(args, cwd, { partial = false } = {}) {
  requireHarness();
  try {
    return execFileSync(harness, args, { cwd, encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  } catch (error) {
    if (partial && error.status === 1) return error.stdout;
    throw new Error(`plumora ${args.join(' ')} failed (${error.status}): ${error.stderr}`);
  }
}
