// Play and pause: the button, its icons and label, the pressed look and the starting volume.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

for (const browserKind of browserKinds) {
  describe(`play and pause (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'play', [[playlist(fourTracks), 'm_nDefaultVolume=40',
      'm_strLabelPlay=Start', 'm_strLabelPause=Hold']]);
    const player = view.player();

    test('starts paused with the play icon, its label and empty times', async () => {
      const s = await player.state();
      assert.equal(s.paused, true);
      assert.equal(s.playLabel, 'Start');
      assert.equal(s.playIconHidden, false);
      assert.equal(s.pauseIconHidden, true);
      assert.equal(s.current, '00:00');
      assert.deepEqual(s.active, [0]);
      assert.deepEqual(s.ariaCurrent, ['true', null, null, null]);
    });

    test('takes the volume from the markup default', async () => {
      assert.equal((await player.state()).volume, 0.4);
      await player.part('plm-volume').fill('75');
      assert.equal((await player.state()).volume, 0.75);
      await player.part('plm-volume').fill('40');
    });

    test('a click plays and shows the pause icon, a second click pauses', async () => {
      await player.button('Start').click();
      let s = await player.until((x) => !x.paused && x.time > 0, 'playback');
      assert.equal(s.playLabel, 'Hold');
      assert.equal(s.playIconHidden, true);
      assert.equal(s.pauseIconHidden, false);
      await player.button('Hold').click();
      s = await player.until((x) => x.paused, 'pause');
      assert.equal(s.playLabel, 'Start');
      assert.equal(s.playIconHidden, false);
      assert.equal(s.pauseIconHidden, true);
    });

    test('the icons follow the audio element when something else pauses it', async () => {
      await player.button('Start').click();
      await player.until((x) => !x.paused, 'playback');
      await view.page.evaluate((id) => document.getElementById(id).querySelector('audio').pause(), player.id);
      const s = await player.until((x) => x.playLabel === 'Start', 'the play label');
      assert.equal(s.playIconHidden, false);
    });

    test('pressable buttons look pressed only while the pointer holds them', async () => {
      const pressed = (cls) => player.part(cls).evaluate((el) => el.classList.contains('pressed'));
      for (const cls of ['plm-play', 'plm-previous', 'plm-next']) {
        await player.part(cls).hover();
        await view.page.mouse.down();
        assert.equal(await pressed(cls), true, `${cls} while held`);
        await view.page.mouse.up();
        assert.equal(await pressed(cls), false, `${cls} after release`);
      }
      const box = await player.part('plm-next').boundingBox();
      await view.page.mouse.move(box.x + 4, box.y + box.height / 2);
      await view.page.mouse.down();
      await view.page.mouse.move(box.x + box.width / 2, box.y + box.height / 2, { steps: 4 });
      assert.equal(await pressed('plm-next'), true, 'moving onto the icon keeps the press');
      await view.page.mouse.move(0, 0);
      assert.equal(await pressed('plm-next'), false, 'leaving the button releases it');
      await view.page.mouse.up();
      const touch = await player.part('plm-next').boundingBox();
      await view.page.touchscreen.touchStart(touch.x + touch.width / 2, touch.y + touch.height / 2);
      assert.equal(await pressed('plm-next'), true, 'while touched');
      await view.page.touchscreen.touchEnd();
      assert.equal(await pressed('plm-next'), false, 'after the touch');
      await player.part('plm-repeat').hover();
      await view.page.mouse.down();
      assert.equal(await pressed('plm-repeat'), false, 'repeat is not pressable');
      await view.page.mouse.up();
    });

    test('raises no error', () => {
      assert.deepEqual(view.errors, []);
    });
  });
}
