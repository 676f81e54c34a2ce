// Moving through the playlist: previous and next, item clicks and the end of a track.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

const kShown = [
  { src: 'media/a.wav', title: 'Title A', artist: 'Artist A', cover: 'a.png' },
  { src: 'media/b.wav', title: 'Title B', artist: 'Artist B', cover: 'b.png' },
  { src: 'media/c.wav', title: 'Title C', artist: 'Artist C', cover: null },
  { src: 'media/d.wav', title: 'Title D', artist: 'Artist D', cover: 'c.png' },
];

// Checks that everything the player shows belongs to track `index` of four.
function AssertOnTrack(s, index) {
  const track = kShown[index];
  assert.equal(s.src, track.src);
  assert.equal(s.title, track.title);
  assert.equal(s.artist, track.artist);
  assert.equal(s.coverSrc, track.cover);
  assert.equal(s.coverAlt, track.title);
  assert.equal(s.coverHidden, track.cover === null);
  assert.deepEqual(s.active, [index]);
  assert.deepEqual(s.ariaCurrent, [0, 1, 2, 3].map((i) => (i === index ? 'true' : null)));
}

for (const browserKind of browserKinds) {
  describe(`playlist (${browserKind})`, { timeout: 90000 }, () => {
    const view = publishedPage(browserKind, 'tracks', [[playlist(fourTracks), 'm_bShowPlaylist=1']],
      { publishFolders: ['wav|media'] });
    const player = view.player();

    test('is listed with the first track current', async () => {
      assert.equal(await view.count(`#${player.id} .plm-playlist-item`), 4);
      assert.equal(await player.part('plm-playlist').isVisible(), true);
      AssertOnTrack(await player.state(), 0);
    });

    test('next steps forward and plays, and wraps from the last to the first', async () => {
      for (const index of [1, 2, 3, 0]) {
        await player.button('Next').click();
        const s = await player.until((x) => x.src === kShown[index].src && !x.paused, `track ${index}`);
        AssertOnTrack(s, index);
        assert.equal(s.playLabel, 'Pause');
      }
    });

    test('previous steps back and wraps from the first to the last', async () => {
      for (const index of [3, 2, 1, 0]) {
        await player.button('Previous').click();
        AssertOnTrack(await player.until((x) => x.src === kShown[index].src && !x.paused), index);
      }
    });

    test('a click on an item plays it; on the current item it starts over', async () => {
      await player.item(3).click();
      AssertOnTrack(await player.until((x) => x.src === kShown[3].src && x.time > 0.5), 3);
      await player.item(3).click();
      const s = await player.state();
      assert.ok(s.time < 0.3, `restarted at ${s.time}`);
      assert.equal(s.paused, false);
      AssertOnTrack(s, 3);
    });

    test('the end of a track plays the next, and the last wraps to the first', async () => {
      await player.item(1).click();
      AssertOnTrack(await player.until((x) => x.src === kShown[2].src && !x.paused, 'track 2', 5000), 2);
      await player.item(3).click();
      AssertOnTrack(await player.until((x) => x.src === kShown[0].src && !x.paused, 'track 0', 5000), 0);
      await player.button('Pause').click();
    });

    test('raises no error', () => {
      assert.deepEqual(view.errors, []);
    });
  });
}

for (const browserKind of browserKinds) {
  describe(`hidden playlist (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'hidden', [[playlist(fourTracks), 'm_bShowPlaylist=0']]);
    const player = view.player();

    test('is not shown but still gives previous, next and the end of a track their tracks', async () => {
      assert.equal(await player.part('plm-playlist').isVisible(), false);
      await player.button('Previous').click();
      let s = await player.until((x) => x.src === 'd.wav' && !x.paused, 'the last track');
      assert.equal(s.title, 'Title D');
      assert.deepEqual(s.active, [3]);
      await player.button('Next').click();
      await player.until((x) => x.src === 'a.wav' && !x.paused, 'the first track');
      s = await player.until((x) => x.src === 'b.wav' && !x.paused, 'the end of the first track', 5000);
      assert.equal(s.title, 'Title B');
      await player.button('Pause').click();
      assert.deepEqual(view.errors, []);
    });
  });
}

for (const browserKind of browserKinds) {
  describe(`a first track without an artist (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'untagged', [[playlist(['a.wav|Title A||a.png', ...fourTracks.slice(1)]),
      'm_bShowPlaylist=1']]);
    const player = view.player();

    test('shows its own empty artist from the start, not the sample one', async () => {
      // The markup carries the sample artist; the running player shows the track's own.
      const markup = await view.page.evaluate(() => fetch(location.href).then((reply) => reply.text()));
      assert.match(markup, /<div class="plm-artist">Embossed Echoes<\/div>/);
      assert.equal((await player.state()).artist, '');
      await player.button('Next').click();
      assert.equal((await player.state()).artist, 'Artist B');
      await player.button('Previous').click();
      assert.equal((await player.state()).artist, '');
      assert.deepEqual(view.errors, []);
    });
  });
}
