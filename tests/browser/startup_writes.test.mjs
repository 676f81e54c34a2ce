// What the players write into their markup as they start: each part and attribute at most once,
// and nothing that the markup already holds, since every write costs the page a style pass.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

// Runs before the page's scripts: records every change to the widgets' markup from the start-up
// listeners to the first frame after them, and whether it wrote the value that was there.
function recordStartupWrites() {
  window.startupWrites = new Promise((resolve) => {
    const seen = [];
    const observer = new MutationObserver((records) => seen.push(...records));
    // Registered before the players' listeners, so it runs first: what the parser built is
    // left out, what the players write is in.
    let observing = false;
    document.addEventListener('DOMContentLoaded', () => {
      observing = true;
      observer.observe(document, { subtree: true, childList: true, attributes: true, attributeOldValue: true,
        characterData: true, characterDataOldValue: true });
    });
    // Start-up ends at the first frame after the listeners, or at the first news from the media after
    // them, which a loaded machine may bring sooner and which rightly writes the times again; these
    // capturing listeners hear it before the players do.
    let done = false;
    const finish = () => {
      if (done) return;
      done = true;
      seen.push(...observer.takeRecords());
      observer.disconnect();
      const elementOf = (node) => (node.nodeType === 1 ? node : node.parentElement);
      const name = (node) => {
        const element = elementOf(node);
        const cls = element.getAttribute('class')?.split(' ').find((c) => c.startsWith('plm-')) || element.tagName.toLowerCase();
        const index = Array.from(element.closest('.plumora').querySelectorAll(`.${cls}`)).indexOf(element);
        return index > 0 ? `${cls}[${index}]` : cls;
      };
      resolve(seen.filter((r) => elementOf(r.target)?.closest('.plumora')).map((r) => {
        const root = elementOf(r.target).closest('.plumora').id;
        if (r.type === 'attributes') {
          return { root, write: `${name(r.target)} ${r.attributeName}`, same: r.oldValue === r.target.getAttribute(r.attributeName) };
        }
        return { root, write: `${name(r.target)} ${r.type}`, same: r.type === 'characterData' && r.oldValue === r.target.data };
      }));
    };
    for (const event of ['loadedmetadata', 'durationchange', 'timeupdate'])
      document.addEventListener(event, () => observing && finish(), true);
    document.addEventListener('DOMContentLoaded', () => setTimeout(() => requestAnimationFrame(finish)));
  });
}

for (const browserKind of browserKinds) {
  describe(`start-up writes (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'startup-writes', [
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
      [playlist(fourTracks.slice(0, 1))],
    ], { initScript: recordStartupWrites });

    test('each part is written at most once, and never with what it holds', async () => {
      const writes = await view.page.evaluate(() => window.startupWrites);
      for (const id of view.ids) {
        const mine = writes.filter((w) => w.root === id).map((w) => w.write);
        assert.deepEqual(mine.filter((w, i) => mine.indexOf(w) !== i), [], `${id} writes twice`);
        assert.deepEqual(writes.filter((w) => w.root === id && w.same).map((w) => w.write), [], `${id} writes what it holds`);
      }
    });
  });
}
