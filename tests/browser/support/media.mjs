// Generates the tracks and covers that the browser tests publish: nothing is fetched.
import fs from 'node:fs';
import { PNG } from 'pngjs';

// Writes a mono 16-bit PCM WAV file holding a sine tone at amplitude (of full scale), silent over
// silence, [from, to) in seconds, when given.
export function writeWav(file, { seconds, frequency = 440, sampleRate = 22050, amplitude = 0.3, silence = null }) {
  const samples = Math.round(seconds * sampleRate);
  const data = Buffer.alloc(samples * 2);
  for (let i = 0; i < samples; i++) {
    const silent = silence !== null && i >= silence[0] * sampleRate && i < silence[1] * sampleRate;
    const value = silent ? 0 : Math.sin((2 * Math.PI * frequency * i) / sampleRate) * amplitude;
    data.writeInt16LE(Math.round(value * 32767), i * 2);
  }
  const header = Buffer.alloc(44);
  header.write('RIFF', 0, 'ascii');
  header.writeUInt32LE(36 + data.length, 4);
  header.write('WAVE', 8, 'ascii');
  header.write('fmt ', 12, 'ascii');
  header.writeUInt32LE(16, 16);
  header.writeUInt16LE(1, 20); // PCM
  header.writeUInt16LE(1, 22); // mono
  header.writeUInt32LE(sampleRate, 24);
  header.writeUInt32LE(sampleRate * 2, 28);
  header.writeUInt16LE(2, 32);
  header.writeUInt16LE(16, 34);
  header.write('data', 36, 'ascii');
  header.writeUInt32LE(data.length, 40);
  fs.writeFileSync(file, Buffer.concat([header, data]));
}

// Writes a square RGB PNG of one colour, given as [r, g, b].
export function writePng(file, [r, g, b], size = 16) {
  const png = new PNG({ width: size, height: size, colorType: 2 });
  for (let at = 0; at < png.data.length; at += 4) png.data.set([r, g, b, 255], at);
  fs.writeFileSync(file, PNG.sync.write(png, { colorType: 2 }));
}
