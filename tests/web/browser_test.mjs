// The page in a phone-sized headless browser: it starts, a Normal level is
// played to its end with touch drags, the progress outlives a reload; on a
// denser screen the canvas fits and a drag finds a word; the game stops while
// the page is hidden; sound waits for the first touch; the gallery draws
// every baked sprite; and a browser without cross-origin isolation gets a
// plain message. Screenshots go to the output folder.
//
//   node browser_test.mjs SITE_DIR OUT_DIR
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import {
  launchBrowser, phone, densePhone, rasterScaleFor, GamePage, grid, findWord, texts, objects,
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

// Every sprite the scene shows must come from the baked folder of the
// screen's raster scale, and the art must not have complained of one.
async function assertSpritesBaked(game, dump, device) {
  const names = [...new Set(objects(dump).map((o) => o.sprite).filter(Boolean))];
  const baked = await game.bakedSprites(names);
  assert.deepEqual(baked.folders, ['x' + Math.round(rasterScaleFor(device) * 10)],
    'the page loaded the sprites of its raster scale');
  assert.deepEqual(baked.missing, [], 'sprites without a baked image');
  assert.deepEqual(game.log.filter((line) => /^(?:warning: |error: )?art: /.test(line)), [], 'complaints of the art');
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
  // at its own start, a frame later: two frames on, the scene is as shown.
  return game.waitFor((d) => d.frame >= shown.frame + 2 && ready(d) && d, 'the game scene to settle');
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
    const game = await GamePage.open(context, url + '?arg=--mode&arg=challenge');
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
    const home = await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
    let sound = await game.audio();
    assert.ok(sound, 'the page opened the browser\'s audio');
    // The game goes on stepping (the music is made and started) without sound.
    await game.waitFor((d) => d.frame >= home.frame + 60 && d, 'sixty frames');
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
    await game.evaluate(`Module.FS.writeFile('${probe}', 'first')`);
    await game.waitUntil(`${storedText(probe)}.then((t) => t === 'first')`, 'the first write stored');
    await game.evaluate(`Module.FS.writeFile('${probe}', 'later')`);
    await game.waitUntil(`${storedText(probe)}.then((t) => t === 'later')`, 'the later write stored', 10000);
    assert.deepEqual(game.errors, []);
    await context.close();
  },

  async 'the gallery draws every baked sprite'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url + '?arg=--scene&arg=Gallery');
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

  async 'without cross-origin isolation the page says it cannot run'(browser, url) {
    const context = await browser.newContext(phone);
    await context.route('**/*', async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers() };
      delete headers['cross-origin-opener-policy'];
      delete headers['cross-origin-embedder-policy'];
      await route.fulfill({ response, headers });
    });
    const page = await context.newPage();
    await page.goto(url);
    const message = await page.textContent('#message');
    assert.match(message, /cannot run the game/);
    await context.close();
  },
};

const { server, url } = await startServer(siteDir);
const browser = await launchBrowser();
let failed = 0;
try {
  // WS_BROWSER_TESTS=PATTERN runs only the tests whose names match.
  const only = process.env.WS_BROWSER_TESTS ? new RegExp(process.env.WS_BROWSER_TESTS) : null;
  for (const [name, test] of Object.entries(tests)) {
    if (only && !only.test(name)) continue;
    try {
      await test(browser, url);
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
