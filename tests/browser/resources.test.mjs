// The two files the module carries: the minified script is current, both keep their format,
// and publishing writes them unchanged.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { PNG } from 'pngjs';
import { startFixture } from './support/fixture.mjs';

const require = createRequire(import.meta.url);
const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const kResources = path.join(kRepository, 'resources');
const { Minify, kScripts } = require(path.join(kRepository, 'scripts', 'minify'));

const Read = (name) => fs.readFileSync(path.join(kResources, name));

describe('resources', () => {
  test('each minified script is the current minification of its source', () => {
    for (const [name, minifiedName] of kScripts) {
      const fresh = Minify(Read(name).toString('utf8'));
      assert.ok(Read(minifiedName).toString('utf8') === fresh, `resources/${minifiedName} is stale: run npm run minify`);
    }
  });

  test('the script and the stylesheet are ASCII with line-feed ends', () => {
    for (const name of ['plumora.js', 'plumora.min.js', 'plumora-text.js', 'plumora-text.min.js', 'plumora-sound.js',
      'plumora-sound.min.js', 'plumora.css']) {
      const bytes = Read(name);
      assert.ok(bytes.every((b) => b === 0x0a || (b >= 0x20 && b < 0x7f)), `${name} holds a byte outside printable ASCII`);
      assert.equal(bytes[bytes.length - 1], 0x0a, `${name} ends with a line feed`);
    }
  });

  test('the stylesheet keeps the rule format', () => {
    const css = Read('plumora.css').toString('ascii');
    assert.ok(!css.includes('/*'), 'no comments');
    const lines = css.split('\n').slice(0, -1);
    const blank = lines.flatMap((line, i) => (line === '' ? [i] : []));
    assert.equal(blank.length, 1, 'one empty line');
    assert.equal(lines[blank[0] + 1], '.plm-button:focus-visible,');
    // Rules at the top level and, indented once more, inside media and container blocks.
    let depth = 0;
    let inRule = false;
    let media = 0;
    for (const line of lines.filter((l) => l !== '')) {
      const indent = ' '.repeat(3 * depth);
      if (inRule) {
        if (line === `${indent}}`) inRule = false;
        else assert.match(line.replace(/url\([^)]*\)/g, 'url()'), new RegExp(`^${indent} {3}[a-z-]+: [^;]+;$`), `declaration "${line}"`);
      } else if (depth === 1 && line === '}') {
        depth = 0;
      } else if (depth === 0 && /^@(media|container) \([a-z-]+: [a-z0-9]+\) \{$/.test(line)) {
        depth = 1;
        media++;
      } else if (line.endsWith(' {')) {
        assert.match(line, new RegExp(`^${indent}[^ {},]+( [^ {},]+)* \\{$`), `selector line "${line}"`);
        inRule = true;
      } else {
        assert.match(line, new RegExp(`^${indent}[^ {},]+( [^ {},]+)*,$`), `selector line "${line}"`);
      }
    }
    assert.deepEqual([inRule, depth, media], [false, 0, 3]);
    assert.equal(css.split('\n')[0], '.plumora,');
  });

  // Decodes the one PNG of the stylesheet, whatever its encoding.
  function PlaceholderPixels(css) {
    const png = PNG.sync.read(Buffer.from(/url\(data:image\/png;base64,([^)]*)\)/.exec(css)[1], 'base64'));
    const pixels = [];
    for (let at = 0; at < png.data.length; at += 4) {
      pixels.push(png.data[at + 3] === 0 ? 'clear' : png.data.subarray(at, at + 3).toString('hex'));
    }
    return { width: png.width, height: png.height, pixels };
  }

  // Reads the 8-bit bottom-up BMP that the module carries; silver is its transparent colour.
  function BitmapPixels(bmp) {
    const [offset, width, height] = [bmp.readUInt32LE(10), bmp.readInt32LE(18), bmp.readInt32LE(22)];
    const stride = Math.ceil(width / 4) * 4;
    const pixels = [];
    for (let y = height - 1; y >= 0; y--) {
      for (let x = 0; x < width; x++) {
        const at = 54 + 4 * bmp[offset + y * stride + x];
        const rgb = Buffer.from([bmp[at + 2], bmp[at + 1], bmp[at]]).toString('hex');
        pixels.push(rgb === 'c0c0c0' ? 'clear' : rgb);
      }
    }
    return { width, height, pixels };
  }

  test('a cover that fails shows the placeholder picture of the design preview', () => {
    assert.deepEqual(PlaceholderPixels(Read('plumora.css').toString('ascii')), BitmapPixels(Read('placeholder.bmp')));
  });

  test('publishing writes both files byte for byte', { timeout: 30000 }, async () => {
    const fixture = await startFixture();
    try {
      const site = fixture.publish('files', [[]]);
      for (const name of ['plumora.min.js', 'plumora.css']) {
        assert.ok(fs.readFileSync(path.join(site.dir, name)).equals(Read(name)),
          `${name} as published differs from resources/${name}; rebuild the module`);
      }
    } finally {
      await fixture.close();
    }
  });
});
