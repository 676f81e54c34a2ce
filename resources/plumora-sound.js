/* Plumora's waveform slider and even loudness: loaded only by pages whose players use them. */
(function (window) {
  'use strict';

  const hooks = window.Plumora?.hooks;
  if (!hooks || hooks.track) return;

  // Each waveform slider's two paths (all bars, and the played ones over them) and their clip.
  const waves = new WeakMap();

  // The current track's gain from the page (never above the listener's volume), and its waveform
  // on the slider, which stays a bar for a track without.
  hooks.track = (slider, bar, source) => {
    if (slider?.classList.contains('plm-waveform')) showWave(slider, bar, source.getAttribute('data-wave'));
    return 10 ** (Math.min(0, source.getAttribute('data-gain') || 0) / 20);
  };

  // The played bars are cut at the position.
  hooks.time = (slider, percent) => {
    const wave = slider && waves.get(slider);
    const clip = 'inset(0 ' + (100 - percent) + '% 0 0)';
    if (wave && wave.clip !== clip) wave.played.style.clipPath = wave.clip = clip;
  };

  // The bars take the bar's colour, which the widget's rules give it. Read for each player as it
  // starts, that colour would cost the page a style pass per player: the colours of all are read
  // at once before the next frame is drawn, and written after.
  let unfilled = null;
  function fillLater(paths, from) {
    if (!unfilled) {
      unfilled = [];
      requestAnimationFrame(() => {
        const colours = unfilled.map(([, element]) => getComputedStyle(element).backgroundColor);
        unfilled.forEach(([all], i) => all.forEach((path) => path.setAttribute('fill', colours[i])));
        unfilled = null;
      });
    }
    unfilled.push([paths, from]);
  }

  function showWave(slider, bar, data) {
    let bars = '';
    try {
      [...atob(data || '')].forEach((c, i) => {
        const height = Math.max(4, c.charCodeAt() * 0.36);
        bars += `M${i} ${50 - height / 2}h.62v${height}h-.62z`;
      });
    } catch {}
    let wave = waves.get(slider);
    if (bars && !wave) {
      // The bars twice, the played ones over the others and cut at the position.
      slider.insertAdjacentHTML('beforeend', '<svg class="plm-wave" viewBox="0 0 200 100" preserveAspectRatio="none" aria-hidden="true"><path/></svg>'.repeat(2));
      const paths = slider.querySelectorAll('.plm-wave path');
      wave = { paths, played: paths[1].parentNode };
      wave.played.classList.add('plm-wave-played');
      waves.set(slider, wave);
      fillLater(paths, bar || slider);
    }
    wave?.paths.forEach((path) => path.setAttribute('d', bars));
    slider.classList.toggle('plm-wave-on', !!bars);
    // The widget's rules give the bar its thickness; the waveform needs room.
    slider.style.height = bars ? '40px' : '';
  }
})(window);
