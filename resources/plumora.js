/* Plumora audio player: binds to the widget markup by its class names. */
(function (window, document) {
  'use strict';

  // Every widget repeats the script tag: a second evaluation keeps the first definition.
  if (window.Plumora) return;

  // The player that started last and has not paused since; starting another pauses it.
  let lastStarted = null;
  // The player that last started playing owns the system media controls.
  let sessionOwner = null;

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

  // A refused play request is not an error: the play and pause events keep the icons right.
  function start(audio) {
    audio.play()?.catch?.(noop);
  }

  function setSwitch(button, isOn) {
    button.classList.toggle('active', isOn);
    button.setAttribute('aria-pressed', String(isOn));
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

  function Plumora(selector) {
    const root = document.querySelector(selector);
    if (!root) return;
    this.root = root;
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
    this.volumeInput = find(root, 'plm-volume');
    this.titleText = find(root, 'plm-title');
    this.artistText = find(root, 'plm-artist');
    this.cover = find(root, 'plm-cover');
    this.playlist = find(root, 'plm-playlist');
    this.playLabel = this.playButton?.getAttribute('data-label-play') || 'Play';
    this.pauseLabel = this.playButton?.getAttribute('data-label-pause') || 'Pause';
    this.coverImage = this.cover?.querySelector('img');
    this.items = Array.from(root.querySelectorAll('.plm-playlist-item'));
    this.currentTrack = 0;
    this.isRepeat = false;
    this.isRandomize = false;
    // Whether the track that ended was playing; an end reached by seeking a paused player
    // stays there.
    this.endedPlaying = false;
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
    update(player);
  }

  function bindButtons(player) {
    const audio = player.audio;
    on(player.playButton, 'click', () => {
      if (audio.paused) start(audio);
      else audio.pause();
      updatePlayState(player);
    });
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
  }

  function bindAudio(player) {
    const audio = player.audio;
    on(audio, 'play', () => {
      // Play events come in the order the plays were asked for. Pausing only the player
      // that started before leaves alone one asked to play after this one, whose event is
      // still to come: the last start wins, also when two come close together.
      if (lastStarted !== player) lastStarted?.audio.pause();
      lastStarted = player;
      claimSession(player);
    });
    on(audio, 'pause', () => {
      player.endedPlaying = audio.ended;
      // A paused player is not paused again when another starts: a new play of its own may be on its way.
      if (lastStarted === player) lastStarted = null;
    });
    on(audio, 'play pause error', () => updatePlayState(player));
    on(audio, 'loadedmetadata timeupdate', () => update(player));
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
    player.audio.currentTime = clamp(target, 0, player.audio.duration);
    update(player);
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
    // A value that is not a number would make the audio element throw.
    const apply = () => (player.audio.volume = clamp(Number(input.value) / 100, 0, 1) || 0);
    on(input, 'input', apply);
    apply();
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

  function update(player) {
    const audio = player.audio;
    const position = audio.currentTime;
    const length = audio.duration;
    const percent = hasLength(audio) ? (position / length) * 100 : 0;
    const width = percent + '%';
    const bar = player.progressBar;
    if (bar && bar.style.width !== width) bar.style.width = width;
    setAttribute(player.slider, 'aria-valuenow', String(Math.round(percent)));
    setAttribute(player.slider, 'aria-valuetext', formatTime(position) + ' / ' + formatTime(length));
    setText(player.currentText, formatTime(position));
    setText(player.durationText, formatTime(length));
    if (sessionOwner === player) updatePosition(audio);
  }

  function updatePlayState(player) {
    const audio = player.audio;
    const playing = !audio.paused && !audio.error;
    player.playIcon?.classList.toggle('hide', playing);
    player.pauseIcon?.classList.toggle('hide', !playing);
    setAttribute(player.playButton, 'aria-label', playing ? player.pauseLabel : player.playLabel);
  }

  // Moves the current mark; only the two items concerned are touched, however long the list.
  function markCurrent(player, index) {
    const previous = player.items[player.currentTrack];
    const item = player.items[index];
    previous?.classList.remove('active');
    previous?.removeAttribute('aria-current');
    item?.classList.add('active');
    item?.setAttribute('aria-current', 'true');
    player.currentTrack = index;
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
    if (audio.getAttribute('src') !== src) {
      audio.setAttribute('src', src);
      audio.load();
    }
    audio.currentTime = 0;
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

  window.Plumora = Plumora;
})(window, document);
