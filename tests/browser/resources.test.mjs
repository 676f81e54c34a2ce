// The two files the module carries: the minified script is current, both keep their format,
// and publishing writes them unchanged.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { startFixture } from './support/fixture.mjs';

const require = createRequire(import.meta.url);
const kRepository = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
const kResources = path.join(kRepository, 'resources');
const { Minify } = require(path.join(kRepository, 'scripts', 'minify'));

const Read = (name) => fs.readFileSync(path.join(kResources, name));

describe('resources', () => {
  test('plumora.min.js is the current minification of plumora.js', () => {
    const fresh = Minify(Read('plumora.js').toString('utf8'));
    assert.ok(Read('plumora.min.js').toString('utf8') === fresh,
      'resources/plumora.min.js is stale: run npm run minify');
  });

  test('the script and the stylesheet are ASCII with line-feed ends', () => {
    for (const name of ['plumora.js', 'plumora.min.js', 'plumora.css']) {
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
    let rules = 0;
    let inRule = false;
    for (const line of lines.filter((l) => l !== '')) {
      if (inRule) {
        if (line === '}') inRule = false;
        else assert.match(line, /^ {3}[a-z-]+: [^;]+;$/, `declaration "${line}"`);
      } else if (line.endsWith(' {')) {
        inRule = true;
        rules++;
      } else {
        assert.match(line, /^[^ {},]+( [^ {},]+)*,$/, `selector line "${line}"`);
      }
    }
    assert.equal(inRule, false);
    assert.equal(rules, 34);
    assert.equal(css.split('\n')[0], '.plumora,');
    assert.ok(css.endsWith('.hide {\n   display: none !important;\n}\n'));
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
