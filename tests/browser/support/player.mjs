// What a test sees of one player on a page: its controls and a snapshot of its state.
import assert from 'node:assert/strict';
import { locate, locateButton } from './element.mjs';

// Reads, inside the page, everything the tests assert about one widget.
function readState(id) {
  const root = document.getElementById(id);
  const audio = root.querySelector('audio');
  const one = (cls) => root.querySelector('.' + cls);
  const items = Array.from(root.querySelectorAll('.plm-playlist-item'));
  const play = one('plm-play');
  const slider = one('plm-audio-control');
  const image = root.querySelector('.plm-cover img');
  const text = (cls) => (one(cls) ? one(cls).textContent : null);
  return {
    paused: audio.paused,
    time: audio.currentTime,
    duration: audio.duration,
    src: audio.getAttribute('src'),
    loop: audio.loop,
    volume: audio.volume,
    title: text('plm-title'),
    artist: text('plm-artist'),
    current: text('plm-current'),
    durationText: text('plm-duration'),
    active: items.map((item, i) => (item.classList.contains('active') ? i : -1)).filter((i) => i >= 0),
    ariaCurrent: items.map((item) => item.getAttribute('aria-current')),
    // The items marked as failed, by index, and whether they say so to assistive technology.
    broken: items.map((item, i) => (item.classList.contains('broken') ? i : -1)).filter((i) => i >= 0),
    disabled: items.map((item, i) => (item.getAttribute('aria-disabled') === 'true' ? i : -1)).filter((i) => i >= 0),
    playLabel: play && play.getAttribute('aria-label'),
    playIconHidden: play && one('plm-play-icon').classList.contains('hide'),
    pauseIconHidden: play && one('plm-pause-icon').classList.contains('hide'),
    valueNow: slider && slider.getAttribute('aria-valuenow'),
    valueText: slider && slider.getAttribute('aria-valuetext'),
    barWidth: one('plm-audio-progress') && one('plm-audio-progress').style.width,
    coverHidden: one('plm-cover').classList.contains('hide'),
    coverBroken: one('plm-cover').classList.contains('broken'),
    coverSrc: image.getAttribute('src'),
    coverAlt: image.getAttribute('alt'),
  };
}

// The index-th widget of a view. Made before the page opens if need be: it reads the page
// and the widget's id from the view when it acts.
export function player(view, index = 0) {
  const id = () => view.ids[index];
  const state = () => view.page.evaluate(readState, id());
  return {
    get id() {
      return id();
    },
    get page() {
      return view.page;
    },
    state,
    // The first element of this class inside the widget ("plm-cover img" reaches further in).
    part: (cls) => locate(view.page, `#${id()} .${cls}`),
    item: (item) => locate(view.page, `#${id()} .plm-playlist-item`, item),
    button: (name) => locateButton(view.page, `#${id()}`, name),

    // Polls the state until the check holds; fails with the last state seen.
    async until(check, what = 'the expected state', timeout = 10000) {
      const end = Date.now() + timeout;
      let last;
      while (Date.now() < end) {
        last = await state();
        if (check(last)) return last;
        await new Promise((resolve) => setTimeout(resolve, 40));
      }
      assert.fail(`#${id()}: timed out waiting for ${what}; last state ${JSON.stringify(last)}`);
    },

    waitForMetadata() {
      return this.until((s) => Number.isFinite(s.duration), 'the metadata');
    },

    // Puts the playing position somewhere for a test to start from. A playing track moves on from
    // there while the state is polled: by no more than the time since, however loaded the machine.
    async seek(seconds) {
      const start = Date.now();
      await view.page.evaluate(([widget, to]) => {
        document.getElementById(widget).querySelector('audio').currentTime = to;
      }, [id(), seconds]);
      const reached = (s) => s.time > seconds - 0.01 && s.time - seconds < (s.paused ? 0.01 : (Date.now() - start) / 1000 + 0.5);
      return this.until(reached, `position ${seconds}`);
    },
  };
}
