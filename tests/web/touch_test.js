// SPDX-License-Identifier: GPL-3.0-or-later
// The page on phones and tablets, in Chromium's touch and mobile emulation:
// the touch layout's sizes and texts, typing with the page's keys and the
// phone keyboard's Enter, a box closed by a tap, turning the phone; and the
// wide window, pixel for pixel as it was before the touch layout came.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const {shareSiteAndBrowser, launchBrowser, openWindow, fieldSelector, value} =
    require('./support');

const phone = {viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
               hasTouch: true};
// Narrower than this, the page stacks the controls (the breakpoint).
const touchSizes = [[320, 568], [360, 640], [390, 844], [414, 896], [768, 1024]];

const shared = shareSiteAndBrowser();

async function phoneWindow(options = phone) {
  const context = await shared.browser.newContext(options);
  return {context, page: await openWindow(context, shared.server.url)};
}

// Clears a field as a phone's keyboard does, with Backspace after a tap.
async function tapAndClear(page, name) {
  await page.tap(fieldSelector(name));
  const length = (await value(page, name)).length;
  await page.evaluate((selector) => {
    const field = document.querySelector(selector);
    field.setSelectionRange(field.value.length, field.value.length);
  }, fieldSelector(name));
  for (let i = 0; i < length; ++i) await page.keyboard.press('Backspace');
}

// Types `text`: digits from the phone's number keypad, the rest with the
// page's keys.
async function typeWithKeys(page, text) {
  for (const character of text) {
    if (character >= '0' && character <= '9')
      await page.keyboard.insertText(character);
    else
      await page.tap(`#Keys [data-key="${character}"]`);
  }
}

describe('touch layout', () => {
  for (const [width, height] of touchSizes) {
    test(`${width} × ${height}: controls of 44 px, texts of 16 px, no sideways scrolling`,
         async () => {
           const {context, page} =
               await phoneWindow({...phone, viewport: {width, height}});
           await page.tap('#Edit4');  // the keys show under a focused input field
           const measured = await page.evaluate(() => {
             const visible = (element) => element.getClientRects().length > 0;
             const small = [];
             for (const control of document.querySelectorAll(
                      '.field, .selector, .button, #Keys button')) {
               const box = control.getBoundingClientRect();
               if (visible(control) && (box.width < 44 || box.height < 44))
                 small.push(`${control.id || control.textContent} ${box.width}×${box.height}`);
             }
             const tinyText = [];
             for (const element of document.querySelectorAll('#Form1 *')) {
               const hasText = element.tagName === 'INPUT' ||
                   Array.from(element.childNodes).some((node) => node.nodeType === Node.TEXT_NODE &&
                                                                 node.textContent.trim() !== '');
               const size = parseFloat(getComputedStyle(element).fontSize);
               if (hasText && visible(element) && size < 16)
                 tinyText.push(`${element.id || element.tagName} ${size}px`);
             }
             return {small, tinyText, stacked: getComputedStyle(document.getElementById('Form1'))
                                                   .display === 'grid',
                     sideways: document.documentElement.scrollWidth -
                         document.documentElement.clientWidth};
           });
           assert.deepEqual(measured, {small: [], tinyText: [], stacked: true, sideways: 0});
           await context.close();
         });
  }

  test('the sections stack in the window\'s order, each field under its caption', async () => {
    const {context, page} = await phoneWindow();
    const boxes = await page.evaluate(() => Object.fromEntries(
        ['PageTitle', 'Image2', 'CoilHeading', 'Label7', 'Edit4', 'Label10', 'Edit7', 'ComboBox2',
         'Button2', 'TankHeading', 'Edit1', 'Edit3', 'ComboBox1', 'Button1']
            .map((id) => [id, document.getElementById(id).getBoundingClientRect().toJSON()])));
    const stacked = Object.keys(boxes).filter((id) => id !== 'Label10')
                        .sort((a, b) => boxes[a].top - boxes[b].top);
    assert.deepEqual(stacked, ['PageTitle', 'Image2', 'CoilHeading', 'Label7', 'Edit4', 'Edit7',
                               'ComboBox2', 'Button2', 'TankHeading', 'Edit1', 'Edit3', 'ComboBox1',
                               'Button1']);
    const [field, unit] = [boxes.Edit4, boxes.Label10];
    assert.ok(unit.left >= field.right && unit.top < field.bottom && unit.bottom > field.top,
              'the unit stands beside its field');
    await context.close();
  });

  test('taps, the page\'s keys and the keyboard\'s Enter calculate', async () => {
    const {context, page} = await phoneWindow();
    await tapAndClear(page, 'Edit1');
    assert.equal(await page.isVisible('#Keys'), true);
    await typeWithKeys(page, '4,7u');
    assert.equal(await page.getAttribute('#Edit1', 'enterkeyhint'), 'next');
    await page.keyboard.press('Enter');  // on to the capacitance, its text selected
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit2');
    await typeWithKeys(page, '2,2n');
    assert.equal(await page.getAttribute('#Edit2', 'enterkeyhint'), 'go');
    await page.keyboard.press('Enter');  // the last field: CALC
    assert.deepEqual([await value(page, 'Edit1'), await value(page, 'Edit2'),
                      await value(page, 'Edit3')], ['4,7u', '2,2n', '1.565 MHz']);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Edit2');
    await page.tap('#ComboBox1 .selector-arrow');
    await page.tap('#ComboBox1-3');  // KHz
    await page.tap('#Button1');
    assert.equal(await value(page, 'Edit3'), '1565.164 KHz');

    await tapAndClear(page, 'Edit1');
    await page.tap('#Button1');
    assert.equal(await page.textContent('#MessageBoxText'), 'Error, invalid input data [1] !');
    await page.tap('#MessageBoxOk');
    assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);
    assert.equal(await value(page, 'Edit3'), 'Error');
    await context.close();
  });

  test('turning the phone keeps the texts, the selections and the focus', async () => {
    const {context, page} = await phoneWindow();
    await tapAndClear(page, 'Edit4');
    await typeWithKeys(page, '15m');
    await page.tap('#ComboBox1 .selector-arrow');
    await page.tap('#ComboBox1-3');  // KHz
    await page.tap('#Edit5');
    const state = () => page.evaluate(() => ({
      texts: Array.from(document.querySelectorAll('#Form1 input:not([tabindex="-1"])'),
                        (field) => field.value),
      selected: Array.from(document.querySelectorAll('.selector'), (selector) =>
                               Array.from(selector.querySelectorAll('[role="option"]'))
                                   .findIndex((option) => option.ariaSelected === 'true')),
      focus: document.activeElement.id,
      stacked: getComputedStyle(document.getElementById('Form1')).display === 'grid',
    }));
    const upright = await state();
    assert.equal(upright.focus, 'Edit5');
    assert.ok(upright.stacked);
    await page.setViewportSize({width: 844, height: 390});
    assert.deepEqual(await state(), {...upright, stacked: false});
    await page.setViewportSize({width: 390, height: 844});
    assert.deepEqual(await state(), upright);
    await context.close();
  });
});

describe('wide window', () => {
  // Taken before the page had a touch layout, in the same steps. Where only
  // part of a page is repainted, Chromium may shade the edge of a rounded
  // corner one level apart from a whole paint: with partial repaints off,
  // every frame is shaded as a whole paint is.
  const reference = (name) => fs.readFileSync(path.join(__dirname, 'wide', `${name}.png`));
  let wholePainting;
  before(async () => {
    wholePainting = await launchBrowser(['--disable-partial-raster']);
  });
  after(() => wholePainting.close());
  const windowShot = (page) => page.locator('#Form1').screenshot();

  for (const [width, height] of [[1280, 800], [867, 700]]) {
    test(`at ${width} px it is pixel for pixel the window as it was`, async () => {
      const context = await wholePainting.newContext({viewport: {width, height}});
      const page = await openWindow(context, shared.server.url);
      await page.evaluate(() => document.fonts.ready);
      const shots = {start: await windowShot(page)};
      await page.focus('#Edit1');
      await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.insertText('4,7u');
      await page.focus('#Edit2');
      await page.keyboard.press('ControlOrMeta+A');
      await page.keyboard.insertText('2,2n');
      await page.click('#Button1');
      await page.click('#ComboBox2 .selector-arrow');
      shots.calculated = await windowShot(page);
      for (const [name, shot] of Object.entries(shots)) {
        if (shot.equals(reference(name))) continue;
        const kept = path.join(fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-wide-')), `${name}.png`);
        fs.writeFileSync(kept, shot);
        assert.fail(`the window ${name} at ${width} px differs from before (kept in ${kept})`);
      }
      // Around the window the page is the artwork's grey.
      const around = await page.evaluate(() => getComputedStyle(document.body).backgroundColor);
      assert.equal(around, 'rgb(239, 239, 239)');
      await context.close();
    });
  }
});
