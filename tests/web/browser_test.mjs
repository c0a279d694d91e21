// The page in a phone-sized headless browser: it starts, a Normal level is
// played to its end with touch drags, the progress outlives a reload, the
// gallery opens, and a browser without cross-origin isolation gets a plain
// message. Screenshots go to the output folder.
//
//   node browser_test.mjs SITE_DIR OUT_DIR
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { launchBrowser, phone, GamePage, grid, findWord, texts, objects } from './game_page.mjs';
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

// From the home screen into the current Normal level, by a tap on its button.
async function openNormalLevel(game) {
  const home = await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
  const button = objects(home).find((o) => o.path.endsWith('/BtNormal'));
  assert.ok(button, 'home has the Normal button');
  await game.tap(button.x, button.y);
  return game.waitFor((d) => d.scene === 'GameScene' && wordsOf(d).length > 0 && levelOf(d) !== null && d,
    'the game scene');
}

// The page writes the preferences within half a second, without being hidden,
// and hands what it wrote to the browser's storage: waits until the game holds
// nothing unwritten and no store is under way.
async function waitForStoredData(game) {
  await game.page.waitForFunction(
    () => Module._ws_unsaved() === 0 && window.wsSyncCount > 0 && !window.wsSyncBusy, null,
    { timeout: 30000, polling: 'raf' });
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

  async 'the gallery opens in the page'(browser, url) {
    const context = await browser.newContext(phone);
    const game = await GamePage.open(context, url + '?arg=--scene&arg=Gallery');
    const dump = await game.waitFor((d) => d.scene === 'Gallery' && d, 'the gallery');
    assert.ok(objects(dump).some((o) => o.sprite), 'the gallery shows sprites');
    await game.frames(60);  // its opening tweens
    await game.page.screenshot({ path: join(outDir, 'gallery.png') });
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
  for (const [name, test] of Object.entries(tests)) {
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
