// Seeking as people do it: dragging the progress and volume bars with a mouse or a finger,
// pressing near the thin bar, and the end of the track reached while paused.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

// The pointer kinds a visitor drags with, as puppeteer drives them.
const kPointers = {
  mouse: {
    start: (page, x, y) => page.mouse.move(x, y).then(() => page.mouse.down()),
    move: (page, x, y) => page.mouse.move(x, y, { steps: 4 }),
    end: (page) => page.mouse.up(),
  },
  // A finger moves in small steps, as the mouse does here, rather than in one jump.
  touch: {
    start(page, x, y) {
      this.at = { x, y };
      return page.touchscreen.touchStart(x, y);
    },
    async move(page, x, y) {
      const from = this.at;
      for (let step = 1; step <= 4; step++)
        await page.touchscreen.touchMove(from.x + ((x - from.x) * step) / 4, from.y + ((y - from.y) * step) / 4);
      this.at = { x, y };
    },
    end: (page) => page.touchscreen.touchEnd(),
  },
};

for (const browserKind of browserKinds) {
  describe(`dragging the bars (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'dragging', [[playlist(['long.wav|Long|Slow|']), 'm_nDefaultVolume=50']],
      { viewport: { width: 600, height: 900 } });
    const player = view.player();

    for (const [kind, pointer] of Object.entries(kPointers)) {
      test(`a ${kind} drag on the progress bar seeks while it moves and stays where it is let go`, async () => {
        await player.waitForMetadata();
        const bar = await player.part('plm-audio-control').boundingBox();
        const at = (fraction) => bar.x + bar.width * fraction;
        const middle = bar.y + bar.height / 2;
        await pointer.start(view.page, at(0.1), middle);
        await player.until((x) => Math.abs(x.time - 3) < 0.5, 'the position under the press');
        await pointer.move(view.page, at(0.4), middle);
        await player.until((x) => Math.abs(x.time - 12) < 0.5, 'the position followed while held');
        // Off the bar, the drag goes on: the bar holds on to the pointer.
        await pointer.move(view.page, at(0.7), middle + 60);
        await pointer.end(view.page);
        const s = await player.until((x) => Math.abs(x.time - 21) < 0.5, 'the position where the drag ended');
        assert.equal(s.paused, true);
        assert.equal(s.valueNow, String(Math.round((s.time / 30) * 100)));
      });

      test(`a ${kind} drag on the volume bar sets the volume`, async () => {
        const bar = await player.part('plm-volume').boundingBox();
        const middle = bar.y + bar.height / 2;
        // From a quarter to three quarters: the thumb's own width makes the scale a little wider. Each
        // step waits for the volume it gives, so that a slow browser has taken the press and the move
        // before the next one comes (the default is a half, where no change would show the press).
        await pointer.start(view.page, bar.x + bar.width * 0.25, middle);
        await player.until((x) => x.volume < 0.35, 'the volume under the press');
        await pointer.move(view.page, bar.x + bar.width * 0.75, middle);
        await player.until((x) => x.volume > 0.7, 'the volume followed while held');
        await pointer.end(view.page);
        const s = await player.state();
        assert.ok(s.volume > 0.7 && s.volume < 0.95, `volume ${s.volume}`);
      });
    }

    test('a press just beside the thin progress bar still seeks, as on a bar 24 pixels high', async () => {
      await player.seek(0);
      const bar = await player.part('plm-audio-control').boundingBox();
      const middle = bar.y + bar.height / 2;
      for (const [dy, fraction] of [[-11, 0.25], [11, 0.75]]) {
        await view.page.mouse.click(bar.x + bar.width * fraction, middle + dy);
        await player.until((x) => Math.abs(x.time - 30 * fraction) < 0.5, `${dy} pixels from the middle`);
      }
      // Further off, the press belongs to the page.
      await view.page.mouse.click(bar.x + bar.width * 0.5, middle - 16);
      await view.page.mouse.click(bar.x + bar.width * 0.5, middle + 16);
      assert.ok(Math.abs((await player.state()).time - 22.5) < 0.5);
      const volume = await player.part('plm-volume').boundingBox();
      assert.ok(volume.height >= 24, `volume bar ${volume.height} pixels high`);
      assert.deepEqual(view.errors, []);
    });
  });

  describe(`the end of a track reached while paused (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'paused-end', [
      [playlist(['long.wav|Long|Slow|'])],
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
    ]);
    const [single, list] = [view.player(0), view.player(1)];

    test('End on a lone track moves to its end and does not start it', async () => {
      await single.waitForMetadata();
      await single.seek(10);
      await single.part('plm-audio-control').press('End');
      let s = await single.until((x) => x.time === x.duration, 'the end');
      await new Promise((resolve) => setTimeout(resolve, 400));
      s = await single.state();
      assert.deepEqual([s.paused, s.playLabel, s.time], [true, 'Play', s.duration]);
    });

    test('End in a playlist moves to the end of the track and stays on it, paused', async () => {
      await list.waitForMetadata();
      await list.part('plm-audio-control').press('End');
      let s = await list.until((x) => x.time === x.duration, 'the end');
      await new Promise((resolve) => setTimeout(resolve, 400));
      s = await list.state();
      assert.deepEqual([s.src, s.active, s.paused, s.playLabel, s.valueNow], ['a.wav', [0], true, 'Play', '100']);
    });

    test('a track that ends while playing still goes on to the next one, playing', async () => {
      // Play at the end starts the track again from the beginning.
      await list.button('Play').click();
      const s = await list.until((x) => x.src === 'b.wav' && !x.paused, 'the next track playing', 5000);
      assert.deepEqual(s.active, [1]);
      await list.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });
}
