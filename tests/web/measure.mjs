// Measures the page in the headless phone browser: the bytes it loads as
// served (gzip), file by file, and the time from the start of loading to the
// first frame the game draws, over a few fresh loads.
//
//   node measure.mjs SITE_DIR [LOADS]
import { launchBrowser, phone, densePhone } from './game_page.mjs';
import { startServer } from './serve.mjs';

const [siteDir, loadsArg] = process.argv.slice(2);
if (!siteDir) {
  console.error('usage: node measure.mjs SITE_DIR [LOADS]');
  process.exit(2);
}
const loads = Number(loadsArg || 3);
const { server, url } = await startServer(siteDir);
const browser = await launchBrowser();

async function measure(device) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  const urls = new Map();
  const sizes = new Map();
  cdp.on('Network.responseReceived', (e) => urls.set(e.requestId, new URL(e.response.url).pathname));
  cdp.on('Network.loadingFinished', (e) => {
    if (urls.has(e.requestId)) sizes.set(urls.get(e.requestId), e.encodedDataLength);
  });
  await page.goto(url);
  await page.waitForFunction(() => window.wsTimings && window.wsTimings.firstFrame, null, { timeout: 60000 });
  const firstFrame = await page.evaluate(() => window.wsTimings.firstFrame);
  await context.close();
  return { firstFrame, sizes };
}

// One load first to fill the server's compression cache, not counted.
await measure(phone);
for (const [name, device] of [['phone, device scale 2', phone], ['phone, device scale 3', densePhone]]) {
  const runs = [];
  for (let i = 0; i < loads; ++i) runs.push(await measure(device));
  const times = runs.map((r) => r.firstFrame).sort((a, b) => a - b);
  const sizes = runs[0].sizes;
  const total = [...sizes.values()].reduce((a, b) => a + b, 0);
  console.log(`${name}:`);
  for (const [file, bytes] of [...sizes].sort((a, b) => b[1] - a[1])) {
    console.log(`  ${file.padEnd(24)} ${(bytes / 1024).toFixed(0).padStart(6)} KiB`);
  }
  console.log(`  loaded, compressed: ${(total / 1048576).toFixed(2)} MiB (${total} bytes)`);
  console.log(`  first frame after the start of loading: median ${times[times.length >> 1].toFixed(0)} ms,` +
    ` range ${times[0].toFixed(0)}-${times[times.length - 1].toFixed(0)} ms over ${loads} loads`);
}
await browser.close();
server.close();
