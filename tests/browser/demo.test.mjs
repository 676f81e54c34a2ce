// The main job's page: the demo player plays its own tracks, and next moves through the playlist.
import assert from 'node:assert/strict';
import { after, before, describe, test } from 'node:test';
import { StartEnvironment } from './support/environment.mjs';
import { Player } from './support/player.mjs';

describe('demo page', { timeout: 60000 }, () => {
  let env;
  let view;
  let player;
  before(async () => {
    env = await StartEnvironment();
    view = await env.Open(env.PublishDemo('demo'));
    player = Player(view.page, view.ids[0]);
    await player.waitForMetadata();
  });
  after(async () => {
    await view?.close();
    await env?.Close();
  });

  test('shows five tracks and plays the first', async () => {
    assert.equal(await view.page.locator(`#${player.id} .plm-playlist-item`).count(), 5);
    await player.button('Play').click();
    const s = await player.until((x) => !x.paused && x.time > 0, 'playback');
    assert.equal(s.durationText, '00:04');
  });

  test('next plays the second track with its cover', async () => {
    await player.button('Next').click();
    const s = await player.until((x) => x.active[0] === 1 && !x.paused && x.time > 0, 'the second track');
    assert.equal(s.title, 'Raised Horizon');
    assert.match(await player.part('plm-cover').locator('img').getAttribute('src'), /demo-cover-2\.png$/);
    assert.deepEqual(view.errors, []);
  });
});
