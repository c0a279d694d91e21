// Makes the page's site folder from the build's outputs: every file the game
// loads is copied under a name with its content's hash in it (a new build
// never mixes with an old one), the page learns those names, the service
// worker gets the list to keep for offline starts, the icons and the web app
// manifest go beside them, and each compressible file gets a Brotli copy
// (NAME.br) for a server that sends it as it is.
//
//   node make_site.mjs BUILD_DIR ICON_DIR WEB_SOURCE_DIR SITE_DIR
//
// BUILD_DIR holds the linked game (wordsearch.js, .wasm, .data,
// .worker.js) and the sprite packages (sprites-xNN.js, .data); WEB_SOURCE_DIR
// the page's index.html and the service worker's sw.js.
import { createHash } from 'node:crypto';
import { existsSync, mkdirSync, readdirSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, constants } from 'node:zlib';

const [buildDir, iconDir, sourceDir, siteDir] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node make_site.mjs BUILD_DIR ICON_DIR WEB_SOURCE_DIR SITE_DIR');
  process.exit(2);
}
mkdirSync(siteDir, { recursive: true });

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex');
// Writes only what changed, through a temporary name, so that a server
// reading the folder never sees half a file.
const written = new Set();
function put(name, bytes) {
  written.add(name);
  const file = join(siteDir, name);
  if (existsSync(file) && hashOf(readFileSync(file)) === hashOf(bytes)) return;
  writeFileSync(file + '.tmp', bytes);
  renameSync(file + '.tmp', file);
}
// A Brotli copy where it saves a tenth or more; kept from the last build for
// a versioned name (same name, same content).
const compressible = /\.(html|js|wasm|data|webmanifest|json)$/;
// The sprite packages are PNG images, which Brotli does not shrink.
function putCompressed(name, bytes, versioned) {
  if (!compressible.test(name) || /^sprites-.*\.data$/.test(name)) return;
  const target = name + '.br';
  if (versioned && existsSync(join(siteDir, target))) {
    written.add(target);
    return;
  }
  const packed = brotliCompressSync(bytes, {
    params: {
      [constants.BROTLI_PARAM_QUALITY]: 11,
      [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length,
      [constants.BROTLI_PARAM_LGWIN]: 24,
    },
  });
  if (packed.length <= bytes.length * 0.9) put(target, packed);
}

// name -> { url, size }
const files = {};
function versioned(dir, name) {
  const bytes = readFileSync(join(dir, name));
  const dot = name.indexOf('.');
  const url = `${name.slice(0, dot)}.${hashOf(bytes).slice(0, 12)}${name.slice(dot)}`;
  put(url, bytes);
  putCompressed(url, bytes, true);
  files[name] = { url, size: bytes.length };
}

const gameFiles = ['wordsearch.js', 'wordsearch.wasm', 'wordsearch.data', 'wordsearch.worker.js'];
const spriteFiles = readdirSync(buildDir).filter((n) => /^sprites-x\d+\.(js|data)$/.test(n)).sort();
const icons = ['icon-192.png', 'icon-512.png', 'icon-maskable-512.png', 'apple-touch-icon.png', 'favicon-32.png'];
for (const name of [...gameFiles, ...spriteFiles]) versioned(buildDir, name);
for (const name of icons) versioned(iconDir, name);

const manifest = {
  name: 'Word Search',
  short_name: 'Word Search',
  description: 'Find the hidden words by dragging over a grid of letters.',
  id: './',
  start_url: './',
  scope: './',
  display: 'standalone',
  orientation: 'any',
  background_color: '#1d2440',
  theme_color: '#0f1c2d',
  icons: [
    { src: files['icon-192.png'].url, sizes: '192x192', type: 'image/png', purpose: 'any' },
    { src: files['icon-512.png'].url, sizes: '512x512', type: 'image/png', purpose: 'any' },
    { src: files['icon-maskable-512.png'].url, sizes: '512x512', type: 'image/png', purpose: 'maskable' },
  ],
};
const manifestText = Buffer.from(JSON.stringify(manifest, null, 2) + '\n');
put('manifest.webmanifest', manifestText);
putCompressed('manifest.webmanifest', manifestText, false);

const page = Buffer.from(readFileSync(join(sourceDir, 'index.html'), 'utf8')
  .replace('@FILES@', JSON.stringify(files))
  .replace('@ICON_FAVICON@', files['favicon-32.png'].url)
  .replace('@ICON_APPLE@', files['apple-touch-icon.png'].url));
put('index.html', page);
putCompressed('index.html', page, false);

// The worker keeps the page and everything it loads at its start; the sprite
// packages of the other scales as the page fetches them.
const startFiles = ['./', 'manifest.webmanifest',
  ...[...gameFiles, ...icons].map((n) => files[n].url)];
const laterFiles = spriteFiles.map((n) => files[n].url);
const version = hashOf([page, manifestText, ...Object.values(files).map((f) => f.url)].join('\n')).slice(0, 12);
const worker = Buffer.from(readFileSync(join(sourceDir, 'sw.js'), 'utf8')
  .replace('@VERSION@', version)
  .replace('@START_FILES@', JSON.stringify(startFiles))
  .replace('@LATER_FILES@', JSON.stringify(laterFiles)));
put('sw.js', worker);
putCompressed('sw.js', worker, false);

// What an earlier build left and this one no longer serves.
for (const name of readdirSync(siteDir)) {
  if (!written.has(name)) rmSync(join(siteDir, name), { force: true, recursive: true });
}
console.log(`site ${version}: ${Object.keys(files).length} versioned files in ${siteDir}`);
