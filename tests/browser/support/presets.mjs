// The colour presets of the property sheet, as `plumora set` arguments.

// Index, name, background, info background, text and control, track, active, accent.
export const presets = [
  [1, 'Midnight', '#0A0C12', '#141822', '#ECF0F6', '#303746', '#58A6FF', '#7DD3FC'],
  [2, 'Graphite', '#1E1F22', '#2E3035', '#E6E6E6', '#4A4C52', '#A4ACB9', '#FFC457'],
  [3, 'Light', '#F7F8FA', '#FFFFFF', '#22272E', '#D6DBE2', '#4660FF', '#1270EE'],
  [4, 'Crimson', '#121012', '#28181E', '#F8ECF0', '#422C32', '#BC3958', '#DC143C'],
  [5, 'Glass', '#F4F8FC', '#E6EEF6', '#1C242E', '#CCD6E0', '#3EA4AB', '#14B8A6'],
];

// The settings that applying a preset (given by name or as a row of `presets`) stores.
export function presetSettings(preset) {
  const [index, , background, info, text, track, active, accent] =
    typeof preset === 'string' ? presets.find((row) => row[1] === preset) : preset;
  return [`m_nPreset=${index}`, `m_clrBackground=${background}`, `m_clrInfoBackground=${info}`,
    `m_clrInfoText=${text}`, `m_clrControl=${text}`, `m_clrProgressTrack=${track}`,
    `m_clrProgressActive=${active}`, `m_clrAccent=${accent}`];
}
