// The sizes of the player's parts at the narrowest, the usual and the widest widths, as the
// stylesheet gave them before its sizes stopped depending on size containers: a change of the
// base stylesheet's mechanics must not move any part by half a pixel.
import assert from 'node:assert/strict';
import { describe, test } from 'node:test';
import { browserKinds, fourTracks, playlist, publishedPage } from './support/fixture.mjs';

// Inside the page: places every widget's wrapper at `width` and gives, for each widget, each
// part's box against the card's top left corner and the buttons' paddings, to a tenth of a
// pixel: [class, left, top, width, height] and, for buttons, [.., padding-left, padding-top].
function measure(width) {
  const kNames = ['player', 'cover', 'controls', 'repeat', 'previous', 'play', 'next', 'randomize', 'audio-control',
    'duration-row', 'volume-row', 'playlist', 'edge'];
  const round = (value) => Math.round(value * 10) / 10;
  return Array.from(document.querySelectorAll('.plumora')).map((root) => {
    document.getElementById(`qx_${root.id}`).style.width = `${width}px`;
    const card = root.querySelector('.plm-player').getBoundingClientRect();
    const parts = root.querySelectorAll('.plm-player, .plm-cover, .plm-controls, .plm-controls > button, ' +
      '.plm-controls svg:not(.hide), .plm-audio-control, .plm-duration-row, .plm-volume-row, .plm-playlist, .plm-edge');
    return Array.from(parts).filter((part) => part.getClientRects().length).map((part) => {
      const box = part.getBoundingClientRect();
      const name = part.tagName === 'svg' ? 'icon' : kNames.find((n) => part.classList.contains(`plm-${n}`));
      const row = [name, ...[box.left - card.left, box.top - card.top, box.width, box.height].map(round)];
      if (part.tagName !== 'BUTTON') return row.join(' ');
      const style = getComputedStyle(part);
      return [...row, round(parseFloat(style.paddingLeft)), round(parseFloat(style.paddingTop))].join(' ');
    });
  });
}

// The boxes as `measure` gives them, per browser (their fonts and range inputs differ), width
// and widget: the first widget shows its playlist, the second has smaller controls and text.
const kBefore = {
  chromium: {
    140: [
      [
        'player 0 0 106 685', 'cover 44 34 18 18', 'controls 44 344.8 18 24', 'repeat 44 344.8 24 24 0.4 1',
        'icon 40 340.8 32 32', 'previous 72 344.8 24 24 1 1', 'icon 73 345.8 22.1 22.1',
        'play 100 344.8 24 24 1.3 1.3', 'icon 101.3 346.2 21.4 21.4', 'next 128 344.8 24 24 1 1',
        'icon 129 345.8 22.1 22.1', 'randomize 156 344.8 24 24 0.4 1', 'icon 156.4 345.8 23.3 22',
        'audio-control 45.3 386.8 15.3 7', 'duration-row 45.4 401.8 15.1 20.5',
        'volume-row 46.7 440.4 12.6 21.6', 'playlist 41 480 24 146', 'edge 3 644 100 7',
      ],
      [
        'player 0 0 106 425.3', 'cover 44 34 18 18', 'controls 44 254.6 18 24', 'repeat 44 254.6 24 24 0.4 1',
        'icon 40 250.6 32 32', 'previous 72 254.6 24 24 1 1', 'icon 73 255.6 22.1 22.1',
        'play 100 254.6 24 24 1.3 1.3', 'icon 101.3 255.9 21.4 21.4', 'next 128 254.6 24 24 1 1',
        'icon 129 255.6 22.1 22.1', 'randomize 156 254.6 24 24 0.4 1', 'icon 156.4 255.6 23.3 22',
        'audio-control 45.3 296.6 15.3 7', 'duration-row 45.4 311.6 15.1 16.7', 'volume-row 46.7 346.3 12.6 20',
        'edge 3 384.3 100 7',
      ],
    ],
    320: [
      [
        'player 0 0 286 682.1', 'cover 53 34 180 180', 'controls 44 313.6 198 52.4',
        'repeat 44 327.8 24 24 4 1', 'icon 42.5 326.3 26.9 26.9', 'previous 72 319.4 40.8 40.8 10.5 10.5',
        'icon 82.5 329.9 19.8 19.8', 'play 116.8 313.6 52.4 52.4 14.5 14.5', 'icon 131.2 328 23.5 23.5',
        'next 173.2 319.4 40.8 40.8 10.5 10.5', 'icon 183.7 329.9 19.8 19.8', 'randomize 218 327.8 24 24 4 1',
        'icon 222 328.8 16.1 22', 'audio-control 58.8 384 168.3 7', 'duration-row 59.8 399 166.3 20.5',
        'volume-row 73.7 437.5 138.6 21.6', 'playlist 44 477.1 198 146', 'edge 93 641.1 100 7',
      ],
      [
        'player 0 0 286 504.5', 'cover 53 34 180 180', 'controls 44 303.5 198 54.4',
        'repeat 44 318.6 24 24 4 1', 'icon 42.5 317.2 26.9 26.9', 'previous 72 310.7 39.8 39.8 10.5 10.5',
        'icon 82.5 321.2 18.8 18.8', 'play 115.8 303.5 54.4 54.4 14.5 14.5', 'icon 130.3 317.9 25.5 25.5',
        'next 174.2 310.7 39.8 39.8 10.5 10.5', 'icon 184.7 321.2 18.9 18.9', 'randomize 218 318.6 24 24 4 1',
        'icon 222 319.6 16.1 22', 'audio-control 58.8 375.8 168.3 7', 'duration-row 59.8 390.8 166.3 16.7',
        'volume-row 73.7 425.5 138.6 20', 'edge 93 463.5 100 7',
      ],
    ],
    480: [
      [
        'player 0 0 446 709.7', 'cover 133 34 180 180', 'controls 44 313.6 358 80', 'repeat 44 333.6 40 40 6 1',
        'icon 40.7 330.2 46.7 46.7', 'previous 101.5 321.6 64 64 16 16', 'icon 117.5 337.6 32 32',
        'play 183 313.6 80 80 22 22', 'icon 205 335.6 36 36', 'next 280.5 321.6 64 64 16 16',
        'icon 296.5 337.6 32 32', 'randomize 362 333.6 40 40 6 1', 'icon 368 334.6 28 38',
        'audio-control 70.8 411.6 304.3 7', 'duration-row 72.6 426.6 300.7 20.5',
        'volume-row 97.7 465.1 250.6 21.6', 'playlist 44 504.7 358 146', 'edge 173 668.7 100 7',
      ],
      [
        'player 0 0 446 510.1', 'cover 133 34 180 180', 'controls 44 303.5 358 60',
        'repeat 59.3 321.5 24 24 6 1', 'icon 59.3 321.4 24 24', 'previous 116.2 311.5 44 44 16 16',
        'icon 132.2 327.5 12 12', 'play 193 303.5 60 60 22 22', 'icon 215 325.5 16 16',
        'next 285.8 311.5 44 44 16 16', 'icon 301.8 327.5 12 12', 'randomize 362.7 321.5 24 24 6 1',
        'icon 368.7 322.5 12 22', 'audio-control 70.8 381.5 304.3 7', 'duration-row 72.6 396.5 300.7 16.7',
        'volume-row 97.7 431.1 250.6 20', 'edge 173 469.1 100 7',
      ],
    ],
    900: [
      [
        'player 0 0 866 709.7', 'cover 343 34 180 180', 'controls 44 313.6 778 80',
        'repeat 113.7 333.6 40 40 6 1', 'icon 110.3 330.2 46.7 46.7', 'previous 241.3 321.6 64 64 16 16',
        'icon 257.3 337.6 32 32', 'play 393 313.6 80 80 22 22', 'icon 415 335.6 36 36',
        'next 560.7 321.6 64 64 16 16', 'icon 576.7 337.6 32 32', 'randomize 712.3 333.6 40 40 6 1',
        'icon 718.3 334.6 28 38', 'audio-control 102.3 411.6 661.3 7', 'duration-row 106.2 426.6 653.5 20.5',
        'volume-row 293 465.1 280 21.6', 'playlist 44 504.7 778 146', 'edge 383 668.7 100 7',
      ],
      [
        'player 0 0 866 510.1', 'cover 343 34 180 180', 'controls 44 303.5 778 60',
        'repeat 129 321.5 24 24 6 1', 'icon 129 321.4 24 24', 'previous 256 311.5 44 44 16 16',
        'icon 272 327.5 12 12', 'play 403 303.5 60 60 22 22', 'icon 425 325.5 16 16',
        'next 566 311.5 44 44 16 16', 'icon 582 327.5 12 12', 'randomize 713 321.5 24 24 6 1',
        'icon 719 322.5 12 22', 'audio-control 102.3 381.5 661.3 7', 'duration-row 106.2 396.5 653.5 16.7',
        'volume-row 293 431.1 280 20', 'edge 383 469.1 100 7',
      ],
    ],
  },
  firefox: {
    140: [
      [
        'player 0 0 106 685', 'cover 44 34 18 18', 'controls 44 344.9 18 24', 'repeat 44 344.9 24 24 0.4 1',
        'icon 40 340.9 32 32', 'previous 72 344.9 24 24 1 1', 'icon 72.9 345.9 22.1 22.1',
        'play 100 344.9 24 24 1.3 1.3', 'icon 101.3 346.2 21.4 21.4', 'next 128 344.9 24 24 1 1',
        'icon 128.9 345.9 22.1 22.1', 'randomize 156 344.9 24 24 0.4 1', 'icon 156.4 345.9 23.3 22',
        'audio-control 45.4 386.9 15.3 7', 'duration-row 45.4 401.9 15.1 20.5',
        'volume-row 46.7 440.4 12.6 21.6', 'playlist 41 480 24 146', 'edge 3 644 100 7',
      ],
      [
        'player 0 0 106 445.1', 'cover 44 34 18 18', 'controls 44 273.1 18 24', 'repeat 44 273.1 24 24 0.4 1',
        'icon 40 269.1 32 32', 'previous 72 273.1 24 24 1 1', 'icon 72.9 274.1 22.1 22.1',
        'play 100 273.1 24 24 1.3 1.3', 'icon 101.3 274.5 21.4 21.4', 'next 128 273.1 24 24 1 1',
        'icon 128.9 274.1 22.1 22.1', 'randomize 156 273.1 24 24 0.4 1', 'icon 156.4 274.1 23.3 22',
        'audio-control 45.4 315.1 15.3 7', 'duration-row 45.4 330.1 15.1 16.7',
        'volume-row 46.7 364.8 12.6 21.3', 'edge 3 404.1 100 7',
      ],
    ],
    320: [
      [
        'player 0 0 286 682.1', 'cover 53 34 180 180', 'controls 44 313.6 198 52.4',
        'repeat 44 327.8 24 24 4 1', 'icon 42.5 326.3 26.9 26.9', 'previous 72 319.4 40.8 40.8 10.5 10.5',
        'icon 82.5 329.9 19.8 19.8', 'play 116.8 313.6 52.4 52.4 14.5 14.5', 'icon 131.3 328 23.5 23.5',
        'next 173.2 319.4 40.8 40.8 10.5 10.5', 'icon 183.7 329.9 19.8 19.8', 'randomize 218 327.8 24 24 4 1',
        'icon 222 328.8 16.1 22', 'audio-control 58.9 384 168.3 7', 'duration-row 59.8 399 166.3 20.5',
        'volume-row 73.7 437.5 138.6 21.6', 'playlist 44 477.1 198 146', 'edge 93 641.1 100 7',
      ],
      [
        'player 0 0 286 505.8', 'cover 53 34 180 180', 'controls 44 303.5 198 54.3',
        'repeat 44 318.7 24 24 4 1', 'icon 42.5 317.2 26.9 26.9', 'previous 72 310.7 39.8 39.8 10.5 10.5',
        'icon 82.5 321.2 18.8 18.8', 'play 115.8 303.5 54.4 54.3 14.5 14.5', 'icon 130.3 317.9 25.4 25.4',
        'next 174.2 310.8 39.8 39.8 10.5 10.5', 'icon 184.7 321.3 18.8 18.8', 'randomize 218 318.7 24 24 4 1',
        'icon 222 319.7 16.1 22', 'audio-control 58.9 375.8 168.3 7', 'duration-row 59.8 390.8 166.3 16.7',
        'volume-row 73.7 425.5 138.6 21.3', 'edge 93 464.8 100 7',
      ],
    ],
    480: [
      [
        'player 0 0 446 709.7', 'cover 133 34 180 180', 'controls 44 313.6 358 80', 'repeat 44 333.6 40 40 6 1',
        'icon 40.7 330.3 46.7 46.7', 'previous 101.5 321.6 64 64 16 16', 'icon 117.5 337.6 32 32',
        'play 183 313.6 80 80 22 22', 'icon 205 335.6 36 36', 'next 280.5 321.6 64 64 16 16',
        'icon 296.5 337.6 32 32', 'randomize 362 333.6 40 40 6 1', 'icon 368 334.6 28 38',
        'audio-control 70.9 411.6 304.3 7', 'duration-row 72.6 426.6 300.7 20.5',
        'volume-row 97.7 465.1 250.6 21.6', 'playlist 44 504.7 358 146', 'edge 173 668.7 100 7',
      ],
      [
        'player 0 0 446 511.5', 'cover 133 34 180 180', 'controls 44 303.5 358 60',
        'repeat 59.3 321.5 24 24 6 1', 'icon 59.3 321.5 24 24', 'previous 116.2 311.5 44 44 16 16',
        'icon 132.2 327.5 12 12', 'play 193 303.5 60 60 22 22', 'icon 215 325.5 16 16',
        'next 285.8 311.5 44 44 16 16', 'icon 301.8 327.5 12 12', 'randomize 362.7 321.5 24 24 6 1',
        'icon 368.7 322.5 12 22', 'audio-control 70.9 381.5 304.3 7', 'duration-row 72.6 396.5 300.7 16.7',
        'volume-row 97.7 431.2 250.6 21.3', 'edge 173 470.5 100 7',
      ],
    ],
    900: [
      [
        'player 0 0 866 709.7', 'cover 343 34 180 180', 'controls 44 313.6 778 80',
        'repeat 113.7 333.6 40 40 6 1', 'icon 110.3 330.3 46.7 46.7', 'previous 241.3 321.6 64 64 16 16',
        'icon 257.3 337.6 32 32', 'play 393 313.6 80 80 22 22', 'icon 415 335.6 36 36',
        'next 560.7 321.6 64 64 16 16', 'icon 576.7 337.6 32 32', 'randomize 712.3 333.6 40 40 6 1',
        'icon 718.3 334.6 28 38', 'audio-control 102.4 411.6 661.3 7', 'duration-row 106.2 426.6 653.5 20.5',
        'volume-row 293 465.1 280 21.6', 'playlist 44 504.7 778 146', 'edge 383 668.7 100 7',
      ],
      [
        'player 0 0 866 511.5', 'cover 343 34 180 180', 'controls 44 303.5 778 60',
        'repeat 129 321.5 24 24 6 1', 'icon 129 321.5 24 24', 'previous 256 311.5 44 44 16 16',
        'icon 272 327.5 12 12', 'play 403 303.5 60 60 22 22', 'icon 425 325.5 16 16',
        'next 566 311.5 44 44 16 16', 'icon 582 327.5 12 12', 'randomize 713 321.5 24 24 6 1',
        'icon 719 322.5 12 22', 'audio-control 102.4 381.5 661.3 7', 'duration-row 106.2 396.5 653.5 16.7',
        'volume-row 293 431.2 280 21.3', 'edge 383 470.5 100 7',
      ],
    ],
  },
};

for (const browserKind of browserKinds) {
  describe(`the parts' sizes (${browserKind})`, { timeout: 60000 }, () => {
    const view = publishedPage(browserKind, 'sizes', [
      [playlist(fourTracks), 'm_bShowPlaylist=1'],
      [playlist(fourTracks), 'm_nControlSize=20', 'm_nFontSize=10'],
    ], { viewport: { width: 1000, height: 800 } });

    for (const [width, widgets] of Object.entries(kBefore[browserKind])) {
      test(`at ${width} pixels every part keeps its box and paddings within half a pixel`, async () => {
        const seen = await view.page.evaluate(measure, Number(width));
        assert.equal(seen.length, widgets.length);
        widgets.forEach((parts, w) => {
          assert.deepEqual(seen[w].map((row) => row.split(' ')[0]), parts.map((row) => row.split(' ')[0]), `widget ${w + 1}`);
          parts.forEach((row, p) => {
            const [name, ...expected] = row.split(' ');
            const actual = seen[w][p].split(' ').slice(1).map(Number);
            const off = expected.map(Number).some((value, i) => Math.abs(value - actual[i]) > 0.5);
            assert.ok(!off, `widget ${w + 1}, ${name} (${p + 1}): ${actual.join(' ')}, was ${expected.join(' ')}`);
          });
        });
      });
    }
  });
}
