// What the page shows, as pixels: a screenshot of one area of the viewport, decoded. At the
// default device scale one pixel is one CSS pixel.
import { PNG } from 'pngjs';

// `box` is { x, y, width, height } in CSS pixels of the viewport, e.g. a boundingBox().
export async function screenshot(page, box) {
  const clip = { x: Math.floor(box.x), y: Math.floor(box.y), width: Math.ceil(box.width), height: Math.ceil(box.height) };
  const png = PNG.sync.read(Buffer.from(await page.screenshot({ clip })));
  return {
    width: png.width,
    height: png.height,
    // [r, g, b] of the pixel at x, y of the screenshot.
    at: (x, y) => Array.from(png.data.subarray((y * png.width + x) * 4, (y * png.width + x) * 4 + 3)),
    // The RGBA bytes of a part, given in page coordinates like `box`.
    area(part) {
      const left = Math.round(part.x) - clip.x;
      const top = Math.round(part.y) - clip.y;
      const rows = [];
      for (let y = top; y < top + Math.round(part.height); y++) {
        rows.push(png.data.subarray((y * png.width + left) * 4, (y * png.width + left + Math.round(part.width)) * 4));
      }
      return Buffer.concat(rows);
    },
  };
}

// '#RRGGBB' as [r, g, b].
export const rgb = (hex) => [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));

// Whether two colours differ by at most `tolerance` in each channel.
export const near = (a, b, tolerance = 8) => a.every((value, i) => Math.abs(value - b[i]) <= tolerance);
