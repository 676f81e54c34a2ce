// A static file server on 127.0.0.1 that answers Range requests, which the browsers need to
// seek, and lets them cache: with Last-Modified and ETag a repeated file costs a 304, as on a
// real server.
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript',
  '.css': 'text/css',
  '.wav': 'audio/wav',
  '.png': 'image/png',
};

// Returns [start, end] of a single "bytes=" range, or null when the header asks for none or
// for something this server does not serve.
function parseRange(header, size) {
  const match = /^bytes=(\d*)-(\d*)$/.exec(header || '');
  if (!match || (match[1] === '' && match[2] === '')) return null;
  let start;
  let end;
  if (match[1] === '') {
    start = Math.max(0, size - Number(match[2]));
    end = size - 1;
  } else {
    start = Number(match[1]);
    end = match[2] === '' ? size - 1 : Math.min(Number(match[2]), size - 1);
  }
  return start <= end ? [start, end] : 'unsatisfiable';
}

function serve(root, extraHeaders, request, response) {
  const url = new URL(request.url, 'http://127.0.0.1');
  const file = path.join(root, path.normalize(decodeURIComponent(url.pathname)));
  const inside = file === root || file.startsWith(root + path.sep);
  if (!inside || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain' });
    response.end('not found');
    return;
  }
  const { size, mtime, mtimeMs } = fs.statSync(file);
  const tag = `"${size.toString(16)}-${Math.floor(mtimeMs).toString(16)}"`;
  const headers = {
    'Content-Type': types[path.extname(file).toLowerCase()] || 'application/octet-stream',
    'Accept-Ranges': 'bytes',
    'Last-Modified': mtime.toUTCString(),
    ETag: tag,
    ...extraHeaders,
  };
  const since = Date.parse(request.headers['if-modified-since'] || '');
  const fresh = request.headers['if-none-match'] !== undefined
    ? request.headers['if-none-match'].split(/\s*,\s*/).includes(tag)
    : Math.floor(mtimeMs / 1000) * 1000 <= since;
  if (fresh && (request.method === 'GET' || request.method === 'HEAD')) {
    response.writeHead(304, { ETag: tag, 'Last-Modified': headers['Last-Modified'] });
    response.end();
    return;
  }
  const range = parseRange(request.headers.range, size);
  if (range === 'unsatisfiable') {
    response.writeHead(416, { ...headers, 'Content-Range': `bytes */${size}` });
    response.end();
    return;
  }
  const [start, end] = range || [0, size - 1];
  if (range) headers['Content-Range'] = `bytes ${start}-${end}/${size}`;
  headers['Content-Length'] = size === 0 ? 0 : end - start + 1;
  response.writeHead(range ? 206 : 200, headers);
  if (request.method === 'HEAD' || size === 0) response.end();
  else fs.createReadStream(file, { start, end }).pipe(response);
}

// Starts serving the folder on a random port; resolves to { origin, close }.
export async function startServer(root, { headers = {} } = {}) {
  const absolute = path.resolve(root);
  const server = http.createServer((request, response) => serve(absolute, headers, request, response));
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.closeAllConnections();
      server.close(resolve);
    }),
  };
}
