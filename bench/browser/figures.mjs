// What the browser benchmarks share: their common arguments, the first frame of a page, and the
// spread and paired ratios of their rounds.

// Reads --runs N and --sizes A,B,C (and --help) into { runs, sizes } over the defaults;
// `extra(args, i, options)` may take further arguments and returns the index it read up to,
// or -1 for an argument it does not know.
export function parseArguments(args, { name, usage, runs, sizes, extra = () => -1 }) {
  const options = { runs, sizes };
  for (let i = 0; i < args.length; i++) {
    if (args[i] === '--help' || args[i] === '-h') {
      process.stdout.write(usage);
      process.exit(0);
    } else if (args[i] === '--runs' && /^[1-9]\d*$/.test(args[i + 1] || '')) {
      options.runs = Number(args[++i]);
    } else if (args[i] === '--sizes' && /^[1-9]\d*(,[1-9]\d*)*$/.test(args[i + 1] || '')) {
      options.sizes = args[++i].split(',').map(Number);
    } else {
      const next = extra(args, i, options);
      if (next < 0) {
        process.stderr.write(`${name}: bad argument ${args[i]}\n${usage}`);
        process.exit(2);
      }
      i = next;
    }
  }
  return options;
}

export function median(values) {
  const sorted = values.filter((v) => v !== null).sort((a, b) => a - b);
  if (!sorted.length) return null;
  const middle = sorted.length >> 1;
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
}

// "median [min..max]" of the values, e.g. "12.3 [11.0..14.9]"; "-" when there are none.
export function spread(values, digits, unit = '') {
  const known = values.filter((v) => v !== null);
  if (!known.length) return '-';
  const f = (v) => v.toFixed(digits);
  return `${f(median(known))}${unit} [${f(Math.min(...known))}..${f(Math.max(...known))}]`;
}

// The ratios of two lists of figures from the same rounds, round by round.
export function pairedRatios(values, bases) {
  return values.map((v, i) => (v === null || !bases[i] ? null : v / bases[i]));
}

// Runs in the page before its own scripts (registered first, its listener runs first): resolves
// window.benchFirstFrame with the time of the first frame that follows the start-up listeners.
// The timeout runs once every DOMContentLoaded listener has; the second frame's callback comes
// once the first one is drawn.
export function recordFirstFrame() {
  window.benchFirstFrame = new Promise((resolve) => {
    document.addEventListener('DOMContentLoaded', () => {
      setTimeout(() => requestAnimationFrame(() => requestAnimationFrame(() => resolve(performance.now()))));
    });
  });
}

// Runs in the page before its own scripts, as recordFirstFrame: resolves window.benchReadyFrame
// with { frame, waited, parse } once a frame has shown every player ready: `ready()` is asked
// at each frame's start from the first after the start-up listeners on, and the frame after
// the first one it holds for is the one timed (its callback comes once that frame is drawn).
// `waited` counts the frames that came before; `parse` is the time from the end of the HTML's
// response to the document being interactive. With `pause` the page stops in the debugger at
// the timed frame's callback, after noting the time in window.benchPausedAt, so that a
// debugger client can read counters that stand at that frame.
export function recordReadyFrame(ready, pause) {
  window.benchReadyFrame = new Promise((resolve) => {
    document.addEventListener('DOMContentLoaded', () => {
      setTimeout(() => {
        let waited = 0;
        const check = () => {
          if (!ready()) {
            waited++;
            requestAnimationFrame(check);
            return;
          }
          requestAnimationFrame(() => {
            const frame = performance.now();
            window.benchPausedAt = frame;
            if (pause) {
              // eslint-disable-next-line no-debugger
              debugger;
            }
            const timing = performance.getEntriesByType('navigation')[0];
            resolve({ frame, waited, parse: timing ? timing.domInteractive - timing.responseEnd : null });
          });
        };
        requestAnimationFrame(check);
      });
    });
  });
}
