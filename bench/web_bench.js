// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the web page in Debian's Chromium (headless):
//   NODE_PATH=build/web/tests/web/npm/node_modules node bench/web_bench.js [SITE] [RUNS]
// - the weight of a first visit at 1x, each file as gzip -9 would serve it;
// - the time from navigation until CALC works, against a bare page with the
//   same markup, style sheet, artwork and fonts and no WebAssembly, in
//   alternating runs of fresh browser contexts (medians and their ratio),
//   on a desktop and on a phone, where both pages get the touch layout;
// - one CALC in the page (median of many);
// - on the Entwurf page: both pages' first visit, the time until its first
//   result against its bare page, an input until the result and chart are
//   laid out, and a sweep of 961 rows until its table is.
// It uses the browser tests' server and browser, and their npm packages,
// which `ctest --preset web` installs into the path above.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const zlib = require('node:zlib');

const root = path.resolve(__dirname, '..');
const {serveSite, launchBrowser} = require(path.join(root, 'tests/web/browser'));

const site = path.resolve(process.argv[2] || path.join(root, 'build/web/site'));
const runs = Number(process.argv[3] || 15);
const firstVisit = ['index.html', 'tavelin.css', 'page.js', 'tavelin.js', 'tavelin.wasm',
                    'artwork.png', 'fonts/LiberationMono.woff2', 'fonts/LiberationSans.woff2'];
const entwurfFiles = ['entwurf.html', 'entwurf.css', 'entwurf.js'];

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

// The bare page: the same markup without the page's scripts; its script
// marks the moment its fonts and artwork are there.
function makeBarePage(folder) {
  const html = fs.readFileSync(path.join(folder, 'index.html'), 'utf8')
                   .replace('<script src="tavelin.js" defer></script>\n', '')
                   .replace('<script src="page.js" defer></script>',
                            '<script src="bare.js" defer></script>');
  fs.writeFileSync(path.join(folder, 'bare.html'), html);
  fs.writeFileSync(path.join(folder, 'bare.js'),
                   `'use strict';
Promise.all([document.fonts.ready, document.getElementById('Image2').decode()])
    .then(() => performance.mark('tavelin-ready'));
`);
}

// Milliseconds from navigation until the page marks itself ready (Entwurf:
// its first result shown) and its fonts and artwork are there.
async function timeToReady(browser, url, options) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('tavelin-ready').length > 0);
  // Entwurf has no artwork: its mark and its fonts are all.
  const ready = await page.evaluate(async () => {
    await document.fonts.ready;
    const picture = document.getElementById('Image2');
    if (picture) await picture.decode();
    const mark = performance.getEntriesByName('tavelin-ready')[0].startTime;
    const artwork = performance.getEntriesByName(new URL('artwork.png', location).href)[0];
    return Math.max(mark, picture && artwork ? artwork.responseEnd : 0);
  });
  await context.close();
  return ready;
}

// Milliseconds of a keystroke in each field of the Entwurf page until the
// result and the chart are laid out (median of batches), and of a sweep
// until its table is.
async function measureEntwurf(browser, url) {
  const context = await browser.newContext({viewport: {width: 1280, height: 800}});
  const page = await context.newPage();
  for (const link of ['q=C&f=7,1M&L=10u&series=E12', 'q=l&D=10m&N=10&L=1u&model=nagaoka&series=E12']) {
    await page.goto(url + 'entwurf.html?' + link);
    await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
    // Each field in turn, its text changed back and forth as keystrokes do.
    const fields = await page.evaluate(() => {
      const perField = {};
      for (const field of document.querySelectorAll('.known:not([hidden]) input')) {
        const texts = [field.value, field.value.replace(/\d/, (digit) => digit === '2' ? '3' : '2')];
        const perInput = [];
        for (let batch = 0; batch < 21; ++batch) {
          const start = performance.now();
          for (let i = 0; i < 10; ++i) {
            field.value = texts[i % 2];
            field.dispatchEvent(new Event('input', {bubbles: true}));
            void document.body.offsetHeight;  // laid out
          }
          perInput.push((performance.now() - start) / 10);
        }
        perField[field.id.slice('known-'.length)] = perInput;
      }
      return perField;
    });
    for (const [name, times] of Object.entries(fields))
      console.log(`Entwurf, typing ${name} until result and chart (${link}): median ${
          median(times).toFixed(2)} ms (goal at most 4)`);
  }
  await page.goto(url + 'entwurf.html?q=f&L=10u&C=1p');
  await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
  const sweep = await page.evaluate(() => {
    const field = document.getElementById('known-C');
    const start = performance.now();
    field.value = '1p..100n@E192';
    field.dispatchEvent(new Event('input', {bubbles: true}));
    void document.body.offsetHeight;
    return {ms: performance.now() - start,
            rows: document.getElementById('sweep-page').textContent};
  });
  console.log(`Entwurf, a sweep until its table (${sweep.rows}): ${sweep.ms.toFixed(1)} ms ` +
              '(goal at most 100 for 1,000 rows)');
  await context.close();
}

// The Entwurf page's bare counterpart: its markup and style without scripts,
// ready when its fonts are.
function makeBareEntwurf(folder) {
  const html = fs.readFileSync(path.join(folder, 'entwurf.html'), 'utf8')
                   .replace('<script src="tavelin.js" defer></script>\n', '')
                   .replace('<script src="entwurf.js" defer></script>',
                            '<script src="bare-entwurf.js" defer></script>');
  fs.writeFileSync(path.join(folder, 'bare-entwurf.html'), html);
  fs.writeFileSync(path.join(folder, 'bare-entwurf.js'), `'use strict';
document.fonts.ready.then(() => performance.mark('tavelin-ready'));
`);
}

async function main() {
  console.log('First visit at 1x, as gzip -9 serves it:');
  let total = 0;
  for (const file of firstVisit) {
    const bytes = zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;
    total += bytes;
    console.log(`  ${file.padEnd(28)} ${String(bytes).padStart(7)} bytes`);
  }
  console.log(`  ${'total'.padEnd(28)} ${String(total).padStart(7)} bytes (budget 250000)`);
  for (const file of entwurfFiles) {
    const bytes = zlib.gzipSync(fs.readFileSync(path.join(site, file)), {level: 9}).length;
    total += bytes;
    console.log(`  ${file.padEnd(28)} ${String(bytes).padStart(7)} bytes`);
  }
  console.log(`  ${'both pages'.padEnd(28)} ${String(total).padStart(7)} bytes (budget 250000)`);

  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-bench-'));
  fs.cpSync(site, copy, {recursive: true});
  makeBarePage(copy);
  makeBareEntwurf(copy);
  const server = await serveSite(copy);
  const browser = await launchBrowser();
  const places = [
    ['desktop', {viewport: {width: 1000, height: 700}}],
    ['phone', {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
               hasTouch: true}],
  ];
  for (const [where, options] of places) {
    const tavelin = [], bare = [];
    for (let i = 0; i < runs; ++i) {
      tavelin.push(await timeToReady(browser, server.url, options));
      bare.push(await timeToReady(browser, server.url + 'bare.html', options));
    }
    const ratio = median(tavelin) / median(bare);
    console.log(`Navigation until CALC works on a ${where}, median of ${runs}: Tavelin ${
        median(tavelin).toFixed(1)} ms, bare page ${median(bare).toFixed(1)} ms, ratio ${
        ratio.toFixed(2)} (goal at most 1.2)`);
  }

  for (const [where, options] of places) {
    const entwurf = [], bare = [];
    for (let i = 0; i < runs; ++i) {
      entwurf.push(await timeToReady(browser, server.url + 'entwurf.html?q=C&f=7,1M&L=10u&series=E12',
                                    options));
      bare.push(await timeToReady(browser, server.url + 'bare-entwurf.html', options));
    }
    console.log(`Entwurf until its first result on a ${where}, median of ${runs}: ${
        median(entwurf).toFixed(1)} ms, bare page ${median(bare).toFixed(1)} ms, ratio ${
        (median(entwurf) / median(bare)).toFixed(2)} (goal at most 1.2)`);
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  await page.goto(server.url);
  await page.waitForSelector('#Form1:not([aria-busy])', {state: 'attached'});
  // The browser's clock is coarse: batches of 50 clicks, each click a whole
  // CALC (the handler, the module and the page's fields).
  const times = await page.evaluate(() => {
    const button = document.getElementById('Button1');
    const perCalc = [];
    for (let batch = 0; batch < 21; ++batch) {
      const start = performance.now();
      for (let i = 0; i < 50; ++i) button.click();
      perCalc.push((performance.now() - start) / 50);
    }
    return perCalc;
  });
  console.log(`One CALC in the page, median of ${times.length} batches: ${
      (median(times) * 1000).toFixed(0)} µs (a frame is 16 ms)`);
  await measureEntwurf(browser, server.url);
  await browser.close();
  server.stop();
  fs.rmSync(copy, {recursive: true, force: true});
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
