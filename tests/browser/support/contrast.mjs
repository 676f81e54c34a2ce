// The contrast of what a visitor sees, measured inside the page.

// The texts of a widget, as parts for measureContrast.
export const textParts = [
  { name: 'title', selector: '.plm-title' },
  { name: 'artist', selector: '.plm-artist' },
  { name: 'time row', selector: '.plm-current' },
  { name: 'volume label', selector: '.plm-volume-row span' },
  { name: 'active item', selector: '.plm-playlist-item.active' },
  { name: 'other item', selector: '.plm-playlist-item:not(.active)' },
];

// Runs inside the page: for each part { name, selector, property, on } of the widget `id`,
// the WCAG contrast ratio of the colour in `property` (of the part's first match; e.g.
// 'color', 'fill', 'outline-color') against the first opaque background at or above `on`
// (a selector inside the widget, or the part itself when absent).
export function measureContrast([id, parts]) {
  const root = document.getElementById(id);
  // "rgb(r, g, b)" in 0..255, or "color(srgb r g b)" in 0..1 as mixed colours compute.
  const parse = (value) => {
    const numbers = value.replace('srgb', '').match(/[\d.]+/g).map(Number);
    return value.startsWith('color(') ? numbers.map((n, i) => (i < 3 ? n * 255 : n)) : numbers;
  };
  const luminance = ([r, g, b]) => {
    const channel = (c) => {
      const s = c / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    };
    return 0.2126 * channel(r) + 0.7152 * channel(g) + 0.0722 * channel(b);
  };
  const behind = (element) => {
    for (let node = element; node; node = node.parentElement) {
      const colour = parse(getComputedStyle(node).backgroundColor);
      if (colour.length < 4 || colour[3] > 0) return colour;
    }
    return [255, 255, 255];
  };
  const hex = (rgb) => rgb.slice(0, 3).map((c) => Math.round(c).toString(16).padStart(2, '0')).join('');
  return parts.map(({ name, selector, property = 'color', on }) => {
    const element = root.querySelector(selector);
    const fore = parse(getComputedStyle(element).getPropertyValue(property));
    const back = behind(on ? root.querySelector(on) : element);
    const [light, dark] = [luminance(fore), luminance(back)].sort((a, b) => b - a);
    return { name, fore: hex(fore), back: hex(back), ratio: Math.round(((light + 0.05) / (dark + 0.05)) * 100) / 100 };
  });
}
