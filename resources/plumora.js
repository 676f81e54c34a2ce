/* Plumora audio player: binds to the widget markup by its class names. */
(function (window, document) {
  'use strict';

  // The player that last started playing owns the system media controls.
  var sessionOwner = null;

  function noop() {}

  function clamp(value, low, high) {
    return Math.min(high, Math.max(low, value));
  }

  function hasLength(audio) {
    return isFinite(audio.duration) && audio.duration > 0;
  }

  function find(parent, cls) {
    return parent.querySelector('.' + cls);
  }

  function text(element) {
    return element ? element.textContent : '';
  }

  // Writes only what changed: most updates leave the texts as they were, and each write
  // costs the page a style pass.
  function setText(element, value) {
    if (element && element.textContent !== value) element.textContent = value;
  }

  function setAttribute(element, name, value) {
    if (element && element.getAttribute(name) !== value) element.setAttribute(name, value);
  }

  function on(element, events, handler) {
    if (!element) return;
    events.split(' ').forEach(function (name) {
      element.addEventListener(name, handler, name === 'touchstart' ? { passive: true } : false);
    });
  }

  function pad(value) {
    return (value < 10 ? '0' : '') + value;
  }

  function formatTime(seconds) {
    if (typeof seconds !== 'number' || !isFinite(seconds) || seconds < 0) return '00:00';
    return pad(Math.floor(seconds / 60)) + ':' + pad(Math.floor(seconds % 60));
  }

  // A refused play request is not an error: the play and pause events keep the icons right.
  function start(audio) {
    var request = audio.play();
    if (request && request.catch) request.catch(noop);
  }

  function setSwitch(button, isOn) {
    button.classList.toggle('active', isOn);
    button.setAttribute('aria-pressed', String(isOn));
  }

  function markCurrent(items, index) {
    items.forEach(function (item, i) {
      item.classList.toggle('active', i === index);
      if (i === index) item.setAttribute('aria-current', 'true');
      else item.removeAttribute('aria-current');
    });
  }

  function Plumora(selector) {
    var root = document.querySelector(selector);
    if (!root) return;
    var play = find(root, 'plm-play');
    var cover = find(root, 'plm-cover');
    this.root = root;
    this.audio = root.querySelector('audio');
    this.play = play;
    this.playLabel = (play && play.getAttribute('data-label-play')) || 'Play';
    this.pauseLabel = (play && play.getAttribute('data-label-pause')) || 'Pause';
    this.playIcon = find(root, 'plm-play-icon');
    this.pauseIcon = find(root, 'plm-pause-icon');
    this.progressWrap = find(root, 'plm-audio-control');
    this.progress = find(root, 'plm-audio-progress');
    this.current = find(root, 'plm-current');
    this.duration = find(root, 'plm-duration');
    this.repeat = find(root, 'plm-repeat');
    this.previous = find(root, 'plm-previous');
    this.next = find(root, 'plm-next');
    this.randomize = find(root, 'plm-randomize');
    this.volume = find(root, 'plm-volume');
    this.title = find(root, 'plm-title');
    this.artist = find(root, 'plm-artist');
    this.cover = cover;
    this.coverImage = cover && cover.querySelector('img');
    this.playlist = Array.prototype.slice.call(root.querySelectorAll('.plm-playlist-item'));
    this.currentTrack = 0;
    this.isRepeat = false;
    this.isRandomize = false;
    this.bind();
    this.update();
  }

  var proto = Plumora.prototype;

  proto.bind = function () {
    if (!this.audio) return;
    markCurrent(this.playlist, this.currentTrack);
    bindButtons(this);
    bindSlider(this);
    bindVolume(this);
    bindAudio(this);
    this.playlist.forEach(function (item, index) {
      on(item, 'click', this.selectTrack.bind(this, index, true));
    }, this);
    bindPressed(this.root);
  };

  function bindButtons(player) {
    var audio = player.audio;
    on(player.play, 'click', function () {
      if (audio.paused) start(audio);
      else audio.pause();
      player.updatePlayState();
    });
    on(player.repeat, 'click', function () {
      player.isRepeat = !player.isRepeat;
      audio.loop = player.isRepeat;
      setSwitch(player.repeat, player.isRepeat);
    });
    on(player.randomize, 'click', function () {
      player.isRandomize = !player.isRandomize;
      setSwitch(player.randomize, player.isRandomize);
      if (player.isRandomize && player.playlist.length > 1) player.selectRandomTrack(true);
    });
    on(player.previous, 'click', stepBack.bind(null, player));
    on(player.next, 'click', stepForward.bind(null, player));
  }

  function bindAudio(player) {
    var audio = player.audio;
    on(audio, 'play', claimSession.bind(null, player));
    on(audio, 'play pause', player.updatePlayState.bind(player));
    on(audio, 'loadedmetadata timeupdate', player.update.bind(player));
    on(audio, 'ended', function () {
      if (!player.isRepeat && player.playlist.length > 1) stepForward(player);
      else player.updatePlayState();
    });
  }

  function bindSlider(player) {
    var audio = player.audio;
    var slider = player.progressWrap;
    on(slider, 'click', function (event) {
      var box = slider.getBoundingClientRect();
      if (box.width > 0 && isFinite(audio.duration)) {
        audio.currentTime = audio.duration * clamp((event.clientX - box.left) / box.width, 0, 1);
      }
    });
    on(slider, 'keydown', function (event) {
      if (!hasLength(audio)) return;
      var target = sliderTarget(event.key, audio.currentTime, audio.duration);
      if (target === null) return;
      event.preventDefault();
      audio.currentTime = clamp(target, 0, audio.duration);
      player.update();
    });
  }

  // Returns the position a slider key asks for, or null for keys the slider leaves alone.
  function sliderTarget(key, position, length) {
    if (key === 'ArrowLeft' || key === 'ArrowDown') return position - 5;
    if (key === 'ArrowRight' || key === 'ArrowUp') return position + 5;
    if (key === 'Home') return 0;
    if (key === 'End') return length;
    return null;
  }

  function bindVolume(player) {
    var input = player.volume;
    if (!input) return;
    var apply = function () {
      // A value that is not a number would make the audio element throw.
      player.audio.volume = clamp(Number(input.value) / 100, 0, 1) || 0;
    };
    on(input, 'input', apply);
    apply();
  }

  // One set of listeners on the root serves all pressable buttons of the widget.
  function bindPressed(root) {
    var pressable = function (event) {
      var target = event.target;
      var button = target && target.closest ? target.closest('.plm-pressable') : null;
      return button && root.contains(button) ? button : null;
    };
    on(root, 'mousedown touchstart', function (event) {
      var button = pressable(event);
      if (button) button.classList.add('pressed');
    });
    on(root, 'mouseup touchend', function (event) {
      var button = pressable(event);
      if (button) button.classList.remove('pressed');
    });
    // Leaving the button, not moving onto its icon, ends the press.
    on(root, 'mouseout', function (event) {
      var button = pressable(event);
      if (button && !button.contains(event.relatedTarget)) button.classList.remove('pressed');
    });
  }

  function playable(item) {
    return !!item.getAttribute('data-src');
  }

  // Returns the nearest item in the direction of step that has audio, so that an item
  // without any cannot stop previous, next or the end of a track.
  function neighbour(player, step) {
    var count = player.playlist.length;
    var index = player.currentTrack;
    for (var tries = 0; tries < count; tries++) {
      index = (index + step + count) % count;
      if (playable(player.playlist[index])) break;
    }
    return index;
  }

  function stepBack(player) {
    var audio = player.audio;
    if (player.playlist.length > 1) player.selectTrack(neighbour(player, -1), true);
    else audio.currentTime = Math.max(0, audio.currentTime - 10);
  }

  function stepForward(player) {
    var audio = player.audio;
    if (player.playlist.length > 1) {
      if (player.isRandomize) player.selectRandomTrack(true);
      else player.selectTrack(neighbour(player, 1), true);
    } else if (isFinite(audio.duration)) {
      audio.currentTime = Math.min(audio.duration, audio.currentTime + 10);
    }
  }

  proto.update = function () {
    var audio = this.audio;
    if (!audio) return;
    var position = audio.currentTime;
    var length = audio.duration;
    var percent = hasLength(audio) ? (position / length) * 100 : 0;
    var width = percent + '%';
    if (this.progress && this.progress.style.width !== width) this.progress.style.width = width;
    setAttribute(this.progressWrap, 'aria-valuenow', String(Math.round(percent)));
    setAttribute(this.progressWrap, 'aria-valuetext', formatTime(position) + ' / ' + formatTime(length));
    setText(this.current, formatTime(position));
    setText(this.duration, formatTime(length));
    if (sessionOwner === this) updatePosition(audio);
  };

  proto.updatePlayState = function () {
    var playing = !!this.audio && !this.audio.paused;
    if (this.playIcon) this.playIcon.classList.toggle('hide', playing);
    if (this.pauseIcon) this.pauseIcon.classList.toggle('hide', !playing);
    setAttribute(this.play, 'aria-label', playing ? this.pauseLabel : this.playLabel);
  };

  proto.selectTrack = function (index, autoplay) {
    var audio = this.audio;
    var item = this.playlist[index];
    if (!audio || !item) return;
    var src = item.getAttribute('data-src');
    var cover = item.getAttribute('data-cover') || '';
    if (!src) return;
    this.currentTrack = index;
    markCurrent(this.playlist, index);
    var itemTitle = find(item, 'plm-track-title');
    var itemArtist = find(item, 'plm-track-artist');
    if (itemTitle) setText(this.title, itemTitle.textContent);
    if (itemArtist) setText(this.artist, itemArtist.textContent);
    showCover(this, cover, text(itemTitle));
    if (audio.getAttribute('src') !== src) {
      audio.setAttribute('src', src);
      audio.load();
    }
    audio.currentTime = 0;
    this.update();
    if (autoplay) start(audio);
    this.updatePlayState();
  };

  function showCover(player, cover, alt) {
    var image = player.coverImage;
    if (image) {
      if (cover) image.setAttribute('src', cover);
      else image.removeAttribute('src');
      image.setAttribute('alt', alt);
    }
    if (player.cover) player.cover.classList.toggle('hide', !cover);
  }

  proto.selectRandomTrack = function (autoplay) {
    var count = this.playlist.length;
    var audio = this.audio;
    if (count < 2) {
      if (audio && hasLength(audio)) audio.currentTime = Math.random() * audio.duration;
      return;
    }
    var current = this.currentTrack;
    var others = this.playlist.filter(function (item, i) {
      return i !== current && playable(item);
    });
    if (!others.length) return;
    var index;
    do {
      index = Math.floor(Math.random() * count);
    } while (index === current || !playable(this.playlist[index]));
    this.selectTrack(index, autoplay);
  };

  function mediaSession() {
    return window.navigator.mediaSession;
  }

  // Hands the system media controls to the player; some browsers drop the handlers on
  // each start of playback, so this runs every time.
  function claimSession(player) {
    var session = mediaSession();
    if (!session) return;
    sessionOwner = player;
    if (window.MediaMetadata) session.metadata = new window.MediaMetadata(trackInfo(player));
    var audio = player.audio;
    var handlers = {
      play: function () {
        start(audio);
        player.updatePlayState();
      },
      pause: function () {
        audio.pause();
        player.updatePlayState();
      },
      previoustrack: function () {
        stepBack(player);
      },
      nexttrack: function () {
        stepForward(player);
      },
      seekto: function (details) {
        if (!hasLength(audio) || !isFinite(details.seekTime)) return;
        audio.currentTime = clamp(details.seekTime, 0, audio.duration);
        player.update();
      }
    };
    Object.keys(handlers).forEach(function (action) {
      try {
        session.setActionHandler(action, handlers[action]);
      } catch (unsupported) {
        // Older browsers know only some of the actions.
      }
    });
    updatePosition(audio);
  }

  function trackInfo(player) {
    var item = player.playlist[player.currentTrack];
    var image = player.coverImage;
    var pick = function (element, cls) {
      return element ? element.textContent : item ? text(find(item, cls)) : '';
    };
    var cover = image && image.getAttribute('src') ? image.src : '';
    return {
      title: pick(player.title, 'plm-track-title') || (image ? image.alt : ''),
      artist: pick(player.artist, 'plm-track-artist'),
      artwork: cover ? [{ src: cover }] : []
    };
  }

  function updatePosition(audio) {
    var session = mediaSession();
    if (!session || !session.setPositionState || !hasLength(audio)) return;
    try {
      session.setPositionState({
        duration: audio.duration,
        playbackRate: audio.playbackRate || 1,
        position: clamp(audio.currentTime, 0, audio.duration)
      });
    } catch (rejected) {
      // A state the browser refuses must not break the player.
    }
  }

  window.Plumora = Plumora;
})(window, document);
