// Serves the built page on 127.0.0.1 with the cross-origin isolation headers
// that shared memory (the game's threads) needs. A file with its content's
// hash in its name is cached by the browser for a year; the page, its
// manifest and the service worker are asked for again each time (with a
// validator, so an unchanged one costs a few bytes). The Brotli copy that
// the build made is sent to a browser that takes it, else gzip.
//
//   node serve.mjs SITE_DIR [PORT]   (PORT 0 or absent: any free port)
//
// The tests start it with options: `isolation: false` leaves the two
// isolation headers out, as a plain static host does; `refuse(path)` answers
// the paths it returns true for with an error, as a failing network would.
import { createServer } from 'node:http';
import { createHash } from 'node:crypto';
import { readFile } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
};
const compressible = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json']);
const versioned = /\.[0-9a-f]{12}\./;

export function startServer(siteDir, port = 0, { isolation = true, refuse = () => false } = {}) {
  const root = resolve(siteDir);
  const gzipped = new Map();
  const sockets = new Set();
  const server = createServer(async (req, res) => {
    const path = decodeURIComponent(new URL(req.url, 'http://localhost').pathname);
    const file = normalize(join(root, path.endsWith('/') ? path + 'index.html' : path));
    if (file !== root && !file.startsWith(root + sep)) {
      res.writeHead(403).end();
      return;
    }
    if (refuse(path)) {
      res.writeHead(503, { 'Content-Type': 'text/plain' }).end('refused');
      return;
    }
    let body;
    try {
      body = await readFile(file);
    } catch {
      res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
      return;
    }
    const ext = extname(file);
    const headers = {
      'Content-Type': types[ext] || 'application/octet-stream',
      Vary: 'Accept-Encoding',
    };
    if (isolation) {
      headers['Cross-Origin-Opener-Policy'] = 'same-origin';
      headers['Cross-Origin-Embedder-Policy'] = 'require-corp';
    }
    if (versioned.test(file)) {
      headers['Cache-Control'] = 'public, max-age=31536000, immutable';
    } else {
      const tag = '"' + createHash('sha1').update(body).digest('hex') + '"';
      headers['Cache-Control'] = 'no-cache';
      headers.ETag = tag;
      if (req.headers['if-none-match'] === tag) {
        res.writeHead(304, headers).end();
        return;
      }
    }
    const accepts = req.headers['accept-encoding'] || '';
    if (compressible.has(ext)) {
      let packed = null;
      if (/\bbr\b/.test(accepts)) {
        packed = await readFile(file + '.br').catch(() => null);
        if (packed) headers['Content-Encoding'] = 'br';
      }
      if (!packed && /\bgzip\b/.test(accepts)) {
        const key = file + ':' + body.length;
        if (!gzipped.has(key)) gzipped.set(key, gzipSync(body, { level: 9 }));
        packed = gzipped.get(key);
        headers['Content-Encoding'] = 'gzip';
      }
      if (packed) body = packed;
    }
    headers['Content-Length'] = body.length;
    res.writeHead(200, headers);
    res.end(req.method === 'HEAD' ? undefined : body);
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  // Stops at once, open connections and all: the network gone.
  const stop = () => new Promise((done) => {
    server.close(() => done());
    for (const socket of sockets) socket.destroy();
  });
  return new Promise((ok, fail) => {
    server.once('error', fail);
    server.listen(port, '127.0.0.1', () => {
      ok({ server, stop, url: `http://127.0.0.1:${server.address().port}/` });
    });
  });
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const [dir, port] = process.argv.slice(2);
  if (!dir) {
    console.error('usage: node serve.mjs SITE_DIR [PORT]');
    process.exit(2);
  }
  const { url } = await startServer(dir, Number(port || 0));
  console.log(url);
}
