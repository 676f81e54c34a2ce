// What the browser benchmarks share: their common arguments and the median of their runs.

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
