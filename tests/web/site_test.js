// SPDX-License-Identifier: GPL-3.0-or-later
// The site as a whole in Debian's Chromium: what axe-core finds on phones,
// a tablet and a desktop, the security policy and where requests go,
// installability, offline use and the replacement of a cached version, and
// the contrast of every text, read from the pixels, in a dark scheme and in
// forced colours, on a desktop and on a phone.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {describe, test} = require('node:test');
const {
  root, site, description, serveSite, shareSiteAndBrowser, launchProfile, openWindow, typeInto,
  closeBoxes, value,
} = require('./support');

const shared = shareSiteAndBrowser();

// A page in a fresh context of its own; closed with its context.
async function freshWindow(options = {}, url = shared.server.url) {
  const context = await shared.browser.newContext({viewport: {width: 1000, height: 700}, ...options});
  return {context, page: await openWindow(context, url)};
}

async function calculateResonance(page) {
  await typeInto(page, 'Edit1', '4,7u');
  await typeInto(page, 'Edit2', '2,2n');
  await page.click('#Button1');
  return value(page, 'Edit3');
}

async function waitForServiceWorker(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
}

// Phones upright and on their side, a tablet, a desktop.
const auditSizes = [
  ['a phone, 360 × 640', {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true}],
  ['a phone, 390 × 844', {viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true}],
  ['a phone, 414 × 896', {viewport: {width: 414, height: 896}, isMobile: true, hasTouch: true}],
  ['a phone on its side, 844 × 390',
   {viewport: {width: 844, height: 390}, isMobile: true, hasTouch: true}],
  ['a tablet, 768 × 1024', {viewport: {width: 768, height: 1024}, isMobile: true, hasTouch: true}],
  ['a desktop, 1280 × 800', {viewport: {width: 1280, height: 800}}],
];

describe('accessibility', () => {
  for (const [where, options] of auditSizes) {
    test(`axe-core finds no WCAG 2.2 A or AA violation and no best-practice one on ${where}`,
         async () => {
           const {context, page} = await freshWindow(options);
           // Evaluated through the DevTools protocol, which the page's policy lets pass.
           await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
           const audit = () => page.evaluate(async () => {
             const result = await window.axe.run(document, {
               runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa',
                                               'best-practice']},
             });
             return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
           });
           assert.deepEqual(await audit(), []);
           await page.click('#ComboBox1 .selector-arrow');
           assert.deepEqual(await audit(), []);
           await page.click('#Edit2');  // on a phone the keys show under it
           assert.deepEqual(await audit(), []);
           await typeInto(page, 'Edit1', '');
           await page.click('#Button1');
           assert.deepEqual(await audit(), []);
           assert.equal(await page.evaluate(() => document.documentElement.scrollWidth -
                                                  document.documentElement.clientWidth), 0);
           await context.close();
         });
  }
});

describe('safety', () => {
  test('every request stays on the site; nothing is stored but the worker\'s cache', async () => {
    const context = await shared.browser.newContext();
    const requests = [];
    context.on('request', (request) => requests.push(request.url()));
    const page = await openWindow(context, shared.server.url);
    await waitForServiceWorker(page);
    assert.equal(await calculateResonance(page), '1.565 MHz');
    await page.reload();
    await page.waitForSelector('#Form1:not([aria-busy])', {state: 'attached'});
    assert.ok(requests.length > 0);
    for (const url of requests) assert.ok(url.startsWith(shared.server.url), url);
    const stored = await page.evaluate(async () => ({
      cookies: document.cookie,
      local: localStorage.length,
      session: sessionStorage.length,
      databases: (await indexedDB.databases()).length,
      caches: (await caches.keys()).map((name) => name.replace(/[0-9a-f]{16}$/, '*')),
    }));
    assert.deepEqual(stored,
                     {cookies: '', local: 0, session: 0, databases: 0, caches: ['tavelin-*']});
    await context.close();
  });

  test('the policy forbids inline script and eval, and nothing breaks it', async () => {
    const {context, page} = await freshWindow();
    await page.evaluate(() => {
      window.violations = [];
      document.addEventListener('securitypolicyviolation',
                                (event) => window.violations.push(event.violatedDirective));
    });
    assert.equal(await calculateResonance(page), '1.565 MHz');
    await page.click('#ComboBox2 .selector-arrow');
    await page.getByRole('option', {name: 'nH', exact: true}).click();
    assert.deepEqual(await page.evaluate(() => window.violations), []);
    // The page's own code is compiled by the page, under its policy: an
    // inline script and a string for setTimeout, which is eval.
    const blocked = await page.evaluate(async () => {
      const script = document.createElement('script');
      script.textContent = 'window.inlineRan = true;';
      document.head.append(script);
      setTimeout('window.evalRan = true;', 0);
      await new Promise((resolve) => setTimeout(resolve, 100));
      return {inline: window.inlineRan === true, eval: window.evalRan === true,
              violations: [...new Set(window.violations)].sort()};
    });
    assert.deepEqual(blocked,
                     {inline: false, eval: false, violations: ['script-src', 'script-src-elem']});
    await context.close();
  });
  test('a trap in the module is shown, and the page calculates on', async () => {
    const context = await shared.browser.newContext();
    // The first event traps, as a fault inside the module would.
    await context.addInitScript(() => {
      let create;
      let trapped = false;
      Object.defineProperty(window, 'createTavelin', {
        configurable: true,
        get: () => create,
        set: (original) => {
          create = (options) => original(options).then((module) => {
            const dispatch = module._tavelin_event;
            module._tavelin_event = (...event) => {
              if (trapped) return dispatch(...event);
              trapped = true;
              throw new WebAssembly.RuntimeError('unreachable');
            };
            return module;
          });
        },
      });
    });
    const page = await openWindow(context, shared.server.url);
    await page.click('#Button1');
    assert.deepEqual((await closeBoxes(page)).map((box) => [box.text, box.error]),
                     [['unreachable', true]]);
    assert.equal(await calculateResonance(page), '1.565 MHz');
    await context.close();
  });
});

describe('installable and offline', () => {
  test('Chromium reports no installability errors', async () => {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-profile-'));
    const context = await launchProfile(profile);
    const page = await openWindow(context, shared.server.url);
    const cdp = await context.newCDPSession(page);
    await waitForServiceWorker(page);
    const {installabilityErrors} = await cdp.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
    const manifest = await cdp.send('Page.getAppManifest');
    assert.deepEqual(manifest.errors, []);
    await context.close();
    fs.rmSync(profile, {recursive: true, force: true});
  });

  test('after one visit both pages load and calculate offline', async () => {
    const own = await serveSite();
    const {context, page} = await freshWindow({}, own.url);
    await waitForServiceWorker(page);
    own.stop();
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('#Form1:not([aria-busy])', {state: 'attached'});
    assert.equal(await calculateResonance(page), '1.565 MHz');
    // Entwurf too, opened from a link never visited, and the manifest's
    // shortcut to it.
    const entwurf = await context.newPage();
    await entwurf.goto(own.url + 'entwurf.html?q=f&L=4,7u&C=2,2n');
    await entwurf.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
    assert.equal(await entwurf.textContent('#rescaled'), '1.565 MHz');
    const manifest = JSON.parse(await entwurf.evaluate(
      async () => (await caches.match('manifest.webmanifest', {ignoreSearch: true})).text()));
    assert.deepEqual(manifest.shortcuts.map((shortcut) => shortcut.url), ['entwurf.html', './']);
    await context.close();
  });

  test('a new version of any file replaces the cached site', async () => {
    const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-site-'));
    fs.cpSync(site, copy, {recursive: true});
    const own = await serveSite(copy);
    const {context, page} = await freshWindow({}, own.url);
    await waitForServiceWorker(page);
    const before = await page.evaluate(() => caches.keys());
    assert.equal(before.length, 1);

    const marker = '#Edit1 { outline-offset: 1px; }';
    fs.appendFileSync(path.join(copy, 'tavelin.css'), `\n${marker}\n`);
    execFileSync('cmake', [`-DSITE=${copy}`, `-DTEMPLATE=${root}/ui/web/sw.js.in`, '-P',
                           `${root}/ui/web/write_service_worker.cmake`]);
    await page.evaluate(async () => {
      const taken = new Promise((resolve) =>
        navigator.serviceWorker.addEventListener('controllerchange', resolve, {once: true}));
      await (await navigator.serviceWorker.ready).update();
      await taken;
    });
    await page.waitForFunction(async (old) => {
      const names = await caches.keys();
      return names.length === 1 && names[0] !== old;
    }, before[0], {polling: 100});
    await page.reload();
    const rules = await page.evaluate(
        () => Array.from(document.styleSheets[0].cssRules, (rule) => rule.cssText).join('\n'));
    assert.ok(rules.includes('outline-offset: 1px'));
    await context.close();
    own.stop();
    fs.rmSync(copy, {recursive: true, force: true});
  });
});

// ---- Contrast from pixels.

// WCAG 2's contrast ratio of two sRGB colours.
function contrast(a, b) {
  const luminance = ([r, g, b]) => {
    const linear = (c) => {
      c /= 255;
      return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
  };
  const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (light + 0.05) / (dark + 0.05);
}

// The background is the most common colour of the picture, the text the
// pixel that stands out most against it; decoded in a page of its own.
async function measure(decoder, png) {
  const pixels = await decoder.evaluate(async (base64) => {
    const image = new Image();
    image.src = 'data:image/png;base64,' + base64;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext('2d');
    context.drawImage(image, 0, 0);
    return Array.from(context.getImageData(0, 0, image.width, image.height).data);
  }, png.toString('base64'));
  const counts = new Map();
  for (let i = 0; i < pixels.length; i += 4) {
    const key = pixels.slice(i, i + 3).join(',');
    counts.set(key, (counts.get(key) || 0) + 1);
  }
  const background = [...counts.entries()].sort((a, b) => b[1] - a[1])[0][0].split(',').map(Number);
  let best = 1;
  for (const key of counts.keys()) best = Math.max(best, contrast(background, key.split(',')
                                                                              .map(Number)));
  return best;
}

describe('contrast', () => {
  const controls = description.controls.filter((c) => c.kind !== 'Picture').map((c) => c.name);
  const phone = {viewport: {width: 390, height: 844}, isMobile: true, hasTouch: true};
  for (const [scheme, options] of [['a dark scheme', {colorScheme: 'dark'}],
                                   ['forced colours', {forcedColors: 'active'}]])
  for (const [where, size, headings] of [['', {}, []],
                                         [' on a phone', phone,
                                          ['PageTitle', 'CoilHeading', 'TankHeading']]]) {
    const texts = [...controls, ...headings];
    test(`every text reaches 4.5 : 1 in ${scheme}${where}`, async () => {
      const {context, page} = await freshWindow({...options, ...size});
      const decoder = await context.newPage();
      await page.evaluate(() => document.activeElement.blur());
      const low = [];
      for (const name of texts) {
        const ratio = await measure(decoder, await page.locator(`#${name}`).screenshot());
        if (ratio < 4.5) low.push(`${name} ${ratio.toFixed(2)}`);
      }
      await typeInto(page, 'Edit1', '');
      await page.click('#Button1');
      for (const part of ['#MessageBoxTitle', '#MessageBoxText', '#MessageBoxOk']) {
        const ratio = await measure(decoder, await page.locator(part).screenshot());
        if (ratio < 4.5) low.push(`${part} ${ratio.toFixed(2)}`);
      }
      await closeBoxes(page);
      assert.deepEqual(low, []);
      await context.close();
    });
  }
});
