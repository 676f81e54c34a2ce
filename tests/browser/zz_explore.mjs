import fs from 'node:fs';
import { startFixture, playlist } from './support/fixture.mjs';
const tracks = ['long.wav|Long talk with a title that runs on|Slow speaker||30', 'a.wav|Title A|Artist A|a.png', 'd.wav|Title D|Artist D|c.png|1'];
const all = [playlist(tracks), 'm_bShowPlaylist=1', 'm_bShowSpeed=1', 'm_bShowSkip=1', 'm_bShowDownload=1', 'm_bShowLengths=1', 'm_bShowChapters=1', 'm_bShowLyrics=1'];
const out = '/tmp/le/web';
fs.mkdirSync(out, { recursive: true });
for (const kind of ['chromium', 'firefox']) {
  const fx = await startFixture(kind);
  const site = fx.publish('all', [all]);
  for (const [vw, vh, tag] of [[1280, 900, 'wide'], [375, 800, 'phone']]) {
    const view = await fx.open(site, { viewport: { width: vw, height: vh } });
    await new Promise((r) => setTimeout(r, 800));
    const info = await view.page.evaluate(() => {
      const w = document.querySelector('.plm-player, [id^="plumora"]') ;
      const root = document.querySelector('audio').closest('div[id]');
      const rb = root.getBoundingClientRect();
      const clipped = [];
      for (const el of root.querySelectorAll('*')) {
        const b = el.getBoundingClientRect();
        if (!b.width || getComputedStyle(el).visibility === 'hidden') continue;
        if (b.right > rb.right + 0.5 || b.left < rb.left - 0.5) clipped.push(`${el.tagName}.${el.className} ${Math.round(b.left)}..${Math.round(b.right)} of ${Math.round(rb.left)}..${Math.round(rb.right)}`);
        if (el.scrollWidth > el.clientWidth + 1 && getComputedStyle(el).overflow !== 'visible' && el.children.length === 0) clipped.push(`overflow ${el.tagName}.${el.className} ${el.scrollWidth}>${el.clientWidth} "${el.textContent.slice(0,30)}"`);
      }
      const buttons = [...root.querySelectorAll('button, a, input')].map((b) => `${b.tagName}.${b.className} name=${b.getAttribute('aria-label') || b.textContent.trim().slice(0,20)} keys=${b.getAttribute('aria-keyshortcuts')}`);
      return { size: [rb.width, rb.height], clipped, buttons, id: root.id };
    });
    console.log(kind, tag, JSON.stringify(info, null, 1));
    await view.page.screenshot({ path: `${out}/${kind}-${tag}.png` });
    if (kind === 'chromium') {
      await view.emulateMedia([{ name: 'forced-colors', value: 'active' }]);
      await new Promise((r) => setTimeout(r, 300));
      await view.page.screenshot({ path: `${out}/${kind}-${tag}-forced.png` });
    }
    await view.close();
  }
  await fx.close();
}
process.exit(0);
