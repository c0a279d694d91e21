// The page in a phone-sized headless browser: it starts, a Normal level is
// played to its end with touch drags, the progress outlives a reload; on a
// denser screen the canvas fits and a drag finds a word; the game stops while
// the page is hidden; sound waits for the first touch; the gallery draws
// every baked sprite. As an app: it is installable, starts and plays with
// the network gone, follows the phone turned, offers a retry for a failed
// download, runs from a host without the isolation headers (or says what the
// host must send), fetches finer sprites when turned upright, and the
// browser's Back is the game's. Screenshots go to
// the output folder.
//
//   node browser_test.mjs SITE_DIR OUT_DIR
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import {
  launchBrowser, launchPersistent, phone, densePhone, rasterScaleFor, canvasFor, GamePage, grid, findWord, texts, objects,
} from './game_page.mjs';
import { startServer } from './serve.mjs';

const [siteDir, outDir] = process.argv.slice(2);
if (!siteDir || !outDir) {
  console.error('usage: node browser_test.mjs SITE_DIR OUT_DIR');
  process.exit(2);
}
mkdirSync(outDir, { recursive: true });

const levelOf = (dump) => {
  for (const t of texts(dump)) {
    const m = /^Level (\d+)$/.exec(t);
    if (m) return Number(m[1]);
  }
  return null;
};
const wordsOf = (dump) =>
  objects(dump).map((o) => /\/WordList\/([^/]+)\/Text$/.exec(o.path)).filter(Boolean).map((m) => m[1]);

// The challenge's countdown text ("1:59").
const countdownOf = (dump) => texts(dump).find((t) => /^\d+:\d\d$/.test(t));

// A touch on the letterbox band above the design canvas: a person's gesture
// for the browser that presses nothing in the game.
const touchAside = (game) => game.page.touchscreen.tap(phone.viewport.width / 2, 4);

// The sprite folders a page holds once its sprites came: the coarsest, which
// the first frame draws with, and those of the screen's raster scale.
async function spriteFoldersOnceFiner(game, device) {
  const wanted = 'x' + Math.round(rasterScaleFor(device) * 10);
  await game.waitUntil(`Module.FS.analyzePath('/sprites/${wanted}').exists`, `the ${wanted} sprites`);
  return { wanted, expected: [...new Set(['x10', wanted])].sort() };
}

// Every sprite the scene shows must have a baked image in the folders the
// page loaded (the coarsest, then the raster scale's), and the art must not
// have complained of one, but for the coarse first frames.
async function assertSpritesBaked(game, dump, device) {
  const { wanted, expected } = await spriteFoldersOnceFiner(game, device);
  const names = [...new Set(objects(dump).map((o) => o.sprite).filter(Boolean))];
  const baked = await game.bakedSprites(names);
  assert.deepEqual(baked.folders, expected, 'the page loaded the coarsest sprites and those of its raster scale');
  assert.deepEqual(baked.missing, [], 'sprites without a baked image');
  const coarseFirst = new RegExp(`art: \\S+ drawn from the sprites baked at x10, not ${wanted}$`);
  assert.deepEqual(game.log.filter((line) => /^(?:warning: |error: )?art: /.test(line) && !coarseFirst.test(line)), [],
    'complaints of the art');
}

// How much of each rectangle of a screenshot (page pixels) differs from the
// backdrop, sampled at the same row beside it: 0 where nothing was drawn.
async function inkShares(game, png, rects, deviceScale) {
  return game.evaluate(`(async () => {
    const blob = await (await fetch('data:image/png;base64,${png.toString('base64')}')).blob();
    const bitmap = await createImageBitmap(blob);
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const g = canvas.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const px = g.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const at = (x, y) => (y * bitmap.width + x) * 4;
    const k = ${deviceScale};
    return ${JSON.stringify(rects)}.map((r) => {
      let all = 0;
      let inked = 0;
      const bx = Math.round(r.backdropX * k);
      for (let y = Math.ceil(r.top * k); y < Math.floor(r.bottom * k); ++y) {
        const b = at(bx, y);
        for (let x = Math.ceil(r.left * k); x < Math.floor(r.right * k); ++x) {
          const p = at(x, y);
          const d = Math.max(Math.abs(px[p] - px[b]), Math.abs(px[p + 1] - px[b + 1]), Math.abs(px[p + 2] - px[b + 2]));
          all += 1;
          if (d > 16) inked += 1;
        }
      }
      return all ? inked / all : 0;
    });
  })()`);
}

// From the home screen into the current Normal level, by a tap on its button.
async function openNormalLevel(game) {
  const home = await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
  const button = objects(home).find((o) => o.path.endsWith('/BtNormal'));
  assert.ok(button, 'home has the Normal button');
  await game.tap(button.x, button.y);
  const ready = (d) => d.scene === 'GameScene' && wordsOf(d).length > 0 && levelOf(d) !== null;
  const shown = await game.waitFor((d) => ready(d) && d, 'the game scene');
  // The head bar is made by the scene's first frame and fills in its level
  // at its own start, a frame later: two frames on (or once the game sleeps,
  // as it does when nothing moves), the scene is as shown.
  return game.settled((d) => ready(d) && d.frame >= shown.frame + 2, 'the game scene to settle');
}

// Whether the browser's storage holds every file of the data folder as the
// page has it (change time and size), with no store under way.
const dataFolderStored = `(async () => {
  if (window.wsSyncBusy) return false;
  const folder = '/data';
  const files = Module.FS.readdir(folder).filter((n) => n !== '.' && n !== '..');
  const db = await new Promise((ok, fail) => {
    const r = indexedDB.open(folder);
    r.onsuccess = () => ok(r.result);
    r.onerror = fail;
  });
  // The page's file system keeps a file per record, by path.
  const kept = await new Promise((ok, fail) => {
    const records = new Map();
    const r = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').openCursor();
    r.onsuccess = () => {
      if (!r.result) return ok(records);
      records.set(r.result.key, r.result.value);
      r.result.continue();
    };
    r.onerror = fail;
  });
  db.close();
  return files.every((n) => {
    const st = Module.FS.stat(folder + '/' + n);
    const record = kept.get(folder + '/' + n);
    return record && record.timestamp.getTime() === st.mtime.getTime() &&
      (!record.contents || record.contents.length === st.size);
  });
})()`;

// The text the browser's storage holds for a file of the data folder, or null.
const storedText = (path) => `(async () => {
  const db = await new Promise((ok, fail) => {
    const r = indexedDB.open('/data');
    r.onsuccess = () => ok(r.result);
    r.onerror = fail;
  });
  const record = await new Promise((ok, fail) => {
    const r = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA').get(${JSON.stringify(path)});
    r.onsuccess = () => ok(r.result);
    r.onerror = fail;
  });
  db.close();
  return record && record.contents ? new TextDecoder().decode(record.contents) : null;
})()`;

// The page writes the preferences within half a second, without being hidden,
// and hands what it wrote to the browser's storage: waits until the game holds
// nothing unwritten and the browser's storage holds the data folder.
async function waitForStoredData(game) {
  await game.waitUntil('Module._ws_unsaved() === 0', 'the preferences to be written');
  await game.waitUntil(dataFolderStored, 'the browser\'s storage to hold the data folder');
}

const tests = {
  async 'a Normal level played by touch is kept across a reload'(browser, url) {
    const context = await browser.newContext(phone);
    let game = await GamePage.open(context, url);
    let dump = await openNormalLevel(game);
    const level = levelOf(dump);
    assert.ok(level >= 1, 'the head shows the level number');
    const words = wordsOf(dump);
    await game.page.screenshot({ path: join(outDir, 'game.png') });
    for (const word of words) {
      const at = findWord(grid(dump), word);
      assert.ok(at, `${word} lies in the grid`);
      await game.drag(at.from, at.to);
      // A found word is struck through in the word list.
      dump = await game.waitFor(
        (d) => objects(d).some((o) => o.path.endsWith(`/WordList/${word}/Text/ImgLine`)) && d,
        `${word} struck through`);
    }
    dump = await game.waitFor((d) => texts(d).some((t) => /^level( \d+)? complete$/i.test(t)) && d,
      'the level complete panel');
    await game.page.screenshot({ path: join(outDir, 'level_complete.png') });
    await waitForStoredData(game);
    assert.deepEqual(game.errors, []);

    await game.page.close();
    game = await GamePage.open(context, url);
    dump = await openNormalLevel(game);
    assert.equal(levelOf(dump), level + 1, 'the next level opens after a reload');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'on a dense phone screen the canvas fits and a touch drag finds a word'(browser, url) {
    const context = await browser.newContext(densePhone);
    const game = await GamePage.open(context, url);
    const { width, height } = densePhone.viewport;
    const box = await game.canvasBox();
    assert.deepEqual([box.left, box.top, box.width, box.height], [0, 0, width, height], 'the canvas fills the screen');
    assert.deepEqual([box.pixelWidth, box.pixelHeight],
      [width * densePhone.deviceScaleFactor, height * densePhone.deviceScaleFactor], 'drawn at the device pixels');
    let dump = await openNormalLevel(game);
    // The design canvas and every letter lie on the screen.
    for (const [x, y] of [[-360, 640], [360, -640]]) {
      const p = await game.toPage(x, y);
      assert.ok(p.x >= -0.5 && p.x <= width + 0.5 && p.y >= -0.5 && p.y <= height + 0.5, `corner ${x},${y} on screen`);
    }
    const cells = grid(dump).flat();
    assert.ok(cells.length > 0, 'the grid has letters');
    for (const cell of cells) {
      const p = await game.toPage(cell.x, cell.y);
      assert.ok(p.x > 0 && p.x < width && p.y > 0 && p.y < height, `letter ${cell.letter} on screen`);
    }
    await assertSpritesBaked(game, dump, densePhone);
    const [word] = wordsOf(dump);
    const at = findWord(grid(dump), word);
    await game.drag(at.from, at.to);
    dump = await game.waitFor(
      (d) => objects(d).some((o) => o.path.endsWith(`/WordList/${word}/Text/ImgLine`)) && d, `${word} struck through`);
    await game.page.screenshot({ path: join(outDir, 'dense_phone.png') });
    await assertSpritesBaked(game, dump, densePhone);
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'the game stops while the page is hidden and goes on where it was when shown'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url + '&arg=--mode&arg=challenge');
    await game.waitFor((d) => d.scene === 'GameScene' && countdownOf(d) && d, 'the challenge countdown');
    await touchAside(game);
    await game.waitUntil(`Module.SDL2.audioContext.state === 'running'`, 'the sound to start');

    const { dump: before } = await game.setHidden(true);
    await game.waitUntil(`Module.SDL2.audioContext.state === 'suspended'`, 'the sound to stop');
    const mixed = (await game.audio()).calls;
    // The browser goes on running frame callbacks; the game steps none.
    await game.frames(30);
    let dump = await game.dump();
    assert.equal(dump.frame, before.frame, 'no frame stepped while hidden');
    assert.equal(dump.time, before.time, 'game time stands still');
    assert.equal(countdownOf(dump), countdownOf(before), 'the countdown stands still');
    assert.equal((await game.audio()).calls, mixed, 'no sound mixed while hidden');

    const { at: shownAt } = await game.setHidden(false);
    await game.waitUntil(`Module.SDL2.audioContext.state === 'running'`, 'the sound to go on');
    dump = await game.waitFor((d) => d.frame > before.frame + 5 && d, 'frames again');
    const awake = ((await game.evaluate('performance.now()')) - shownAt) / 1000;
    // Only the time since the page was shown counts, not the time away.
    assert.ok(dump.time - before.time <= awake + 0.02,
      `game time went on by ${dump.time - before.time} s in ${awake} s shown`);
    assert.ok((await game.audio()).calls > mixed, 'sound is mixed again');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'a page opened in the background starts once it is shown'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url, { hidden: true });
    await game.waitUntil('Module._ws_scene_dump && Module.calledRun === true', 'the game to be loaded');
    await game.waitUntil(`JSON.parse(Module.UTF8ToString(Module._ws_scene_dump())).scene === 'HomeScene'`,
      'the game to be made');
    await game.frames(30);
    assert.equal(await game.evaluate('!!window.wsTimings.firstFrame'), false, 'no frame drawn while hidden');
    const { dump } = await game.setHidden(false);
    await game.waitUntil('!!window.wsTimings.firstFrame', 'the first frame once shown');
    await game.waitFor((d) => d.frame > dump.frame && d, 'frames');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'the sound waits for the first touch and nothing stops before it'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url);
    await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
    let sound = await game.audio();
    assert.ok(sound, 'the page opened the browser\'s audio');
    // The game goes on (the music is made and started) without sound.
    await game.frames(60);
    sound = await game.audio();
    assert.equal(sound.state, 'suspended', 'no sound before a gesture');
    assert.equal(sound.calls, 0, 'nothing mixed before a gesture');
    assert.deepEqual(game.errors, []);

    await touchAside(game);
    await game.waitUntil(`(() => {
      const n = Module.SDL2.audio.scriptProcessorNode.wsProbe;
      return Module.SDL2.audioContext.state === 'running' && n.peak > 0.01;
    })()`, 'the music to be heard');
    assert.equal((await game.dump()).scene, 'HomeScene', 'the touch pressed nothing');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'a change to the data folder is stored even at the same size within the second'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url);
    await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
    await game.waitUntil(dataFolderStored, 'the data folder to be stored');
    // Two writes of one size a few frames apart, early in one second: the
    // file system's change times count milliseconds, stat() whole seconds.
    const probe = '/data/store-probe.txt';
    await game.waitUntil('Date.now() % 1000 < 200', 'the start of a second');
    // Written as the game writes its saves, in a frame of its own (the game
    // sleeps while nothing moves; its writes come in its frames).
    await game.evaluate(`Module.FS.writeFile('${probe}', 'first'), Module._ws_wake()`);
    await game.waitUntil(`${storedText(probe)}.then((t) => t === 'first')`, 'the first write stored');
    await game.evaluate(`Module.FS.writeFile('${probe}', 'later'), Module._ws_wake()`);
    await game.waitUntil(`${storedText(probe)}.then((t) => t === 'later')`, 'the later write stored', 10000);
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'the gallery draws every baked sprite'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url + '&arg=--scene&arg=Gallery');
    let dump = await game.waitFor((d) => d.scene === 'Gallery' && d, 'the gallery');
    const pageLabel = (d) => texts(d).find((t) => /^\S+ {2}\d+ \/ \d+$/.test(t));
    await game.frames(60);  // its opening tweens
    await game.page.screenshot({ path: join(outDir, 'gallery.png') });
    // Page by page with the Next button, to the sheet of every sprite.
    for (let turns = 0; !/^Sprites /.test(pageLabel(dump)); ++turns) {
      assert.ok(turns < 12, 'the sprite sheet is among the pages');
      await assertSpritesBaked(game, dump, phone);
      const label = pageLabel(dump);
      const next = objects(dump).find((o) => o.path === 'Canvas/Nav/BtNext');
      await game.tap(next.x, next.y);
      dump = await game.waitFor((d) => pageLabel(d) !== label && d, 'the next page');
    }
    await assertSpritesBaked(game, dump, phone);
    await game.frames(2);
    const shot = await game.page.screenshot({ path: join(outDir, 'gallery_sprites.png') });
    const sprites = objects(dump).filter((o) => /\/Sprite_\d+$/.test(o.path));
    assert.ok(sprites.length > 50, 'the sheet shows the sprites');
    const rects = [];
    for (const o of sprites) {
      const a = await game.toPage(o.x - o.w / 2, o.y + o.h / 2);
      const b = await game.toPage(o.x + o.w / 2, o.y - o.h / 2);
      // Beside the sprite, between two cells of the sheet.
      const beside = await game.toPage(o.x - 43, o.y);
      rects.push({ left: a.x, top: a.y, right: b.x, bottom: b.y, backdropX: beside.x });
    }
    const shares = await inkShares(game, shot, rects, phone.deviceScaleFactor);
    const blank = sprites.filter((o, i) => !(shares[i] >= 0.02)).map((o) => o.sprite);
    assert.deepEqual(blank, [], 'sprites drawn as nothing');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'the page is installable: manifest, icons and service worker'(browser, url) {
    // A browser profile of its own: a private window installs nothing.
    const profile = mkdtempSync(join(tmpdir(), 'wordsearch-profile-'));
    const context = await launchPersistent(profile, phone);
    const game = await GamePage.open(context, url);
    await waitForWorker(game);
    const { installabilityErrors } = await game.cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, [], 'installability errors');
    const manifest = await game.cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, [], 'manifest errors');
    // The icons come from the page's own art: real images of their sizes.
    const icons = await game.evaluate(`(async () => {
      const m = await (await fetch('manifest.webmanifest')).json();
      const sizes = [];
      for (const icon of m.icons) {
        const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
        sizes.push(icon.purpose + ' ' + icon.sizes + ' ' + bitmap.width + 'x' + bitmap.height);
      }
      return sizes;
    })()`);
    assert.deepEqual(icons, ['any 192x192 192x192', 'any 512x512 512x512', 'maskable 512x512 512x512']);
    assert.deepEqual(game.errors, []);
    await context.close();
    rmSync(profile, { recursive: true, force: true });
  },

  async 'with the network gone a reload starts from the service worker and plays a word'(browser) {
    const site = await startServer(siteDir);
    const context = await browser.newContext(phone);
    let game = await GamePage.open(context, site.url + '?debug=1');
    await waitForWorker(game);
    await game.page.close();
    await site.stop();
    game = await GamePage.open(context, site.url + '?debug=1');
    const dump = await openNormalLevel(game);
    const [word] = wordsOf(dump);
    const at = findWord(grid(dump), word);
    await game.drag(at.from, at.to);
    await game.waitFor((d) => objects(d).some((o) => o.path.endsWith(`/WordList/${word}/Text/ImgLine`)) && d,
      `${word} struck through offline`);
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'an update reaches the next start in the background and keeps the data folder'(browser) {
    // A copy of the site, changed after the first visit as a new build would.
    const dir = mkdtempSync(join(tmpdir(), 'wordsearch-site-'));
    cpSync(siteDir, dir, { recursive: true });
    rmSync(join(dir, 'index.html.br'));
    rmSync(join(dir, 'sw.js.br'));
    const site = await startServer(dir);
    try {
      const context = await browser.newContext(phone);
      let game = await GamePage.open(context, site.url + '?debug=1');
      await waitForWorker(game);
      let dump = await openNormalLevel(game);
      const level = levelOf(dump);
      for (const word of wordsOf(dump)) {
        const at = findWord(grid(dump), word);
        await game.drag(at.from, at.to);
        dump = await game.waitFor(
          (d) => objects(d).some((o) => o.path.endsWith(`/WordList/${word}/Text/ImgLine`)) && d, `${word} found`);
      }
      await game.waitFor((d) => texts(d).some((t) => /^level( \d+)? complete$/i.test(t)) && d, 'the level complete');
      await waitForStoredData(game);
      await game.page.close();

      const page = readFileSync(join(dir, 'index.html'), 'utf8');
      writeFileSync(join(dir, 'index.html'), page.replace('<title>', '<meta name="wordsearch-build" content="2"><title>'));
      const worker = readFileSync(join(dir, 'sw.js'), 'utf8');
      const next = worker.replace(/const VERSION = '([^']+)'/, "const VERSION = '$1-next'");
      assert.notEqual(next, worker, 'the worker names its version');
      writeFileSync(join(dir, 'sw.js'), next);
      // This start runs the version it has; the new one is fetched meanwhile.
      game = await GamePage.open(context, site.url + '?debug=1');
      assert.equal(await game.evaluate(`!!document.querySelector('meta[name=wordsearch-build]')`), false,
        'the start after the update still runs the version kept');
      await game.waitUntil(`(async () => {
        const name = (await caches.keys()).find((n) => n.endsWith('-next'));
        const registration = await navigator.serviceWorker.getRegistration();
        return !!name && !!(await (await caches.open(name)).match('./')) &&
          !registration.installing && !registration.waiting;
      })()`, 'the new version kept and its worker active');
      await game.page.close();
      game = await GamePage.open(context, site.url + '?debug=1');
      assert.equal(await game.evaluate(`!!document.querySelector('meta[name=wordsearch-build]')`), true,
        'the next start runs the new version');
      dump = await openNormalLevel(game);
      assert.equal(levelOf(dump), level + 1, 'the progress outlived the update');
      assert.deepEqual(game.errors, []);
      await context.close();
    } finally {
      await site.stop();
      rmSync(dir, { recursive: true, force: true });
    }
  },

  async 'turning the phone keeps everything on screen and playable, in a level and with the book open'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url);
    let dump = await openNormalLevel(game);
    const portrait = phone.viewport;
    const landscape = { width: portrait.height, height: portrait.width };
    const turns = [['landscape', landscape], ['tablet', tabletSideways], ['portrait', portrait]];
    for (const [name, size] of turns) {
      await game.page.setViewportSize(size);
      await fitsTheScreen(game, size);
      dump = await game.dump();
      for (const cell of grid(dump).flat()) {
        const p = await game.toPage(cell.x, cell.y);
        assert.ok(p.x > 0 && p.x < size.width && p.y > 0 && p.y < size.height, `${name}: letter ${cell.letter} on screen`);
      }
      await game.page.screenshot({ path: join(outDir, `turned_${name}.png`) });
      const word = wordsOf(dump).find((w) => !objects(dump).some((o) => o.path.endsWith(`/WordList/${w}/Text/ImgLine`)));
      const at = findWord(grid(dump), word);
      await game.drag(at.from, at.to);
      await game.waitFor((d) => objects(d).some((o) => o.path.endsWith(`/WordList/${word}/Text/ImgLine`)) && d,
        `${name}: ${word} struck through`);
    }

    // The book, open on the theme map, turned both ways.
    await game.page.goto(url + '&arg=--scene&arg=ThemeScene');
    await game.waitUntil('!!(window.wsTimings && window.wsTimings.firstFrame)', 'the first frame', 60000);
    dump = await game.waitFor((d) => d.scene === 'ThemeScene' && objects(d).some((o) => o.path.endsWith('/BtBook')) && d,
      'the theme map');
    const book = objects(dump).find((o) => o.path.endsWith('/BtBook'));
    await game.tap(book.x, book.y);
    await game.waitFor((d) => objects(d).some((o) => o.path.includes('BookDialog')) && d, 'the book open');
    for (const [name, size] of turns) {
      await game.page.setViewportSize(size);
      await fitsTheScreen(game, size);
      await game.frames(30);
      dump = await game.dump();
      await game.page.screenshot({ path: join(outDir, `turned_book_${name}.png`) });
      // The book's panel and what it holds outside its scrolled list lie on
      // the screen whole.
      const parts = objects(dump).filter((o) => o.path.startsWith('BookDialog') && !o.path.includes('/List/') && o.w > 0 && o.h > 0);
      assert.ok(parts.length > 0, 'the book has parts');
      for (const o of parts) {
        const a = await game.toPage(o.x - o.w / 2, o.y + o.h / 2);
        const b = await game.toPage(o.x + o.w / 2, o.y - o.h / 2);
        assert.ok(a.x >= -1 && a.y >= -1 && b.x <= size.width + 1 && b.y <= size.height + 1,
          `${name}: ${o.path} from ${a.x},${a.y} to ${b.x},${b.y} on screen`);
      }
    }
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'a Pro board held sideways lays out side by side with its letters at least 24 CSS px apart'(browser, url) {
    for (const size of [{ width: 844, height: 390 }, tabletSideways]) {
      const context = await browser.newContext({ ...phone, viewport: size });
      const game = await GamePage.open(context, url + '&arg=--mode&arg=infinite&arg=--difficulty&arg=pro');
      const dump = await game.waitFor((d) => d.scene === 'GameScene' && grid(d).length === 13 && d, 'a Pro board');
      await fitsTheScreen(game, size);
      const cells = grid(dump);
      const a = await game.toPage(cells[0][0].x, cells[0][0].y);
      const b = await game.toPage(cells[0][1].x, cells[0][1].y);
      const spacing = Math.hypot(b.x - a.x, b.y - a.y);
      console.log(`  Pro letters ${spacing.toFixed(1)} CSS px apart at ${size.width} x ${size.height}`);
      assert.ok(spacing >= 24, `letters ${spacing} CSS px apart at ${size.width} x ${size.height}`);
      // The grid on the left half, the word panel and the props on the right.
      const last = cells[12][10];
      assert.ok((await game.toPage(last.x, last.y)).x < size.width / 2, 'the grid on the left half');
      const hint = objects(dump).find((o) => o.path.endsWith('/Props/BtHint'));
      assert.ok((await game.toPage(hint.x, hint.y)).x > size.width / 2, 'the props on the right half');
      await game.page.screenshot({ path: join(outDir, `pro_sideways_${size.width}x${size.height}.png`) });
      assert.deepEqual(game.errors, []);
      await context.close();
    }
  },

  async 'the home screen and the theme map held sideways lie on the screen whole'(browser, url) {
    const size = { width: 844, height: 390 };
    const context = await browser.newContext({ ...phone, viewport: size });
    for (const scene of ['HomeScene', 'ThemeScene']) {
      const game = await GamePage.open(context, url + '&arg=--scene&arg=' + scene);
      const dump = await game.waitFor((d) => d.scene === scene && d, scene);
      await fitsTheScreen(game, size);
      // Everything drawn outside the scrolled map lies on the screen.
      for (const o of objects(dump).filter((p) => p.active && p.w > 0 && p.h > 0 && !p.path.includes('/ThemesContent/') &&
        !p.path.endsWith('/Glow') && (p.sprite || p.text))) {
        const a = await game.toPage(o.x - o.w / 2, o.y + o.h / 2);
        const b = await game.toPage(o.x + o.w / 2, o.y - o.h / 2);
        assert.ok(a.x >= -1 && a.y >= -1 && b.x <= size.width + 1 && b.y <= size.height + 1,
          `${scene}: ${o.path} from ${a.x},${a.y} to ${b.x},${b.y} on screen`);
      }
      await game.page.screenshot({ path: join(outDir, `sideways_${scene}.png`) });
      assert.deepEqual(game.errors, []);
      await game.page.close();
    }
    await context.close();
  },

  async 'a phone turned upright from sideways fetches the finer sprites its screen needs'(browser, url) {
    const sideways = { width: phone.viewport.height, height: phone.viewport.width };
    const context = await browser.newContext({ ...phone, viewport: sideways });
    const game = await GamePage.open(context, url);
    await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
    const { expected } = await spriteFoldersOnceFiner(game, { ...phone, viewport: sideways });
    assert.deepEqual((await game.bakedSprites()).folders, expected);
    await game.page.setViewportSize(phone.viewport);
    const finer = 'x' + Math.round(rasterScaleFor(phone) * 10);
    await game.waitUntil(`Module.FS.analyzePath('/sprites/${finer}').exists`, `the ${finer} sprites`);
    await fitsTheScreen(game, phone.viewport);
    // A scene opened now finds every sprite at the finer scale, with no
    // complaint of the art.
    const logged = game.log.length;
    await openNormalLevel(game);
    assert.deepEqual(game.log.slice(logged).filter((line) => /^(?:warning: |error: )?art: /.test(line)), [],
      'sprites drawn from coarser images after the finer ones came');
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'a failed download offers Try again, which loads the game once the file comes'(browser) {
    for (const [what, pattern] of [['the wasm', /^\/wordsearch\.[0-9a-f]+\.wasm$/],
      ['the data', /^\/wordsearch\.[0-9a-f]+\.data$/], ['the sprites', /^\/sprites-x\d+\.[0-9a-f]+\.data$/]]) {
      let refusing = true;
      const site = await startServer(siteDir, 0, { refuse: (path) => refusing && pattern.test(path) });
      const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
      const game = await GamePage.open(context, site.url, { waitForFirstFrame: false });
      await game.waitUntil(`getComputedStyle(document.getElementById('retry')).display !== 'none'`,
        `Try again after ${what} failed`);
      assert.match(await game.evaluate(`document.getElementById('message').textContent`), /could not be downloaded/);
      refusing = false;
      await game.page.tap('#retry');
      await game.waitUntil('!!(window.wsTimings && window.wsTimings.firstFrame)', `the first frame after retrying ${what}`, 60000);
      await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
      await context.close();
      await site.stop();
    }
  },

  async 'a host without the isolation headers runs the game through the worker, or says what it must send'(browser) {
    const site = await startServer(siteDir, 0, { isolation: false });
    try {
      let context = await browser.newContext(phone);
      const game = await GamePage.open(context, site.url + '?debug=1');
      await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
      assert.equal(await game.evaluate('window.crossOriginIsolated'), true);
      await context.close();

      // Where no worker may run, the page explains.
      context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
      const page = await context.newPage();
      await page.goto(site.url);
      await page.waitForFunction(() => /Cross-Origin-Embedder-Policy/.test(document.getElementById('message').textContent));
      const message = await page.textContent('#message');
      assert.match(message, /host/);
      assert.doesNotMatch(message, /up-to-date|update your browser/i);
      await context.close();
    } finally {
      await site.stop();
    }
  },

  async 'a second tab says the game is open in another, and starts once that one is closed'(browser, url) {
    const context = await browser.newContext(phone);
    const first = await GamePage.open(context, url);
    await first.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen of the first tab');
    const second = await GamePage.open(context, url, { waitForFirstFrame: false });
    await second.waitUntil(`/already open in another tab/.test(document.getElementById('message').textContent)`,
      'the second tab\'s message');
    assert.equal(await second.evaluate('!!(window.wsTimings && window.wsTimings.firstFrame)'), false,
      'the second tab does not start beside the first');
    await first.page.close();
    await second.waitUntil('!!(window.wsTimings && window.wsTimings.firstFrame)', 'the second tab\'s first frame', 60000);
    await second.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen of the second tab');
    assert.deepEqual(second.errors, []);
    await context.close();
  },

  async 'the browser\'s Back returns inside the game'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url);
    await openNormalLevel(game);
    await game.page.goBack({ waitUntil: 'commit' }).catch(() => null);
    await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen after Back');
    assert.match(game.page.url(), /^http:\/\/127\.0\.0\.1:\d+\//, 'still on the game\'s page');
    assert.deepEqual(game.errors, []);
    await context.close();
  },
};

// Waits until the service worker controls the page and keeps what it loaded.
async function waitForWorker(game) {
  await game.waitUntil('!!navigator.serviceWorker.controller', 'the service worker to control the page');
  await game.waitUntil(`(async () => {
    const names = await caches.keys();
    const cache = await caches.open(names[names.length - 1]);
    const urls = (await cache.keys()).map((r) => new URL(r.url).pathname);
    return urls.some((u) => u.startsWith('/sprites-x') && u.endsWith('.data')) && urls.some((u) => u.endsWith('.wasm'));
  })()`, 'the service worker to keep the files');
}

// A tablet on its side, as wide as a phone held sideways is not.
const tabletSideways = { width: 1024, height: 768 };

// The canvas fills the screen at the device's pixels, the game lays out on the
// design canvas of the screen's shape, and that lies on the screen whole.
async function fitsTheScreen(game, size) {
  await game.frames(4);
  const box = await game.canvasBox();
  assert.deepEqual([box.left, box.top, box.width, box.height], [0, 0, size.width, size.height], 'the canvas fills the screen');
  assert.deepEqual([box.pixelWidth, box.pixelHeight],
    [size.width * phone.deviceScaleFactor, size.height * phone.deviceScaleFactor], 'drawn at the device pixels');
  const design = canvasFor(size.width, size.height);
  assert.deepEqual((await game.dump()).canvas, { w: design.width, h: design.height },
    `the ${size.width > size.height ? 'landscape' : 'portrait'} layout at ${size.width} x ${size.height}`);
  for (const [x, y] of [[-design.width / 2, design.height / 2], [design.width / 2, -design.height / 2]]) {
    const p = await game.toPage(x, y);
    assert.ok(p.x >= -0.5 && p.x <= size.width + 0.5 && p.y >= -0.5 && p.y <= size.height + 0.5, `corner ${x},${y} on screen`);
  }
}

const { server, url } = await startServer(siteDir);
const browser = await launchBrowser();
let failed = 0;
try {
  // WS_BROWSER_TESTS=PATTERN runs only the tests whose names match.
  const only = process.env.WS_BROWSER_TESTS ? new RegExp(process.env.WS_BROWSER_TESTS) : null;
  for (const [name, test] of Object.entries(tests)) {
    if (only && !only.test(name)) continue;
    try {
      await test(browser, url + '?debug=1');
      console.log(`ok - ${name}`);
    } catch (e) {
      failed += 1;
      console.log(`not ok - ${name}\n  ${e.stack}`);
    }
  }
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
