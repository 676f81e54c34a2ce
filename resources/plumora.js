/* Plumora audio player: binds to the widget markup by its class names. */
(function (window, document) {
  'use strict';

  // Every widget repeats the script tag: a second evaluation keeps the first definition.
  if (window.Plumora) return;

  // The player that started last and has not paused since; starting another pauses it.
  let lastStarted = null;
  // The player that last started playing owns the system media controls.
  let sessionOwner = null;
  // Whether the system media controls have skip handlers of a player.
  let sessionSkips = null;

  // The player's elements and the class each is found by.
  const noop = () => {};

  const clamp = (value, low, high) => Math.min(high, Math.max(low, value));

  const hasLength = (audio) => isFinite(audio.duration) && audio.duration > 0;

  const find = (parent, cls) => parent.querySelector('.' + cls);

  const text = (element) => (element ? element.textContent : '');

  // Writes only what changed: most updates leave the texts as they were, and each write
  // costs the page a style pass.
  function setText(element, value) {
    if (element && element.textContent !== value) element.textContent = value;
  }

  function setAttribute(element, name, value) {
    if (element && element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function on(element, events, handler) {
    events.split(' ').forEach((name) => {
      element?.addEventListener(name, handler);
    });
  }

  const pad = (value) => String(Math.floor(value)).padStart(2, '0');

  function formatTime(seconds) {
    return Number.isFinite(seconds) && seconds >= 0 ? pad(seconds / 60) + ':' + pad(seconds % 60) : '00:00';
  }

  // A length in a list: m:ss, or h:mm:ss from an hour on.
  function formatLength(seconds) {
    const whole = Math.round(seconds);
    const hours = Math.floor(whole / 3600);
    return (hours ? hours + ':' + pad((whole / 60) % 60) : Math.floor(whole / 60)) + ':' + pad(whole % 60);
  }

  // A refused play request is not an error: the play and pause events keep the icons right.
  function start(audio) {
    audio.play()?.catch?.(noop);
  }

  function setSwitch(button, isOn) {
    button.classList.toggle('active', isOn);
    button.setAttribute('aria-pressed', String(isOn));
  }

  // What the listener chose on this site (volume, mute, speed, places in long tracks) lives in
  // localStorage; the track that played when a page was left, for the page that follows, in
  // sessionStorage. Storage may be off, full or hold anything: what cannot be read is nothing
  // stored, what cannot be written is dropped. A value of false or null removes the key.
  const kSpeeds = [0.75, 1, 1.25, 1.5, 1.75, 2];

  function storage(area, value) {
    try {
      const store = window[area];
      if (value) store.setItem('plumora', JSON.stringify(value));
      else if (value !== undefined) store.removeItem('plumora');
      else if ((value = JSON.parse(store.getItem('plumora'))) instanceof Object) return value;
    } catch {
      // The player plays on without.
    }
    return {};
  }

  // Read once for all the players of a page; a change is made to a fresh read, so that another
  // tab's choices survive.
  let choices = null;
  const saved = () => (choices ??= storage('localStorage'));

  function remember(change) {
    change((choices = storage('localStorage')));
    storage('localStorage', choices);
  }

  // The track the page before was playing when it was left: the first page after it takes it
  // (only one of its players that holds the track continues it), and only within ten minutes.
  let handover = null;
  function takeHandover() {
    if (!handover) {
      handover = storage('sessionStorage');
      storage('sessionStorage', 0);
      if (!(Date.now() - handover.at < 6e5)) handover.s = 0;
    }
    return handover;
  }

  // Media that fail to load are marked in the markup. Listening from the start on the whole
  // document also catches the failures that come before the players are made.
  function markBroken({ target }) {
    const root = target.closest?.('.plumora');
    const audio = target.tagName === 'AUDIO';
    const broken = root && (audio ? find(root, 'plm-playlist-item.active') : target.parentNode);
    broken?.classList.add('broken');
    if (audio) broken?.setAttribute('aria-disabled', 'true');
  }

  document.addEventListener('error', markBroken, true);

  // The playing track is handed over as it plays, not only when its page is left: a browser may
  // load the next page before the last one's pagehide has written anything. A pause takes it
  // back, unless it comes with the page's leaving.
  let leaving = false;
  function handOver(player) {
    const audio = player.audio;
    // The pause event of a pause just asked for may still be on its way.
    const playing = !audio.paused && lastStarted === player;
    if (player.carry) storage('sessionStorage', playing && { s: audio.currentSrc, t: audio.currentTime, at: Date.now() });
  }

  window.addEventListener('pagehide', () => {
    leaving = true;
    if (lastStarted) {
      keepPlace(lastStarted);
      handOver(lastStarted);
    }
  });

  // Where the scripts of further features, loaded only by the pages whose players use them, hook in:
  // track(slider, bar, item or audio) hears of each current track and returns its gain, time(slider,
  // percent) of each update of the position.
  const hooks = {};

  // Options, each on when left out: keys (on the focused player), rememberVolume (with mute and
  // speed), rememberPosition, continuePlaying (across the pages of the site).
  function Plumora(selector, options = {}) {
    const root = document.querySelector(selector);
    if (!root) return;
    this.root = root;
    this.keys = options.keys !== false;
    this.keepVolume = options.rememberVolume !== false;
    this.keepPlaces = options.rememberPosition !== false;
    this.carry = options.continuePlaying !== false;
    this.audio = root.querySelector('audio');
    this.playButton = find(root, 'plm-play');
    this.playIcon = find(root, 'plm-play-icon');
    this.pauseIcon = find(root, 'plm-pause-icon');
    this.slider = find(root, 'plm-audio-control');
    this.progressBar = find(root, 'plm-audio-progress');
    this.currentText = find(root, 'plm-current');
    this.durationText = find(root, 'plm-duration');
    this.repeatButton = find(root, 'plm-repeat');
    this.previousButton = find(root, 'plm-previous');
    this.nextButton = find(root, 'plm-next');
    this.randomizeButton = find(root, 'plm-randomize');
    this.speedButton = find(root, 'plm-speed');
    this.backButton = find(root, 'plm-skip-back');
    this.forwardButton = find(root, 'plm-skip-forward');
    this.volumeInput = find(root, 'plm-volume');
    this.titleText = find(root, 'plm-title');
    this.artistText = find(root, 'plm-artist');
    this.cover = find(root, 'plm-cover');
    this.playlist = find(root, 'plm-playlist');
    this.playLabel = this.playButton?.getAttribute('data-label-play') || 'Play';
    this.pauseLabel = this.playButton?.getAttribute('data-label-pause') || 'Pause';
    this.resumeLabel = this.playButton?.getAttribute('data-label-resume') || 'Resume';
    // Where a restored or handed-over track stands until it plays, or null.
    this.resumeAt = null;
    this.coverImage = this.cover?.querySelector('img');
    this.items = Array.from(root.querySelectorAll('.plm-playlist-item'));
    this.currentTrack = 0;
    this.isRepeat = false;
    this.isRandomize = false;
    // Whether the track that ended was playing; an end reached by seeking a paused player
    // stays there.
    this.endedPlaying = false;
    // The listener's volume, and the current track's gain that evens out loudness: the element
    // plays at their product.
    this.listenerVolume = 1;
    this.trackGain = 1;
    bind(this);
  }

  function bind(player) {
    const audio = player.audio;
    if (!audio) return;
    markCurrent(player, 0);
    // The markup names a sample artist when the first track has none; its row knows better.
    const firstArtist = player.items[0] && find(player.items[0], 'plm-track-artist');
    if (firstArtist) setText(player.artistText, firstArtist.textContent);
    bindButtons(player);
    bindSlider(player);
    bindVolume(player);
    bindAudio(player);
    // One listener serves every item, however long the list.
    on(player.playlist, 'click', (event) => {
      const index = player.items.indexOf(event.target.closest('.plm-playlist-item'));
      if (index >= 0) selectTrack(player, index, true);
    });
    bindPressed(player.root);
    if (player.keys) bindKeys(player);
    update(player);
    restoreSoon(player);
  }

  // The first read of storage can hold a page up by milliseconds, so what the listener chose is
  // read once the page has shown its players (after the first frame, at once where the page is
  // not shown and draws none), or as soon as one of them is ready to play, whichever comes first.
  // Players made after the read are restored at once.
  let waiting = null;
  function restoreSoon(player) {
    if (waiting === false) return restore(player);
    if (!waiting) {
      waiting = [];
      if (document.hidden) setTimeout(restoreWaiting);
      else requestAnimationFrame(() => setTimeout(restoreWaiting));
    }
    waiting.push(player);
  }

  function restoreWaiting() {
    const players = waiting || [];
    waiting = false;
    players.forEach(restore);
  }

  // A player that the listener has started or moved meanwhile keeps where it is.
  function restore(player) {
    const audio = player.audio;
    if (player.keepVolume) restoreChoices(player);
    if (audio.paused && !audio.currentTime) restorePlace(player);
  }

  function bindButtons(player) {
    const audio = player.audio;
    on(player.playButton, 'click', () => togglePlay(player));
    on(player.repeatButton, 'click', () => {
      player.isRepeat = !player.isRepeat;
      audio.loop = player.isRepeat;
      setSwitch(player.repeatButton, player.isRepeat);
    });
    on(player.randomizeButton, 'click', () => {
      player.isRandomize = !player.isRandomize;
      setSwitch(player.randomizeButton, player.isRandomize);
      if (player.isRandomize && player.items.length > 1) selectRandomTrack(player, true);
    });
    on(player.previousButton, 'click', () => stepBack(player));
    on(player.nextButton, 'click', () => stepForward(player));
    on(player.speedButton, 'click', () => {
      const speed = kSpeeds[(kSpeeds.indexOf(audio.playbackRate) + 1) % kSpeeds.length];
      setSpeed(player, speed);
      if (player.keepVolume) remember((c) => (c.r = speed));
    });
    on(player.backButton, 'click', () => skip(player, -skipSeconds(player.backButton)));
    on(player.forwardButton, 'click', () => skip(player, skipSeconds(player.forwardButton)));
  }

  // Loading another track puts the rate back to the default one: both are set.
  function setSpeed(player, speed) {
    const audio = player.audio;
    audio.defaultPlaybackRate = audio.playbackRate = speed;
    const button = player.speedButton;
    if (!button) return;
    setText(button, speed + '\u00d7');
    setAttribute(button, 'aria-label', (button.getAttribute('data-label') || 'Speed') + ' ' + button.textContent);
  }

  // What a skip button or key moves by: the button's own seconds, or 10 without one.
  const skipSeconds = (button) => Number(button?.getAttribute('data-seconds')) || 10;

  function skip(player, seconds) {
    const audio = player.audio;
    if (hasLength(audio)) seekTo(player, audio.currentTime + seconds);
    else if (seconds < 0) audio.currentTime = Math.max(0, audio.currentTime + seconds);
  }

  function togglePlay(player) {
    const audio = player.audio;
    if (audio.paused) start(audio);
    else audio.pause();
    updatePlayState(player);
  }

  function toggleMute(player) {
    const muted = (player.audio.muted = !player.audio.muted);
    if (player.keepVolume) remember((c) => (c.m = muted));
  }

  // Each write of the volume queues an event, so a volume the element has is not written again.
  function applyVolume(player, volume = player.listenerVolume) {
    const audio = player.audio;
    const level = clamp(volume * player.trackGain, 0, 1);
    player.listenerVolume = volume;
    if (audio.volume !== level) audio.volume = level;
  }

  function setVolume(player, percent, keep) {
    const input = player.volumeInput;
    const volume = clamp(percent, 0, 100) / 100;
    applyVolume(player, volume);
    if (input) input.value = String(volume * 100);
    if (keep && player.keepVolume) remember((c) => (c.v = volume));
  }

  // Keys of the focused player, never of the page; a slider keeps its own arrows, a button and a
  // list item their own Space.
  function bindKeys(player) {
    const audio = player.audio;
    on(player.root, 'keydown', (event) => {
      const { key, target } = event;
      const name = event.shiftKey ? key : key?.toLowerCase();
      const free = target.type !== 'range' && target.getAttribute('role') !== 'slider';
      const action = { k: togglePlay, ' ': !/^(BUTTON|A)$/.test(target.tagName) && togglePlay, m: toggleMute, N: stepForward, P: stepBack }[name];
      const step = /^\d$/.test(key)
        ? (audio.duration * key) / 10 - audio.currentTime
        : { j: -skipSeconds(player.backButton), l: skipSeconds(player.forwardButton), arrowleft: free && -5, arrowright: free && 5 }[name];
      const volume = free && { arrowup: 5, arrowdown: -5 }[name];
      if (event.defaultPrevented || event.ctrlKey || event.altKey || event.metaKey || !(action || step || volume)) return;
      event.preventDefault();
      if (action) action(player);
      else if (volume) setVolume(player, Math.round(player.listenerVolume * 100) + volume, true);
      else skip(player, step);
    });
    [
      [player.playButton, 'K Space'],
      [player.previousButton, 'Shift+P'],
      [player.nextButton, 'Shift+N'],
      [player.backButton, 'J'],
      [player.forwardButton, 'L'],
      [player.volumeInput, 'M'],
    ].forEach(([element, keys]) => element?.setAttribute('aria-keyshortcuts', keys));
  }

  function bindAudio(player) {
    const audio = player.audio;
    on(audio, 'play', () => {
      // Play events come in the order the plays were asked for. Pausing only the player
      // that started before leaves alone one asked to play after this one, whose event is
      // still to come: the last start wins, also when two come close together.
      if (lastStarted !== player) lastStarted?.audio.pause();
      lastStarted = player;
      player.resumeAt = null;
      handOver(player);
      claimSession(player);
    });
    on(audio, 'pause', () => {
      keepPlace(player);
      if (!leaving && lastStarted === player) handOver(player);
      player.endedPlaying = audio.ended;
      // A paused player is not paused again when another starts: a new play of its own may be on its way.
      if (lastStarted === player) lastStarted = null;
    });
    on(audio, 'play pause error', () => updatePlayState(player));
    on(audio, 'loadedmetadata', () => {
      if (waiting) restoreWaiting();
      // A browser that drops a seek asked for before the metadata gets it again.
      const at = player.startAt;
      player.startAt = null;
      if (at != null && Math.abs(audio.currentTime - at) > 0.5) audio.currentTime = at;
      showLength(player);
    });
    on(audio, 'loadedmetadata timeupdate', () => update(player));
    on(audio, 'timeupdate', () => lastStarted === player && handOver(player));
    on(audio, 'ended', () => {
      const resume = player.endedPlaying;
      player.endedPlaying = false;
      if (resume && !player.isRepeat && player.items.length > 1) stepForward(player);
      else updatePlayState(player);
    });
  }

  // Pointer drags seek while they move; the capture keeps the drag when it leaves the bar.
  function bindSlider(player) {
    const audio = player.audio;
    const slider = player.slider;
    const seek = (event) => {
      const box = slider.getBoundingClientRect();
      if (box.width > 0 && hasLength(audio)) seekTo(player, (audio.duration * (event.clientX - box.left)) / box.width);
    };
    on(slider, 'pointerdown', (event) => {
      if (event.button) return;
      slider.setPointerCapture(event.pointerId);
      seek(event);
    });
    on(slider, 'pointermove pointerup', (event) => {
      if (slider.hasPointerCapture(event.pointerId)) seek(event);
    });
    on(slider, 'keydown', (event) => {
      if (!hasLength(audio)) return;
      // Key names never name what every object inherits, so a plain object serves.
      const step = keySteps(audio.currentTime, audio.duration)[event.key];
      if (step === undefined) return;
      event.preventDefault();
      seekTo(player, audio.currentTime + step);
    });
  }

  function seekTo(player, target) {
    player.resumeAt = player.startAt = null;
    player.audio.currentTime = clamp(target, 0, player.audio.duration);
    update(player);
    updatePlayState(player);
  }

  // Starts the player at a place it continues from, until it plays or is moved.
  function resumeFrom(player, at) {
    const audio = player.audio;
    player.resumeAt = at;
    player.startAt = audio.readyState ? null : at;
    audio.currentTime = at;
    updatePlayState(player);
  }

  // Goes back to a few seconds before where the listener left the current track.
  function resumePlace(player) {
    const places = player.keepPlaces && saved().p;
    const at = places && places[player.audio.src];
    if (Number.isFinite(at) && at > 0) resumeFrom(player, Math.max(0, at - 5));
  }

  // Continues the track that the page before was playing, when this player holds it; else
  // goes back to the place in its first track.
  function restorePlace(player) {
    const audio = player.audio;
    const given = takeHandover();
    if (given.s && Number.isFinite(given.t) && player.carry) {
      const link = document.createElement('a');
      const index = player.items.findIndex((item) => ((link.href = item.getAttribute('data-src')), link.href === given.s));
      if (index >= 0 || (!player.items.length && audio.src === given.s)) {
        given.s = '';
        if (index > 0) selectTrack(player, index, false);
        resumeFrom(player, given.t);
        start(audio);
        return;
      }
    }
    resumePlace(player);
  }

  // Keeps the place in a long track where it pauses or its page is left; one left near its start
  // or its end is forgotten. The most recent places are kept, in the order they were written.
  function keepPlace(player) {
    const audio = player.audio;
    const at = audio.currentTime;
    const src = audio.currentSrc;
    // Five minutes make a long track; fifty places are kept.
    if (!player.keepPlaces || !(audio.duration >= 300) || player.startAt != null || !src) return;
    remember((c) => {
      const places = (c.p = c.p instanceof Object ? c.p : {});
      delete places[src];
      if (at > 5 && audio.duration - at > 10) places[src] = at;
      Object.keys(places).slice(0, -50).forEach((name) => delete places[name]);
    });
  }

  // Shows the length the browser found for an item that the page gave none, and the list's total.
  function showLength(player) {
    const item = player.items[player.currentTrack];
    const shown = item && find(item, 'plm-track-length');
    if (!shown || shown.textContent || !hasLength(player.audio)) return;
    item.setAttribute('data-length', String(Math.round(player.audio.duration)));
    setText(shown, formatLength(player.audio.duration));
    let total = 0;
    player.items.forEach((entry) => (total += Number(entry.getAttribute('data-length')) || 0));
    setText(find(player.root, 'plm-playlist-total'), formatLength(total));
  }

  // The move each slider key asks for, from the position in a track of the length.
  function keySteps(position, length) {
    return {
      ArrowLeft: -5,
      ArrowDown: -5,
      ArrowRight: 5,
      ArrowUp: 5,
      PageDown: -length / 10,
      PageUp: length / 10,
      Home: -position,
      End: length - position,
    };
  }

  function bindVolume(player) {
    const input = player.volumeInput;
    if (!input) return;
    on(input, 'input', () => readVolume(player));
    on(input, 'change', () => player.keepVolume && remember((c) => (c.v = player.listenerVolume)));
    readVolume(player);
    if (volumeFixed()) offerMute(player);
  }

  // Some systems keep the volume to themselves and ignore what a page sets, for every element
  // alike: one look at an element of its own serves all the players of the page.
  let fixedVolume = null;
  function volumeFixed() {
    if (fixedVolume === null) {
      const probe = document.createElement('audio');
      probe.volume = 0.5;
      fixedVolume = probe.volume !== 0.5;
    }
    return fixedVolume;
  }

  // A value that is not a number would make the audio element throw.
  const readVolume = (player) => applyVolume(player, clamp(Number(player.volumeInput.value) / 100, 0, 1) || 0);

  // The listener's volume, mute and speed of an earlier visit win over the widget's defaults.
  function restoreChoices(player) {
    const choice = saved();
    const input = player.volumeInput;
    const volume = choice.v;
    if (kSpeeds.includes(choice.r)) setSpeed(player, choice.r);
    if (choice.m === true) player.audio.muted = true;
    if (!(typeof volume === 'number' && volume >= 0 && volume <= 1)) return;
    if (!input) return applyVolume(player, volume);
    input.value = String(Math.round(volume * 100));
    readVolume(player);
  }

  // Where the volume cannot be set, muting still can.
  function offerMute(player) {
    const audio = player.audio;
    const input = player.volumeInput;
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'plm-button plm-mute';
    button.textContent = input.getAttribute('data-label-mute') || 'Mute';
    input.classList.add('hide');
    input.after(button);
    const show = () => setSwitch(button, audio.muted);
    on(button, 'click', () => toggleMute(player));
    on(audio, 'volumechange', show);
    show();
  }

  // One set of listeners on the root serves all pressable buttons of the widget, for mouse,
  // touch and pen alike; leaving the button, not moving onto its icon, ends the press.
  function bindPressed(root) {
    on(root, 'pointerdown pointerup pointercancel pointerout', (event) => {
      const button = event.target.closest('.plm-pressable');
      if (!button || !root.contains(button)) return;
      const type = event.type;
      if (type === 'pointerdown') button.classList.add('pressed');
      else if (type !== 'pointerout' || !button.contains(event.relatedTarget)) button.classList.remove('pressed');
    });
  }

  const playable = (item) => !!item.getAttribute('data-src') && !item.classList.contains('broken');

  // Returns the nearest item in the direction of step that can play, so that an item
  // without audio or with audio that failed cannot stop previous, next or the end of a track.
  function neighbour(player, step) {
    const count = player.items.length;
    let index = player.currentTrack;
    for (let tries = 0; tries < count; tries++) {
      index = (index + step + count) % count;
      if (playable(player.items[index])) break;
    }
    return index;
  }

  function stepBack(player) {
    const audio = player.audio;
    if (player.items.length > 1) selectTrack(player, neighbour(player, -1), true);
    else audio.currentTime = Math.max(0, audio.currentTime - 10);
  }

  function stepForward(player) {
    const audio = player.audio;
    if (player.items.length > 1) {
      if (player.isRandomize) selectRandomTrack(player, true);
      else selectTrack(player, neighbour(player, 1), true);
    } else if (isFinite(audio.duration)) {
      audio.currentTime = Math.min(audio.duration, audio.currentTime + 10);
    }
  }

  // The browser's length of the current track, or the one the page gives where the browser knows
  // none (a stream, a file without its length).
  function lengthOf(player) {
    const audio = player.audio;
    return hasLength(audio) ? audio.duration : Number((player.items[player.currentTrack] || audio).getAttribute('data-length')) || NaN;
  }

  function update(player) {
    const audio = player.audio;
    const position = audio.currentTime;
    const length = lengthOf(player);
    const percent = length > 0 ? Math.min(100, (position / length) * 100) : 0;
    const width = percent + '%';
    const bar = player.progressBar;
    if (bar && bar.style.width !== width) bar.style.width = width;
    hooks.time?.(player.slider, percent);
    setAttribute(player.slider, 'aria-valuenow', String(Math.round(percent)));
    setAttribute(player.slider, 'aria-valuetext', formatTime(position) + ' / ' + formatTime(length));
    setText(player.currentText, formatTime(position));
    setText(player.durationText, formatTime(length));
    if (sessionOwner === player) updatePosition(audio);
  }

  function updatePlayState(player) {
    const audio = player.audio;
    const playing = !audio.paused && !audio.error;
    const resume = player.resumeAt;
    player.playIcon?.classList.toggle('hide', playing);
    player.pauseIcon?.classList.toggle('hide', !playing);
    setAttribute(player.playButton, 'aria-label', playing ? player.pauseLabel
      : resume != null ? player.resumeLabel + ' ' + formatTime(resume) : player.playLabel);
  }

  // Moves the current mark; only the two items concerned are touched, however long the list,
  // and the markup's own mark on the first item is left as it stands.
  function markCurrent(player, index) {
    const previous = player.items[player.currentTrack];
    const item = player.items[index];
    if (previous !== item) {
      previous?.classList.remove('active');
      previous?.removeAttribute('aria-current');
    }
    if (item && !item.classList.contains('active')) item.classList.add('active');
    setAttribute(item, 'aria-current', 'true');
    player.currentTrack = index;
    // The gain that evens out the current track's loudness under the listener's volume.
    player.trackGain = hooks.track?.(player.slider, player.progressBar, item || player.audio) ?? 1;
    applyVolume(player);
  }

  function selectTrack(player, index, autoplay) {
    const audio = player.audio;
    const item = player.items[index];
    if (!item || !playable(item)) return;
    const src = item.getAttribute('data-src');
    const itemTitle = find(item, 'plm-track-title');
    const itemArtist = find(item, 'plm-track-artist');
    markCurrent(player, index);
    if (itemTitle) setText(player.titleText, itemTitle.textContent);
    if (itemArtist) setText(player.artistText, itemArtist.textContent);
    showCover(player, item.getAttribute('data-cover') || '', text(itemTitle));
    player.resumeAt = player.startAt = null;
    if (audio.getAttribute('src') !== src) {
      keepPlace(player);
      audio.setAttribute('src', src);
      audio.load();
      audio.currentTime = 0;
      resumePlace(player);
    } else {
      audio.currentTime = 0;
    }
    update(player);
    if (autoplay) start(audio);
    updatePlayState(player);
  }

  function showCover(player, cover, alt) {
    const image = player.coverImage;
    const box = player.cover;
    if (image) {
      // The same address keeps the outcome of its last load, broken or not.
      if (image.getAttribute('src') !== cover) box.classList.remove('broken');
      if (cover) image.setAttribute('src', cover);
      else image.removeAttribute('src');
      image.setAttribute('alt', alt);
    }
    box?.classList.toggle('hide', !cover);
  }

  function selectRandomTrack(player, autoplay) {
    const audio = player.audio;
    if (player.items.length < 2) {
      if (hasLength(audio)) audio.currentTime = Math.random() * audio.duration;
      return;
    }
    const candidates = [];
    player.items.forEach((item, index) => {
      if (index !== player.currentTrack && playable(item)) candidates.push(index);
    });
    if (candidates.length) selectTrack(player, candidates[Math.floor(Math.random() * candidates.length)], autoplay);
  }

  const mediaSession = () => window.navigator.mediaSession;

  // Hands the system media controls to the player; some browsers drop the handlers on
  // each start of playback, so this runs every time.
  function claimSession(player) {
    const session = mediaSession();
    if (!session) return;
    sessionOwner = player;
    if (window.MediaMetadata) session.metadata = new window.MediaMetadata(trackInfo(player));
    const audio = player.audio;
    const handlers = {
      play: () => start(audio),
      pause: () => audio.pause(),
      previoustrack: () => stepBack(player),
      nexttrack: () => stepForward(player),
      seekto: (details) => hasLength(audio) && isFinite(details.seekTime) && seekTo(player, details.seekTime),
    };
    // A player without skip buttons takes back the skips that one with them gave the system.
    const back = player.backButton;
    const forward = player.forwardButton;
    if (back || forward || sessionSkips) {
      handlers.seekbackward = back && ((details) => skip(player, -(details.seekOffset || skipSeconds(back))));
      handlers.seekforward = forward && ((details) => skip(player, details.seekOffset || skipSeconds(forward)));
    }
    sessionSkips = back || forward;
    for (const action in handlers) {
      try {
        session.setActionHandler(action, handlers[action]);
      } catch {
        // Older browsers know only some of the actions.
      }
    }
    updatePosition(audio);
  }

  // The heading's texts, or the current item's where the heading is hidden.
  function trackInfo(player) {
    const item = player.items[player.currentTrack];
    const image = player.coverImage;
    const pick = (element, cls) => text(element || (item && find(item, cls)));
    return {
      title: pick(player.titleText, 'plm-track-title') || image?.alt || '',
      artist: pick(player.artistText, 'plm-track-artist'),
      artwork: image?.getAttribute('src') ? [{ src: image.src }] : [],
    };
  }

  function updatePosition(audio) {
    const session = mediaSession();
    if (!session?.setPositionState || !hasLength(audio)) return;
    try {
      session.setPositionState({
        duration: audio.duration,
        playbackRate: audio.playbackRate || 1,
        position: clamp(audio.currentTime, 0, audio.duration),
      });
    } catch {
      // A state the browser refuses must not break the player.
    }
  }

  Plumora.hooks = hooks;
  window.Plumora = Plumora;
})(window, document);
