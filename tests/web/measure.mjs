// Measures the page in the headless phone browser on a slow phone network
// (1.6 Mbit/s down, 750 kbit/s up, 150 ms round trips, the CPU four times
// slower): the time from the start of loading to the first frame the game
// draws and the bytes that came over the network before it, on a first visit
// (nothing kept) and on a repeat visit with the network off (from the service
// worker's cache; a page without one is measured online) and on the visit
// after that (the browser may keep the wasm's compiled code from the repeat
// visit); then the main thread's busy share while the home screen stands
// still for ten seconds.
//
//   node measure.mjs SITE_DIR [LOADS]
import { launchBrowser, phone, GamePage } from './game_page.mjs';
import { startServer } from './serve.mjs';

const [siteDir, loadsArg] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node measure.mjs SITE_DIR [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArg || 3);
const slow4g = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 750e3 / 8 };

const site = await startServer(siteDir);
const browser = await launchBrowser();

// One start of the page: its first frame's time, and the bytes (as sent,
// compressed) of every response that finished before it, by file.
async function start(context, { offline = false, throttle = true } = {}) {
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.setCacheDisabled', { cacheDisabled: false });
  if (throttle) {
    await cdp.send('Network.emulateNetworkConditions', offline ? { ...slow4g, offline: true } : slow4g);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  }
  const urls = new Map();
  const sizes = new Map();
  let drawn = false;
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, new URL(e.response.url).pathname));
  cdp.on('Network.loadingFinished', (e) => {
    if (!drawn && urls.has(e.requestId)) sizes.set(urls.get(e.requestId), e.encodedDataLength);
  });
  await page.goto(site.url);
  await page.waitForFunction(() => window.wsTimings && window.wsTimings.firstFrame, null, { timeout: 180000, polling: 100 });
  drawn = true;
  const timings = await page.evaluate(() => window.wsTimings);
  return { page, cdp, firstFrame: timings.firstFrame, timings, sizes };
}

function report(name, runs) {
  const times = runs.map((r) => r.firstFrame).sort((a, b) => a - b);
  const sizes = runs[0].sizes;
  const total = [...sizes.values()].reduce((a, b) => a + b, 0);
  console.log(`${name}:`);
  for (const [file, bytes] of [...sizes].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${file.padEnd(40)} ${(bytes / 1024).toFixed(0).padStart(6)} KiB`);
  }
  console.log(`  bytes before the first frame: ${(total / 1048576).toFixed(2)} MiB (${total} bytes)`);
  const phases = ['downloaded', 'runtime', 'dataRead', 'gameSetUp', 'firstFrame'].filter((k) => k in runs[0].timings);
  console.log('  ' + phases.map((k) => `${k} ${(runs[0].timings[k] / 1000).toFixed(2)} s`).join(', '));
  console.log(`  first frame after the start of loading: median ${(times[times.length >> 1] / 1000).toFixed(2)} s,` +
    ` range ${(times[0] / 1000).toFixed(2)}-${(times[times.length - 1] / 1000).toFixed(2)} s over ${runs.length} loads`);
}

// The service worker in control with the version's files kept, or false
// for a page without one (within a while).
async function workerReady(page) {
  const end = Date.now() + 60000;
  while (Date.now() < end) {
    const ready = await page.evaluate(async () => {
      if (!navigator.serviceWorker || !navigator.serviceWorker.controller) return false;
      const names = await caches.keys();
      if (!names.length) return false;
      const keys = await (await caches.open(names[names.length - 1])).keys();
      return keys.some((r) => r.url.endsWith('.wasm')) && keys.some((r) => /sprites-x\d+\.[0-9a-f]+\.data$/.test(r.url));
    });
    if (ready) return true;
    await page.waitForTimeout(250);
  }
  return false;
}

const first = [];
const repeat = [];
const later = [];
let hasWorker = false;
for (let i = 0; i < loads; ++i) {
  const context = await browser.newContext(phone);
  const visit = await start(context);
  first.push(visit);
  await visit.cdp.send('Network.emulateNetworkConditions', { ...slow4g, latency: 0, downloadThroughput: -1, uploadThroughput: -1 });
  await visit.cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
  hasWorker = await workerReady(visit.page);
  await visit.page.close();
  const again = await start(context, { offline: hasWorker });
  repeat.push(again);
  await again.page.close();
  later.push(await start(context, { offline: hasWorker }));
  await context.close();
}
report('first visit (slow 4G, CPU 4x slower)', first);
const how = hasWorker ? 'network off, from the service worker' : 'slow 4G: the page has no service worker';
report(`repeat visit (${how})`, repeat);
report(`the visit after (${how})`, later);

// The main thread's share of busy time while the home screen stands still:
// no input, no sound (no gesture yet), after a moment to settle.
{
  const context = await browser.newContext(phone);
  const game = await GamePage.open(context, site.url);
  await game.waitFor((d) => d.scene === 'HomeScene' && d, 'the home screen');
  await game.page.waitForTimeout(3000);
  await game.cdp.send('Performance.enable');
  const busy = async () => {
    const { metrics } = await game.cdp.send('Performance.getMetrics');
    return metrics.find((m) => m.name === 'TaskDuration').value;
  };
  const before = await busy();
  const frameBefore = (await game.dump()).frame;
  const t0 = Date.now();
  await game.page.waitForTimeout(10000);
  const spent = await busy() - before;
  const seconds = (Date.now() - t0) / 1000;
  const frames = (await game.dump()).frame - frameBefore;
  console.log(`still home screen: main thread busy ${(100 * spent / seconds).toFixed(2)} % of ${seconds.toFixed(1)} s,` +
    ` ${frames} game frames stepped`);
  await context.close();
}
await browser.close();
await (site.stop ? site.stop() : new Promise((done) => site.server.close(done)));
