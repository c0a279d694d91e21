// Drives the game's page in a mobile browser context: the scene through the
// page's automation dump, touches through the DevTools protocol. The page is
// read through the protocol without a user gesture (playwright's own
// evaluate makes one), so that only the test's touches count as the person's.
import { chromium } from 'playwright-core';

export const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
// The same phone with a denser screen: three device pixels a page pixel.
export const densePhone = { ...phone, deviceScaleFactor: 3 };

// The design canvas a screen of this size shows: 1280 x 720 when it is wider
// than tall, else 720 x 1280.
export function canvasFor(width, height) {
  return width > height ? { width: 1280, height: 720 } : { width: 720, height: 1280 };
}

// The raster scale the page and the window backend pick for a screen: half
// steps from 1 to 3 sprite pixels per canvas unit.
export function rasterScaleFor(device) {
  const canvas = canvasFor(device.viewport.width, device.viewport.height);
  const pixels = Math.min(device.viewport.width / canvas.width, device.viewport.height / canvas.height) *
    device.deviceScaleFactor;
  return Math.min(3, Math.max(1, Math.ceil(pixels * 2) / 2));
}

function browserOptions() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=document-user-activation-required'];
  // The browser's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return { executablePath: process.env.WS_CHROMIUM || '/usr/bin/chromium', args };
}

export async function launchBrowser() {
  return chromium.launch(browserOptions());
}

// A browser with a profile kept in a folder (not a private window): a
// context of the device given, closed with the browser.
export async function launchPersistent(profileDir, device) {
  return chromium.launchPersistentContext(profileDir, { ...browserOptions(), ...device });
}

// Puts the document's visibility in the test's hands (a headless browser
// never hides a page itself).
function overrideVisibility(hidden) {
  const state = window.wsTestVisibility = { hidden };
  Object.defineProperty(document, 'hidden', { configurable: true, get: () => state.hidden });
  Object.defineProperty(document, 'visibilityState', { configurable: true,
    get: () => (state.hidden ? 'hidden' : 'visible') });
}
// Hidden from the start, and told so again as soon as the game's script is
// there, while it still loads.
const hideDocument = `(${overrideVisibility})(true);
  const told = setInterval(() => {
    if (window.Module && Module._ws_hide) {
      clearInterval(told);
      document.dispatchEvent(new Event('visibilitychange'));
    }
  }, 1);`;

export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    this.log = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
    page.on('console', (m) => this.log.push(m.text()));
  }

  // The page loaded and its first frame drawn; with `hidden`, the page is
  // hidden from before its start and the first frame is not waited for, nor
  // with `waitForFirstFrame` false.
  static async open(context, url, { hidden = false, waitForFirstFrame = !hidden } = {}) {
    const game = new GamePage(await context.newPage());
    game.cdp = await context.newCDPSession(game.page);
    if (hidden) await game.page.addInitScript(hideDocument);
    await game.page.goto(url);
    if (waitForFirstFrame) await game.waitUntil('!!(window.wsTimings && window.wsTimings.firstFrame)', 'the first frame', 60000);
    return game;
  }

  // The value of a page expression (promises awaited), evaluated without a
  // user gesture.
  async evaluate(expression) {
    const { result, exceptionDetails } = await this.cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (exceptionDetails) {
      throw new Error(`${expression}: ${exceptionDetails.exception?.description || exceptionDetails.text}`);
    }
    return result.value;
  }

  // Waits until a page expression is true, or fails after the timeout.
  async waitUntil(expression, what, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await this.evaluate(expression);
      if (value) return value;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what);
      await this.page.waitForTimeout(50);
    }
  }

  // Resolves once the page has drawn n more frames: the game steps once in
  // each (while it runs), so an event sent before has been handled by then,
  // however slowly a loaded machine draws.
  async frames(n = 2) {
    await this.evaluate(`new Promise((resolve) => {
      const next = (left) => (left === 0 ? resolve(true) : requestAnimationFrame(() => next(left - 1)));
      next(${n});
    })`);
  }

  // Hides or shows the page as a phone does when the game is sent away or
  // brought back. Returns the dump of the last frame before and the page
  // clock at that moment.
  async setHidden(hidden) {
    return this.evaluate(`(() => {
      if (!window.wsTestVisibility) (${overrideVisibility})(false);
      const before = JSON.parse(Module.UTF8ToString(Module._ws_scene_dump()));
      window.wsTestVisibility.hidden = ${hidden};
      document.dispatchEvent(new Event('visibilitychange'));
      return { dump: before, at: performance.now() };
    })()`);
  }

  // The browser's audio as SDL drives it: the context's state and clock, and
  // how often the game's mixer filled an output buffer, with the loudest
  // sample so far (counted from the first call). Null without a context.
  async audio() {
    return this.evaluate(`(() => {
      const sdl = Module.SDL2;
      const ctx = sdl && sdl.audioContext;
      if (!ctx) return null;
      const node = sdl.audio && sdl.audio.scriptProcessorNode;
      if (node && !node.wsProbe) {
        const probe = node.wsProbe = { calls: 0, peak: 0 };
        const feed = node.onaudioprocess;
        node.onaudioprocess = (e) => {
          feed(e);
          probe.calls += 1;
          for (let c = 0; c < e.outputBuffer.numberOfChannels; ++c) {
            for (const v of e.outputBuffer.getChannelData(c)) probe.peak = Math.max(probe.peak, Math.abs(v));
          }
        };
      }
      const probe = node ? node.wsProbe : { calls: 0, peak: 0 };
      return { state: ctx.state, time: ctx.currentTime, calls: probe.calls, peak: probe.peak };
    })()`);
  }

  // The baked sprite folders the page loaded ("x20": two pixels a unit), and
  // which of these sprite names has no entry in the baked index or no image
  // in a loaded folder.
  async bakedSprites(names = []) {
    return this.evaluate(`(() => {
      const fs = Module.FS;
      const index = new Set(JSON.parse(new TextDecoder().decode(fs.readFile('/sprites/index.json')))
        .sprites.map((s) => s.name));
      const folders = fs.readdir('/sprites').filter((n) => /^x\\d+$/.test(n));
      const missing = ${JSON.stringify(names)}.filter((name) => !index.has(name) ||
        !folders.every((f) => fs.analyzePath('/sprites/' + f + '/' + name + '.png').exists));
      return { folders, missing };
    })()`);
  }

  async timings() {
    return this.evaluate('window.wsTimings');
  }

  async dump() {
    return JSON.parse(await this.evaluate('Module.UTF8ToString(Module._ws_scene_dump())'));
  }

  // Waits until the dump satisfies the test, or fails after the timeout.
  async waitFor(test, what, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const d = await this.dump();
      const result = test(d);
      if (result) return result;
      if (Date.now() > end) throw new Error('timed out waiting for ' + what + ' (scene ' + d.scene + ')');
      await this.page.waitForTimeout(100);
    }
  }

  // The dump once it satisfies the test after the game stepped on, or once
  // the game sleeps (no frame stepped over a few of the browser's): then
  // nothing changes until the next input.
  async settled(test, what, timeoutMs = 30000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const before = await this.dump();
      await this.frames(3);
      const d = await this.dump();
      if (d.scene === before.scene && (test(d) || (d.frame === before.frame && test({ ...d, frame: Infinity })))) {
        return d;
      }
      if (Date.now() > end) throw new Error('timed out waiting for ' + what + ' (scene ' + d.scene + ')');
    }
  }

  // Canvas coordinates (centred, y up) to page coordinates, from the canvas
  // element's box and the letterboxed fit of the design canvas of its shape.
  async toPage(x, y) {
    const box = await this.canvasBox();
    const canvas = canvasFor(box.width, box.height);
    const scale = Math.min(box.width / canvas.width, box.height / canvas.height);
    return { x: box.left + box.width / 2 + x * scale, y: box.top + box.height / 2 - y * scale };
  }

  // The canvas element's box in page pixels and its drawing buffer's size.
  async canvasBox() {
    return this.evaluate(`(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height,
        pixelWidth: Module.canvas.width, pixelHeight: Module.canvas.height };
    })()`);
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // One finger dragged from one canvas point to another in small steps, each
  // in a frame of its own.
  async drag(from, to, steps = 8) {
    const a = await this.toPage(from.x, from.y);
    const b = await this.toPage(to.x, to.y);
    await this.touch('touchStart', [{ x: a.x, y: a.y, id: 1 }]);
    await this.frames();
    for (let i = 1; i <= steps; ++i) {
      const t = i / steps;
      await this.touch('touchMove', [{ x: a.x + (b.x - a.x) * t, y: a.y + (b.y - a.y) * t, id: 1 }]);
      await this.frames();
    }
    await this.touch('touchEnd', []);
    await this.frames();
  }

  async tap(x, y) {
    const p = await this.toPage(x, y);
    await this.page.touchscreen.tap(p.x, p.y);
  }
}

// The active objects of a dump by path.
export function objects(dump) {
  return dump.objects.filter((o) => o.active);
}

export function texts(dump) {
  return objects(dump).filter((o) => typeof o.text === 'string').map((o) => o.text);
}

// The letter grid of the game scene: rows of { letter, x, y }.
export function grid(dump) {
  const cells = [];
  for (const o of objects(dump)) {
    const m = /\/Chars\/Char_(\d+)_(\d+)\/Text$/.exec(o.path);
    if (!m) continue;
    const r = Number(m[1]);
    const c = Number(m[2]);
    (cells[r] ||= [])[c] = { letter: o.text, x: o.x, y: o.y };
  }
  return cells;
}

// Where a word lies in the grid: its first and last cells, along one of the
// eight directions.
export function findWord(cells, word) {
  const dirs = [[0, 1], [1, 0], [1, 1], [-1, 1], [0, -1], [-1, 0], [-1, -1], [1, -1]];
  for (let r = 0; r < cells.length; ++r) {
    for (let c = 0; c < cells[r].length; ++c) {
      for (const [dr, dc] of dirs) {
        let ok = true;
        for (let i = 0; i < word.length && ok; ++i) {
          const row = cells[r + dr * i];
          const cell = row && row[c + dc * i];
          ok = !!cell && cell.letter === word[i];
        }
        if (ok) return { from: cells[r][c], to: cells[r + dr * (word.length - 1)][c + dc * (word.length - 1)] };
      }
    }
  }
  return null;
}
