// Keys on the focused player: play and pause, skips, seeking, volume, mute, tracks and jumps;
// never while a text field elsewhere on the page has the focus.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, playlist, publishedPage } from './support/fixture.mjs';

const tracks = ['long.wav|Long|Slow|', 'a.wav|Title A|Artist A|a.png', 'b.wav|Title B|Artist B|b.png'];

for (const browserKind of browserKinds) {
  describe(`keys (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'keys', [
      [playlist(tracks), 'm_bShowPlaylist=1', 'm_nDefaultVolume=50'],
      [playlist(tracks)],
    ]);
    const player = view.player();
    const audio = () => view.page.evaluate(() => {
      const element = document.querySelector('audio');
      return { paused: element.paused, time: element.currentTime, volume: element.volume, muted: element.muted,
        src: element.getAttribute('src'), input: document.querySelector('.plm-volume').value };
    });
    // Presses a key, with Shift when asked, where the focus is.
    const press = async (key, shift) => {
      if (shift) await view.page.keyboard.down('Shift');
      await view.page.keyboard.press(key === 'Space' ? ' ' : key);
      if (shift) await view.page.keyboard.up('Shift');
    };

    test('name their keys to assistive technology', async () => {
      const keys = await view.page.evaluate((id) => Array.from(document.querySelectorAll(`#${id} [aria-keyshortcuts]`),
        (element) => [element.className.split(' ').pop(), element.getAttribute('aria-keyshortcuts')]), player.id);
      assert.deepEqual(keys, [['plm-previous', 'Shift+P'], ['plm-pressable', 'K Space'], ['plm-next', 'Shift+N'],
        ['plm-volume', 'M']]);
    });

    test('K and Space play and pause; Space on a button is that button\'s own', async () => {
      await player.waitForMetadata();
      await player.part('plm-audio-control').focus();
      await press('k');
      await player.until((s) => !s.paused, 'playback after K');
      await press('Space');
      await player.until((s) => s.paused, 'a pause after Space');
      // Space on a button is left to the button: it plays once, not twice over. Firefox
      // activates a button by Space only in the focused window, which a parallel run may not be.
      await view.page.evaluate(() => {
        window.spaceTaken = null;
        window.addEventListener('keydown', (e) => (window.spaceTaken = e.defaultPrevented));
      });
      await player.part('plm-play').focus();
      await press('Space');
      assert.equal(await view.page.evaluate(() => window.spaceTaken), false);
      if (browserKind === 'chromium') await player.until((s) => !s.paused, 'playback after Space on the button');
      else await new Promise((resolve) => setTimeout(resolve, 200));
      const playing = !(await player.state()).paused;
      if (playing) await press('K');
      if (playing) await player.until((s) => s.paused, 'a pause after K with caps lock');
      const scrolled = await view.page.evaluate(() => window.scrollY);
      assert.equal(scrolled, 0);
    });

    test('J, L and the arrows skip; a slider keeps its own arrows', async () => {
      await player.seek(15);
      await player.part('plm-play').focus();
      const cases = [['l', 25], ['j', 15], ['ArrowRight', 20], ['ArrowLeft', 15], ['5', 15]];
      for (const [key, time] of cases) {
        await press(key);
        const s = await audio();
        assert.ok(Math.abs(s.time - time) < 0.01, `${key}: ${s.time}, not ${time}`);
      }
      await player.part('plm-audio-control').focus();
      await press('ArrowUp');
      assert.ok(Math.abs((await audio()).time - 20) < 0.01, 'the slider\'s own Up seeks');
      assert.equal((await audio()).volume, 0.5);
    });

    test('Up and Down change the volume; M mutes; the volume slider keeps its arrows', async () => {
      await player.part('plm-play').focus();
      await press('ArrowUp');
      assert.deepEqual(await audio().then((s) => [s.volume, s.input]), [0.55, '55']);
      await press('ArrowDown');
      await press('ArrowDown');
      assert.deepEqual(await audio().then((s) => [s.volume, s.input]), [0.45, '45']);
      await press('m');
      assert.equal((await audio()).muted, true);
      await player.part('plm-volume').focus();
      await press('m');
      assert.equal((await audio()).muted, false);
      await press('ArrowRight');
      assert.equal((await audio()).input, '46');
    });

    test('the digits jump to tenths; Shift+N and Shift+P change tracks', async () => {
      await player.part('plm-play').focus();
      await press('5');
      assert.ok(Math.abs((await audio()).time - 15) < 0.05);
      await press('0');
      assert.equal((await audio()).time, 0);
      await press('N', true);
      await player.until((s) => s.src === 'a.wav' && !s.paused, 'the next track');
      await press('P', true);
      await player.until((s) => s.src === 'long.wav', 'the track before');
      await press('n');
      assert.equal((await audio()).src, 'long.wav', 'N without Shift is no key of the player');
      await player.button('Pause').click();
    });

    test('a text field elsewhere on the page keeps every key', async () => {
      await view.page.evaluate(() => document.body.insertAdjacentHTML('afterbegin', '<input id="note">'));
      const before = await audio();
      await view.page.focus('#note');
      for (const key of ['k', 'Space', 'm', '5', 'l', 'ArrowUp']) await press(key);
      assert.deepEqual(await audio(), before);
      assert.equal(await view.page.$eval('#note', (input) => input.value), 'k m5l');
      // And keys reach only the focused player, not the page's others.
      const second = view.player(1);
      await player.part('plm-play').focus();
      await press('k');
      await player.until((s) => !s.paused, 'the focused player');
      assert.equal((await second.state()).paused, true);
      await press('k');
      assert.deepEqual(view.errors, []);
    });
  });
}
