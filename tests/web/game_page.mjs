// Drives the game's page in a mobile browser context: the scene through the
// page's automation dump, touches through the DevTools protocol.
import { chromium } from 'playwright-core';

export const phone = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

export async function launchBrowser() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=user-gesture-required'];
  // The browser's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return chromium.launch({ executablePath: process.env.WS_CHROMIUM || '/usr/bin/chromium', args });
}

export class GamePage {
  constructor(page) {
    this.page = page;
    this.errors = [];
    page.on('pageerror', (e) => this.errors.push(e.message));
  }

  static async open(context, url) {
    const game = new GamePage(await context.newPage());
    await game.page.goto(url);
    await game.page.waitForFunction(() => window.wsTimings && window.wsTimings.firstFrame, null, { timeout: 60000 });
    game.cdp = await context.newCDPSession(game.page);
    return game;
  }

  async timings() {
    return this.page.evaluate(() => window.wsTimings);
  }

  async dump() {
    return JSON.parse(await this.page.evaluate(() => Module.UTF8ToString(Module._ws_scene_dump())));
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

  // Canvas coordinates (centred, y up) to page coordinates, from the canvas
  // element's box and the letterboxed fit of the 720 x 1280 design canvas.
  async toPage(x, y) {
    const box = await this.page.evaluate(() => {
      const r = Module.canvas.getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height };
    });
    const scale = Math.min(box.width / 720, box.height / 1280);
    return { x: box.left + box.width / 2 + x * scale, y: box.top + box.height / 2 - y * scale };
  }

  async touch(type, points) {
    await this.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
  }

  // Resolves once the page has drawn n more frames: the game steps once in
  // each, so an event sent before has been handled by then, however slowly
  // a loaded machine draws.
  async frames(n = 2) {
    await this.page.evaluate((count) => new Promise((resolve) => {
      const next = (left) => (left === 0 ? resolve() : requestAnimationFrame(() => next(left - 1)));
      next(count);
    }), n);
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
