// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page in Debian's Chromium: for a table of designs, what it
// shows equals what tavelin-calc writes for the same command, whether the
// design arrives as a link or is typed; the address follows the typing.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const {beforeEach, describe, test} = require('node:test');
const {shareSiteAndBrowser, openWindow, typeInto} = require('./support');

const shared = shareSiteAndBrowser();
let context;
beforeEach(async () => {
  if (context) await context.close();
  context = await shared.browser.newContext({viewport: {width: 1000, height: 800}});
});

// tavelin-calc for a link's query, with `extra` options; its output and
// messages, whatever its status.
function calc(link, extra = []) {
  const parameters = new URLSearchParams(link);
  const args = [parameters.get('q')];
  for (const [name, value] of parameters) {
    if (name === 'q') continue;
    if (['model', 'mount', 'series', 'unit'].includes(name)) {
      if (name !== 'unit' || extra.length === 0) args.push(`--${name}=${value}`);
    } else {
      args.push(`${name}=${value}`);
    }
  }
  try {
    return {output: execFileSync(process.env.TAVELIN_CALC, [...args, ...extra], {encoding: 'utf8',
                                                                                stdio: 'pipe'}),
            errors: ''};
  } catch (failure) {
    return {output: failure.stdout, errors: failure.stderr};
  }
}

const firstField = (output) => output.replace(/\n$/, '').split('  ')[0];

async function openEntwurf(link) {
  const page = await context.newPage();
  await page.goto(shared.server.url + 'entwurf.html' + (link === undefined ? '' : '?' + link));
  await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
  return page;
}

async function shown(page) {
  return page.evaluate(() => {
    const text = (id) => document.getElementById(id).textContent;
    const row = (n) => Array.from(document.querySelectorAll(`#neighbours tbody tr:nth-child(${n}) td`),
                                  (cell) => cell.textContent);
    return {
      status: text('status'), rescaled: text('rescaled'), raw: text('raw'), lossless: text('lossless'),
      below: row(1), above: row(2),
      reports: Array.from(document.querySelectorAll('#reports dt:not([hidden])'), (term) => term.textContent),
      reportValues: Array.from(document.querySelectorAll('#reports dt:not([hidden])'),
                               (term) => document.getElementById(term.id.replace('-caption', '')).textContent),
      rejections: Object.fromEntries(Array.from(document.querySelectorAll('.rejection'),
                                                (r) => [r.id.slice('rejection-'.length), r.textContent])
                                       .filter(([, message]) => message !== '')),
    };
  });
}

const designs = [
  'q=f&L=4,7u&C=2,2n',
  'q=C&f=7,1M&L=10u&series=E12&unit=pF',
  'q=L&f=1M&C=100p&series=E24',
  'q=coil&D=10m&l=12m&N=5&model=nagaoka',
  'q=N&D=10m&l=12m&L=1n&series=E12',
  'q=l&D=10m&N=10&L=1u&model=nagaoka&series=E6',
  'q=N&D=20m&l=20m&L=1,269u&d=1,8m&model=rosa&series=E12',
  'q=Q&D=20m&l=20m&N=10&d=1,8m&f=10M&er=2,25',
  'q=srf&D=20m&l=20m&N=10&d=1,8m&mount=grounded',
  'q=toroid-N&Da=20m&Di=10m&h=5m&L=277n&series=E12',
];

// What the page must show for a design, from tavelin-calc.
function expected(link) {
  const text = calc(link).output.replace(/\n$/, '').split('  ');
  const json = JSON.parse(calc(link, ['--format=json']).output);
  const unknown = {f: 'f', C: 'C', L: 'L', coil: 'L', N: 'N', l: 'l', srf: 'fsrf', Q: 'Q',
                   toroid: 'L', 'toroid-N': 'N'}[
    new URLSearchParams(link).get('q')];
  const isWord = (field) => /^(model|mount)=/.test(field);
  const isSide = (field) => /^(below|above)=/.test(field);
  return {rescaled: text[0], raw: firstField(calc(link, ['--raw']).output), lossless: json[unknown],
          sides: text.slice(1).filter(isSide),
          reports: text.slice(1).filter((field) => !isSide(field) && !isWord(field)),
          words: text.slice(1).filter(isWord)};
}

function assertShows(actual, wanted, link) {
  assert.equal(actual.status, '', link);
  assert.equal(actual.rescaled, wanted.rescaled, link);
  assert.equal(actual.raw, wanted.raw, link);
  assert.equal(actual.lossless, wanted.lossless, link);
  // Q and srf report what the coil is besides, as tavelin-calc's text row
  // does; a wound coil, in words, the model of its inductance and its
  // mounting; the others nothing more.
  const values = {Q: 7, srf: 1}[new URLSearchParams(link).get('q')] || 0;
  assert.equal(wanted.reports.length, values, link);
  assert.equal(actual.reports.length, values + wanted.words.length, link);
  for (const [i, report] of wanted.reports.entries())
    assert.equal(actual.reportValues[i], report.slice(report.indexOf('=') + 1), link);
  for (const [i, side] of wanted.sides.entries()) {
    const cells = i === 0 ? actual.below : actual.above;
    const written = cells[1] === '' ? cells[0] : `${cells[0]} (${cells[1]})`;
    assert.equal(`${i === 0 ? 'below' : 'above'}=${written}`, side, link);
  }
}

describe('Entwurf', () => {
  test('a link shows what tavelin-calc writes, stays the address, and downloads its CSV',
       async () => {
         for (const link of designs) {
           const page = await openEntwurf(link);
           assertShows(await shown(page), expected(link), link);
           assert.equal(new URL(page.url()).search, '?' + link);
           const [download] = await Promise.all([page.waitForEvent('download'),
                                                 page.click('#save-csv')]);
           assert.equal(fs.readFileSync(await download.path(), 'utf8'),
                        calc(link, ['--format=csv']).output, link);
           await page.close();
         }
       });

  test('typing a design gives its result and its link', async () => {
    for (const link of designs) {
      const page = await openEntwurf();
      const parameters = new URLSearchParams(link);
      await page.check(`#question-${parameters.get('q')}`);
      if (parameters.has('model')) await page.check(`#model-${parameters.get('model')}`);
      if (parameters.has('mount')) await page.check(`#mount-${parameters.get('mount')}`);
      if (parameters.has('series')) await page.selectOption('#series', parameters.get('series'));
      if (parameters.has('unit')) await page.selectOption('#unit', parameters.get('unit'));
      for (const [name, value] of parameters) {
        if (['q', 'model', 'mount', 'series', 'unit'].includes(name)) continue;
        await page.click(`#known-${name}`);
        await page.keyboard.type(value);
      }
      assertShows(await shown(page), expected(link), link);
      await page.waitForFunction((wanted) => location.search === '?' + wanted, link);
      await page.close();
    }
  });

  test('a rejected known is shown beside its field, a failure in the result', async () => {
    const cases = [
      {link: 'q=f&L=4x7u&C=1n', rejections: {L: 'Error, invalid input data [2] !'}},
      {link: 'q=f&L=1e4000&C=1e4000', rejections: {}, status: 'Gleitkomma\u00fcberlauf.'},
      {link: 'q=N&l=12m', rejections: {}, status: 'Es fehlt: Durchmesser D, Induktivit\u00e4t L.'},
      {link: 'q=Q&D=20m&l=20m&N=10&d=1,8m&f=1G', rejections: {}, status: 'f: oberhalb der Eigenresonanz'},
    ];
    for (const c of cases) {
      const page = await openEntwurf(c.link);
      const actual = await shown(page);
      assert.deepEqual(actual.rejections, c.rejections, c.link);
      if (c.status) assert.equal(actual.status, c.status, c.link);
      assert.equal(actual.rescaled, '', c.link);
      for (const message of Object.values(c.rejections))
        assert.ok(calc(c.link).errors.includes(message), c.link);
      assert.equal(await page.locator('dialog[open]').count(), 0);
      await page.close();
    }
  });

  test('what a link cannot hold is noted and left out', async () => {
    const page = await openEntwurf('q=C&f=7,1M&L=10u&colour=red&series=E7');
    const notes = await page.locator('#notes li').allTextContents();
    assert.equal(notes.length, 2);
    await page.waitForFunction(() => location.search === '?q=C&f=7,1M&L=10u');
    assert.equal((await shown(page)).rescaled, expected('q=C&f=7,1M&L=10u').rescaled);
  });

  test('the calculator links to Entwurf with its texts', async () => {
    const page = await openWindow(context, shared.server.url);
    await typeInto(page, 'Edit6', '12');
    await page.click('#EntwurfLink');
    await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
    const texts = await page.evaluate(() => Object.fromEntries(
      Array.from(document.querySelectorAll('.known input'), (field) => [field.name, field.value])));
    assert.equal(texts.N, '12');
    const link = `q=f&L=${texts.L}&C=${texts.C}`;
    await page.waitForFunction((wanted) => location.search === '?' + wanted, link);
    assert.equal((await shown(page)).rescaled, expected(link).rescaled);
    await page.check('#question-coil');
    const coil = `q=coil&D=${texts.D}&l=${texts.l}&N=12`;
    assert.equal((await shown(page)).rescaled, expected(coil).rescaled);
  });

  // The sizes: phones upright and on their side, a tablet, a desktop.
  // ... and the narrowest phone; a phone also in a dark scheme and in forced
  // colours.
  const sizes = [
    [320, 568, true], [360, 640, true], [390, 844, true], [844, 390, true], [768, 1024, true],
    [1280, 800, false], [390, 844, true, 'dark'], [390, 844, true, 'forced'],
  ];
  test('axe-core finds nothing in any state, targets are 44 px and nothing scrolls sideways',
       async () => {
         // The start, a result with its series, a rejected known, a missing one,
         // a sweep's table, and the chart's cursor shown.
         const states = ['', 'q=C&f=7,1M&L=10u&series=E12', 'q=f&L=4x7u&C=1n', 'q=N&l=12m',
                         'q=f&L=10u&C=1n..10n@E12', 'q=l&D=10m&N=10&L=1u&model=nagaoka&series=E6#cursor'];
         for (const [width, height, mobile, scheme] of sizes) {
           const sized = await shared.browser.newContext(
             {viewport: {width, height}, isMobile: mobile, hasTouch: mobile,
              colorScheme: scheme === 'dark' ? 'dark' : 'light',
              forcedColors: scheme === 'forced' ? 'active' : 'none'});
           for (const state of states) {
             const page = await sized.newPage();
             const [link, cursor] = state.split('#');
             await page.goto(shared.server.url + 'entwurf.html' + (link ? '?' + link : ''));
             await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
             if (cursor) {
               await page.focus('#chart-drawing');
               await page.keyboard.press('ArrowRight');
             }
             await page.evaluate(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
             const violations = await page.evaluate(async () => {
               const result = await window.axe.run(document, {
                 runOnly: {type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa',
                                                 'wcag22aa', 'best-practice']},
               });
               return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target).join(' ')}`);
             });
             const where = `${width}x${height} ${scheme || ''} ${state}`;
             assert.deepEqual(violations, [], where);
             const small = await page.evaluate(() => Array.from(
               document.querySelectorAll('input, select, button'), (control) => {
                 const target = control.type === 'radio' ? control.closest('label') : control;
                 const box = target.getBoundingClientRect();
                 return {name: control.id || control.name || control.textContent, box};
               }).filter(({box}) => box.width > 0 && (box.width < 44 || box.height < 44))
               .map(({name}) => name));
             assert.deepEqual(small, [], where);
             assert.equal(await page.evaluate(() => document.documentElement.scrollWidth -
                                                    document.documentElement.clientWidth), 0, where);
             await page.close();
           }
           await sized.close();
         }
       });

  test('a range gives tavelin-calc\'s table a page at a time, and its CSV byte for byte',
       async () => {
         for (const link of ['q=f&L=10u&C=1n..10n@E12', 'q=N&D=10m&l=1m..1@E96&L=1u&series=E6']) {
           const page = await openEntwurf(link);
           const program = calc(link, ['--format=csv']).output;
           const lines = program.trimEnd().split('\n');
           const header = await page.locator('#sweep-table thead th').allTextContents();
           assert.equal(header.join(','), lines[0], link);
           const rows = await page.locator('#sweep-table tbody tr').count();
           assert.equal(rows, Math.min(100, lines.length - 1), link);
           const [download] = await Promise.all([page.waitForEvent('download'),
                                                 page.click('#save-csv')]);
           assert.equal(fs.readFileSync(await download.path(), 'utf8'), program, link);
           if (lines.length - 1 > 100) {
             await page.click('#sweep-next');
             const first = await page.locator('#sweep-table tbody tr').first()
               .locator('td').allTextContents();
             assert.equal(first.join(','), lines[101], link);
           }
           await page.close();
         }
         const reversed = await openEntwurf('q=f&L=10u&C=10n..1n@E12');
         assert.match((await shown(reversed)).status, /\S/);
         assert.equal(await reversed.locator('#sweep-table tbody tr').count(), 0);
       });

  test('the chart\'s cursor says what tavelin-calc writes, moved by keys and by the pointer',
       async () => {
         const page = await openEntwurf('q=C&f=7,1M&L=10u&series=E12');
         const cursor = async () => {
           const [, at, gives] = (await page.textContent('#chart-cursor')).match(/^C = (\S+): f = (.+)$/);
           assert.equal(gives, firstField(calc(`q=f&L=10u&C=${at}`).output), at);
           return at;
         };
         await page.focus('#chart-drawing');
         await page.keyboard.press('ArrowRight');
         await page.keyboard.press('ArrowRight');
         assert.equal(await cursor(), '1,2p');
         await page.keyboard.press('End');
         assert.equal(await cursor(), '1n');
         const solution = await page.locator('#chart-drawing .solution').boundingBox();
         await page.mouse.move(solution.x + solution.width / 2, solution.y + solution.height / 2);
         assert.ok(['47p', '56p'].includes(await cursor()));
         // The text alternative lists every point drawn (each a circle of the path).
         const drawn = await page.getAttribute('#chart-drawing .standard path', 'd');
         assert.equal(await page.locator('#chart-values tbody tr').count(), drawn.split('M').length - 1);
       });

  test('turning the phone keeps every text, the result, the chart and the focus', async () => {
    const phone = await shared.browser.newContext(
      {viewport: {width: 360, height: 640}, isMobile: true, hasTouch: true});
    const page = await phone.newPage();
    await page.goto(shared.server.url + 'entwurf.html?q=C&f=7,1M&L=10u&series=E12');
    await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
    await page.tap('#known-L');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.insertText('22u');
    const state = () => page.evaluate(() => ({
      texts: Array.from(document.querySelectorAll('#entwurf input, #entwurf select'),
                        (control) => control.type === 'radio' ? control.checked : control.value),
      result: document.getElementById('rescaled').textContent,
      points: document.querySelector('#chart-drawing .standard path').getAttribute('d').split('M').length,
      focus: document.activeElement.id,
      overflow: document.documentElement.scrollWidth - document.documentElement.clientWidth,
    }));
    const upright = await state();
    assert.equal(upright.focus, 'known-L');
    assert.equal(upright.result, firstField(calc('q=C&f=7,1M&L=22u').output));
    assert.equal(upright.overflow, 0);
    await page.setViewportSize({width: 640, height: 360});
    assert.deepEqual(await state(), upright);
    await page.setViewportSize({width: 360, height: 640});
    assert.deepEqual(await state(), upright);
    await phone.close();
  });
});
