/* Plumora's chapters and lyrics: loaded only by pages whose players show them. */
(function (window, document) {
  'use strict';

  if (window.PlumoraText) return;

  const pad = (value) => String(Math.floor(value)).padStart(2, '0');
  const clock = (seconds) =>
    (seconds >= 3600 ? Math.floor(seconds / 3600) + ':' + pad((seconds / 60) % 60) : Math.floor(seconds / 60)) +
    ':' + pad(seconds % 60);

  // The look of what this script adds, in the player's own colours (currentColor) and soft shapes.
  const kStyle =
    '.plm-text-row{display:flex;flex-wrap:wrap;gap:8px;justify-content:center;margin-top:10px}' +
    '.plm-chapters{max-width:100%}' +
    '.plm-chapters summary,.plm-lyrics-toggle{cursor:pointer;font:inherit;font-size:.9em;color:inherit;' +
    'background:none;border:1px solid;border-radius:999px;padding:4px 14px;min-height:28px;box-sizing:border-box}' +
    '.plm-chapters ol{list-style:none;margin:6px 0 0;padding:0;max-height:12em;overflow:auto;text-align:left}' +
    '.plm-chapters li button{font:inherit;font-size:.9em;color:inherit;background:none;border:0;border-radius:8px;' +
    'padding:4px 8px;min-height:28px;width:100%;text-align:left;cursor:pointer}' +
    '.plm-chapters li button:hover{background:rgba(127,127,127,.15)}' +
    '.plm-chapter-now{font-size:.85em;opacity:.8;min-height:1.2em}' +
    '.plm-chapter-marks{position:absolute;inset:0;pointer-events:none}' +
    '.plm-chapter-mark{position:absolute;top:0;height:100%;width:4px;margin-left:-2px;padding:0;border:0;' +
    'border-radius:2px;background:currentColor;opacity:.55;cursor:pointer;pointer-events:auto}' +
    '.plm-lyrics{max-height:9em;overflow:auto;margin-top:8px;padding:4px;text-align:center;border-radius:12px}' +
    '.plm-lyrics p{margin:.25em 0;opacity:.65}' +
    // Scroll bars in the player's colour over its surface, not the system's light slab beside the lines.
    '.plm-chapters ol,.plm-lyrics{scrollbar-width:thin;scrollbar-color:currentColor transparent}' +
    // The line being sung stands out without a change of layout, which each line change would pay for.
    '.plm-lyrics p[aria-current]{opacity:1;text-shadow:0 0 .6px currentColor}' +
    '@media (forced-colors:active){.plm-chapter-mark{background:CanvasText;forced-color-adjust:none}' +
    '.plm-lyrics p[aria-current]{outline:1px solid Highlight}}';

  // A cue's words as text: its payload escapes markup, which the browser's own reading undoes.
  const words = (cue) => (cue.getCueAsHTML ? cue.getCueAsHTML().textContent : cue.text);

  function element(tag, cls, text) {
    const made = document.createElement(tag);
    if (cls) made.className = cls;
    if (text !== undefined) made.textContent = text;
    return made;
  }

  // "1:23", "83" or "1:02:03" in seconds; NaN for anything else.
  function parseTime(text) {
    if (!/^\d+(:\d{1,2}){0,2}(\.\d+)?$/.test(text || '')) return NaN;
    return text.split(':').reduce((sum, part) => sum * 60 + Number(part), 0);
  }

  // The time a link asks a player to start at: "#t=1:23" or "?t=83" for the page's first player,
  // "#ID&t=1:23" for the player ID.
  function linkedTime(root, first) {
    const hash = window.location.hash.slice(1);
    const [id, ...rest] = hash.split('&');
    let wanted = null;
    if (id === root.id) wanted = new URLSearchParams(rest.join('&')).get('t');
    else if (first && hash.startsWith('t=')) wanted = hash.slice(2);
    else if (first) wanted = new URLSearchParams(window.location.search).get('t');
    const seconds = parseTime(wanted);
    return Number.isFinite(seconds) ? seconds : null;
  }

  function TrackText(root, first) {
    this.root = root;
    root.plumoraText = this;
    this.audio = root.querySelector('audio');
    this.items = Array.from(root.querySelectorAll('.plm-playlist-item'));
    this.labels = {
      chapters: this.audio.getAttribute('data-label-chapters') || 'Chapters',
      lyrics: this.audio.getAttribute('data-label-lyrics') || 'Lyrics',
    };
    this.chapters = [];
    this.lines = [];
    this.current = -1;
    this.heldUntil = 0;
    this.build();
    this.audio.addEventListener('loadstart', () => this.load());
    // A seek while paused may bring no cue change: the time says where the listener is.
    this.audio.addEventListener('timeupdate', () => {
      this.showChapter();
      if (this.timed) this.showLine(this.timed.activeCues);
    });
    this.load();
    const at = linkedTime(root, first);
    if (at !== null) this.startAt(at);
  }

  TrackText.prototype.build = function () {
    if (!document.getElementById('plm-text-style')) {
      const style = element('style', '', kStyle);
      style.id = 'plm-text-style';
      document.head.appendChild(style);
    }
    const player = this.root.querySelector('.plm-player') || this.root;
    this.now = element('div', 'plm-chapter-now');
    this.now.setAttribute('aria-live', 'polite');
    this.root.querySelector('.plm-heading')?.appendChild(this.now);
    // On the progress bar itself; the chapter list is the marks' way for keyboards and screen readers.
    this.marks = element('div', 'plm-chapter-marks');
    this.marks.setAttribute('aria-hidden', 'true');
    this.root.querySelector('.plm-audio-control')?.appendChild(this.marks);

    this.chapterBox = element('details', 'plm-chapters');
    this.chapterBox.appendChild(element('summary', '', this.labels.chapters));
    this.chapterList = element('ol');
    this.chapterBox.appendChild(this.chapterList);

    this.lyricsButton = element('button', 'plm-lyrics-toggle', this.labels.lyrics);
    this.lyricsButton.type = 'button';
    this.lyricsButton.setAttribute('aria-expanded', 'false');
    this.panel = element('div', 'plm-lyrics');
    this.panel.id = this.root.id + '-lyrics';
    this.panel.hidden = true;
    this.panel.tabIndex = 0;
    this.panel.setAttribute('role', 'region');
    this.panel.setAttribute('aria-label', this.labels.lyrics);
    this.lyricsButton.setAttribute('aria-controls', this.panel.id);
    this.lyricsButton.addEventListener('click', () => {
      this.panel.hidden = !this.panel.hidden;
      this.lyricsButton.setAttribute('aria-expanded', String(!this.panel.hidden));
      if (!this.panel.hidden) this.follow(true);
    });
    // A listener who scrolls the panel reads on their own for a while.
    const hold = () => (this.heldUntil = Date.now() + 4000);
    ['wheel', 'touchmove', 'keydown'].forEach((name) => this.panel.addEventListener(name, hold, { passive: true }));

    const row = element('div', 'plm-text-row');
    row.append(this.chapterBox, this.lyricsButton);
    const list = this.root.querySelector('.plm-playlist');
    player.insertBefore(row, list && list.parentNode === player ? list : this.root.querySelector('.plm-edge'));
    player.insertBefore(this.panel, row.nextSibling);
  };

  // The item that the audio element plays now, or the widget's only track.
  TrackText.prototype.item = function () {
    const src = this.audio.getAttribute('src');
    return this.items.find((item) => item.getAttribute('data-src') === src) || this.audio;
  };

  TrackText.prototype.load = function () {
    const item = this.item();
    if (item === this.loaded) return;
    this.loaded = item;
    this.chapters = [];
    this.lines = [];
    this.current = -1;
    this.audio.querySelectorAll('track').forEach((track) => track.remove());
    this.timed = null;
    this.showChapters();
    this.showLines();
    const chapters = item.getAttribute('data-chapters');
    if (chapters) this.cues('chapters', chapters, (cues) => ((this.chapters = cues), this.showChapters()));
    const lyrics = item.getAttribute('data-lyrics');
    if (lyrics && /\.vtt$/.test(lyrics)) {
      const track = this.cues('metadata', lyrics, (cues) => ((this.lines = cues), this.showLines()));
      this.timed = track.track;
      track.track.addEventListener('cuechange', () => this.showLine(track.track.activeCues));
    } else if (lyrics) {
      fetch(lyrics)
        .then((answer) => (answer.ok ? answer.text() : ''))
        .then((text) => {
          if (item !== this.loaded) return;
          this.lines = text.split('\n').filter((line) => line.trim()).map((line) => ({ text: line }));
          this.showLines();
        })
        .catch(() => {});
    }
  };

  // Loads a WebVTT file as a hidden track of the audio element; hands its cues over once read.
  TrackText.prototype.cues = function (kind, src, done) {
    const track = element('track');
    track.kind = kind;
    track.src = src;
    const item = this.loaded;
    track.addEventListener('load', () => {
      if (item === this.loaded) done(Array.from(track.track.cues || []));
    });
    this.audio.appendChild(track);
    track.track.mode = 'hidden';
    return track;
  };

  TrackText.prototype.showChapters = function () {
    this.marks.textContent = '';
    this.chapterList.textContent = '';
    this.chapterBox.hidden = this.chapters.length === 0;
    const length = this.audio.duration;
    this.chapters.forEach((cue, index) => {
      const jump = element('button', '', clock(cue.startTime) + ' ' + words(cue));
      jump.type = 'button';
      jump.addEventListener('click', () => this.seek(cue.startTime));
      const entry = element('li');
      entry.appendChild(jump);
      this.chapterList.appendChild(entry);
      if (index === 0 || !(length > 0)) return;
      const mark = element('button', 'plm-chapter-mark');
      mark.type = 'button';
      mark.tabIndex = -1;
      mark.title = words(cue);
      mark.style.left = (100 * cue.startTime) / length + '%';
      mark.addEventListener('click', (event) => {
        event.stopPropagation();
        this.seek(cue.startTime);
      });
      this.marks.appendChild(mark);
    });
    if (this.chapters.length && !(length > 0))
      this.audio.addEventListener('loadedmetadata', () => this.showChapters(), { once: true });
    this.showChapter();
  };

  TrackText.prototype.showChapter = function () {
    const time = this.audio.currentTime;
    let now = null;
    for (const cue of this.chapters) if (cue.startTime <= time) now = cue;
    const text = now ? words(now) : '';
    if (this.now.textContent !== text) this.now.textContent = text;
  };

  TrackText.prototype.showLines = function () {
    this.panel.textContent = '';
    this.tops = null;
    this.lineElements = this.lines.map((line) =>
      this.panel.appendChild(element('p', '', line.startTime === undefined ? line.text : words(line))),
    );
    this.lyricsButton.hidden = this.lines.length === 0;
    if (!this.lines.length) this.panel.hidden = true;
  };

  // Marks the line being sung and keeps it in view, unless the listener scrolled the panel.
  TrackText.prototype.showLine = function (active) {
    const cue = active && active.length ? active[active.length - 1] : null;
    const index = cue ? this.lines.indexOf(cue) : -1;
    if (index === this.current) return;
    this.lineElements[this.current]?.removeAttribute('aria-current');
    this.current = index;
    this.lineElements[index]?.setAttribute('aria-current', 'true');
    this.follow(false);
  };

  TrackText.prototype.follow = function (always) {
    const line = this.lineElements[this.current];
    if (!line || this.panel.hidden || (!always && Date.now() < this.heldUntil)) return;
    // Where the lines stand is read once a panel is shown, not at every line.
    if (always || !this.tops) {
      const top = this.panel.offsetTop + this.panel.clientHeight / 3;
      this.tops = this.lineElements.map((element) => element.offsetTop - top);
    }
    this.panel.scrollTop = this.tops[this.current];
  };

  TrackText.prototype.seek = function (seconds) {
    this.audio.currentTime = seconds;
    if (this.audio.paused) this.audio.play()?.catch?.(() => {});
  };

  TrackText.prototype.startAt = function (seconds) {
    startAt(this.audio, seconds);
  };

  // Plays the audio from a time, once it knows its length.
  function startAt(audio, seconds) {
    const go = () => {
      audio.currentTime = Math.min(seconds, audio.duration || seconds);
      if (audio.paused) audio.play()?.catch?.(() => {});
    };
    if (audio.readyState >= 1) go();
    else audio.addEventListener('loadedmetadata', go, { once: true });
  }

  window.PlumoraText = TrackText;

  // After the players themselves, which start on the same event.
  document.addEventListener('DOMContentLoaded', () => {
    setTimeout(() => {
      document.querySelectorAll('.plumora').forEach((root, index) => {
        const audio = root.querySelector('audio');
        if (!audio) return;
        // A player none of whose tracks carries chapters or lyrics has nothing to show: it gets no
        // controls, which would cost the page's start-up their building and layout, but it still
        // starts at a linked time.
        if (root.querySelector('[data-chapters],[data-lyrics]')) new TrackText(root, index === 0);
        else if (linkedTime(root, index === 0) !== null) startAt(audio, linkedTime(root, index === 0));
      });
    });
  });
})(window, document);
