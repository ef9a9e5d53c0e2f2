// SPDX-License-Identifier: GPL-3.0-or-later
// The page in Debian's Chromium, driven with real keyboard and mouse input
// through the DevTools protocol: the checks of the desktop window tests,
// the page's place for every control, its boxes, selectors, tab order and
// what a screen reader is told.
'use strict';

const assert = require('node:assert/strict');
const {beforeEach, describe, test} = require('node:test');
const {
  description, controlNamed, shareSiteAndBrowser, openWindow, fieldSelector, typeInto,
  closeBoxes, value,
} = require('./support');

const shared = shareSiteAndBrowser();
let context, page;
beforeEach(async () => {
  if (context) await context.close();
  context = await shared.browser.newContext({viewport: {width: 1000, height: 700}});
  page = await openWindow(context, shared.server.url);
});

describe('the window', () => {
  test('every control lies at its place in the description', async () => {
    const boxes = await page.evaluate(() => {
      const origin = document.getElementById('Form1').getBoundingClientRect();
      return Array.from(document.querySelectorAll('#Form1 [data-index]'), (element) => {
        const box = element.getBoundingClientRect();
        return {name: element.id, rect: [box.left - origin.left, box.top - origin.top, box.width,
                                         box.height]};
      });
    });
    assert.equal(boxes.length, description.controls.length);
    for (const {name, rect} of boxes) {
      const expected = controlNamed(name).rect;
      for (let i = 0; i < 4; ++i)
        assert.ok(Math.abs(rect[i] - expected[i]) <= 1, `${name}: ${rect} != ${expected}`);
    }
    const size = await page.evaluate(() => {
      const box = document.getElementById('Form1').getBoundingClientRect();
      return [box.width, box.height];
    });
    assert.deepEqual(size, description.geometry.slice(2));
  });

  test('starts as the desktop window does', async () => {
    assert.equal(await page.title(), description.caption);
    for (const control of description.controls) {
      if (control.startText) assert.equal(await value(page, control.name), control.startText);
      if (control.kind === 'Selector')
        assert.equal(await value(page, control.name), control.entries[control.startIndex]);
    }
    const focus = await page.evaluate(() => {
      const field = document.activeElement;
      return [field.id, field.selectionStart, field.selectionEnd, field.value.length];
    });
    assert.deepEqual(focus, [description.startFocus, 0, focus[3], focus[3]]);
  });
});

describe('calculating', () => {
  const cases = [
    // name, [field, text, ...], button, result field, result
    ['resonance at start', [], 'Button1', 'Edit3', '87.243 MHz'],
    ['resonance 4,7u 2,2n', ['Edit1', '4,7u', 'Edit2', '2,2n'], 'Button1', 'Edit3', '1.565 MHz'],
    ['resonance 2n2 4,7p', ['Edit1', '2n2', 'Edit2', '4,7p'], 'Button1', 'Edit3', '1565.164 MHz'],
    ['resonance infinite L', ['Edit1', '1e6000'], 'Button1', 'Edit3', '0.000 MHz'],
    ['coil at start', [], 'Button2', 'Edit7', '0.208 uH'],
    ['coil 50m 100m 100', ['Edit4', '50m', 'Edit5', '100m', 'Edit6', '100'], 'Button2', 'Edit7',
     '250.000 uH'],
    ['coil negative length', ['Edit5', '-12m'], 'Button2', 'Edit7', '-0.208 uH'],
    ['coil infinite turns', ['Edit6', '1e6000'], 'Button2', 'Edit7', '+Inf uH'],
  ];
  for (const [name, fields, button, resultField, result] of cases) {
    test(name, async () => {
      for (let i = 0; i + 1 < fields.length; i += 2) await typeInto(page, fields[i], fields[i + 1]);
      await page.click(`#${button}`);
      assert.equal(await value(page, resultField), result);
      assert.deepEqual(await closeBoxes(page), []);
    });
  }

  test('raw results with the selector off', async () => {
    await typeInto(page, 'ComboBox1', '[OFF]');
    await page.click('#Button1');
    assert.equal(await value(page, 'Edit3'), '87242574.469437922100');
    await typeInto(page, 'ComboBox2', '[off]');
    await page.click('#Button2');
    assert.equal(await value(page, 'Edit7'), '0.000000208333');
  });

  test('Enter presses the focused button, and nothing in a field', async () => {
    await typeInto(page, 'Edit1', '4,7u');
    for (const key of ['Enter', 'Escape']) await page.keyboard.press(key);
    await typeInto(page, 'Edit2', '2,2n');
    await typeInto(page, 'ComboBox1', 'Mhz');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit3'), '87.243 MHz');
    await page.focus('#Button1');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit3'), '1.565 MHz');
  });
});

describe('message boxes', () => {
  test('rejected fields show their messages one after the other, then Error', async () => {
    await typeInto(page, 'Edit1', '');
    await typeInto(page, 'Edit2', '10 p');
    await page.click('#Button1');
    const boxes = await closeBoxes(page, 'Escape');
    assert.deepEqual(boxes.map((box) => [box.title, box.text, box.error, box.focus]), [
      ['Tavelin', 'Error, invalid input data [1] !', false, 'MessageBoxOk'],
      ['Tavelin', 'Error, invalid input data [3] !', false, 'MessageBoxOk'],
    ]);
    assert.equal(await value(page, 'Edit3'), 'Error');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'Button1');
  });

  test('characters outside Windows-1252 are rejected where they stand', async () => {
    await typeInto(page, 'Edit6', '5µ€\u{1F600}x');
    await page.click('#Button2');
    assert.deepEqual((await closeBoxes(page)).map((box) => box.text),
                     ['Error, invalid input data [2] !']);
    assert.equal(await value(page, 'Edit7'), 'Error');
  });

  test('a floating-point failure shows the error box and keeps the fields', async () => {
    await typeInto(page, 'Edit1', '-208n');
    await page.click('#Button1');
    const boxes = await closeBoxes(page);
    assert.deepEqual(boxes.map((box) => [box.title, box.text, box.error]),
                     [['Tavelin', 'Ungültige Gleitkommaoperation.', true]]);
    assert.equal(await value(page, 'Edit3'), '87.243 MHz');
    // The stored result is untouched and the next calculation starts clean.
    await typeInto(page, 'ComboBox1', '[OFF]');
    await page.keyboard.press('ArrowDown');
    assert.equal(await value(page, 'Edit3'), '0.087 GHz');
    await typeInto(page, 'Edit1', '208n');
    await page.click('#Button1');
    assert.equal(await value(page, 'Edit3'), '0.087 GHz');
    assert.deepEqual(await closeBoxes(page), []);
  });

  test('an overflow in the rescaling keeps the raw text', async () => {
    await typeInto(page, 'Edit6', '1e2466');
    await typeInto(page, 'Edit4', '1m');
    await typeInto(page, 'Edit5', '1m');
    await typeInto(page, 'ComboBox2', 'pH');
    await page.click('#Button2');
    assert.deepEqual((await closeBoxes(page)).map((box) => box.text), ['Gleitkommaüberlauf.']);
    assert.equal(await value(page, 'Edit7'), ' 1.0E+4923');
  });

  test('the box is a modal dialog named by its title', async () => {
    await typeInto(page, 'Edit1', '');
    await page.click('#Button1');
    const dialog = page.getByRole('alertdialog', {name: 'Tavelin'});
    assert.equal(await dialog.isVisible(), true);
    await page.click('#Button2', {timeout: 300}).then(() => assert.fail('the window took a click'),
                                                       () => {});
    await dialog.getByRole('button', {name: 'OK'}).click();
    assert.equal(await page.evaluate(() => document.getElementById('MessageBox').open), false);
  });
});

describe('selectors', () => {
  test('Up and Down pick the next unit and rescale without calculating', async () => {
    await page.focus('#ComboBox1-entry');
    const steps = [['ComboBox1', 'ArrowDown', 'Edit3', '87243.000 KHz'],
                   ['ComboBox1', 'ArrowDown', 'Edit3', '87243000.000 Hz'],
                   ['ComboBox1', 'ArrowDown', 'Edit3', '87243000.000 Hz'],  // the last entry
                   ['ComboBox2', 'ArrowUp', 'Edit7', '208.333 nH'],
                   ['ComboBox2', 'ArrowUp', 'Edit7', '208333.000 pH'],
                   ['ComboBox2', 'ArrowUp', 'Edit7', '208333.000 pH']];  // [OFF] leaves it alone
    for (const [selector, key, field, expected] of steps) {
      await page.focus(`#${selector}-entry`);
      await page.keyboard.press(key);
      assert.equal(await value(page, field), expected, `${selector} ${key}`);
    }
    assert.equal(await value(page, 'ComboBox2'), '[OFF]');
  });

  test('the list opens with the mouse and with Alt+Down, as a listbox', async () => {
    const entry = page.locator('#ComboBox2-entry');
    await page.click('#ComboBox2 .selector-arrow');
    assert.equal(await entry.getAttribute('aria-expanded'), 'true');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'ComboBox2-entry');
    const list = page.getByRole('listbox', {name: controlNamed('ComboBox2').accessibleName});
    assert.deepEqual(await list.getByRole('option').allTextContents(),
                     controlNamed('ComboBox2').entries);
    await list.getByRole('option', {name: 'nH', exact: true}).click();
    assert.equal(await entry.getAttribute('aria-expanded'), 'false');
    assert.equal(await value(page, 'ComboBox2'), 'nH');
    assert.equal(await value(page, 'Edit7'), '208.333 nH');

    await page.keyboard.press('Alt+ArrowDown');
    assert.equal(await entry.getAttribute('aria-expanded'), 'true');
    assert.equal(await entry.getAttribute('aria-activedescendant'), 'ComboBox2-2');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    assert.equal(await value(page, 'Edit7'), '0.208 uH');
    await page.keyboard.press('Alt+ArrowDown');
    await page.keyboard.press('Escape');
    assert.equal(await entry.getAttribute('aria-expanded'), 'false');
    assert.equal(await value(page, 'ComboBox2'), 'uH');
  });

  test('typing selects the matching entry and keeps the text as typed', async () => {
    await page.focus('#ComboBox1-entry');
    await page.keyboard.press('ControlOrMeta+A');
    await page.keyboard.type('ghz');
    assert.equal(await value(page, 'ComboBox1'), 'ghz');
    assert.equal(await page.getAttribute('#ComboBox1-1', 'aria-selected'), 'true');
    assert.equal(await value(page, 'Edit3'), '0.087 GHz');
    await page.keyboard.type('x');  // "ghzx" matches nothing: the result stays
    assert.equal(await value(page, 'ComboBox1'), 'ghzx');
    assert.equal(await page.locator('#ComboBox1 [aria-selected="true"]').count(), 0);
    assert.equal(await value(page, 'Edit3'), '0.087 GHz');
    await page.click('#Button1');
    assert.equal(await value(page, 'Edit3'), '87242574.469437922100');
  });
});

describe('focus', () => {
  test('Tab goes round in the description\'s order, selecting whole texts', async () => {
    const order = description.controls.filter((c) => c.tabPosition >= 0)
                      .sort((a, b) => a.tabPosition - b.tabPosition)
                      .map((c) => c.name);
    const expected = [...order.slice(1), order[0]];
    for (const name of expected) {
      await page.keyboard.press('Tab');
      const focus = await page.evaluate(() => {
        const element = document.activeElement;
        return {
          control: element.closest('[data-index]').id,
          whole: element.tagName !== 'INPUT' ||
                     (element.selectionStart === 0 && element.selectionEnd === element.value.length),
        };
      });
      assert.deepEqual(focus, {control: name, whole: true});
    }
    await page.keyboard.press('Shift+Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), order[order.length - 1]);
  });

  test('a click into a field does not select its text', async () => {
    await page.click('#Edit5', {position: {x: 5, y: 13}});
    const selection = await page.evaluate(
        () => [document.activeElement.id, document.activeElement.selectionStart,
               document.activeElement.selectionEnd]);
    assert.equal(selection[0], 'Edit5');
    assert.equal(selection[1], selection[2]);
  });
});

describe('screen readers', () => {
  test('every control has the description\'s name and description', async () => {
    const cdp = await context.newCDPSession(page);
    const {nodes} = await cdp.send('Accessibility.getFullAXTree');
    const read = (node) => ({
      name: node.name ? node.name.value : '',
      description: node.description ? node.description.value : '',
      role: node.role.value,
    });
    const byDomId = new Map();
    for (const node of nodes) {
      if (node.backendDOMNodeId === undefined) continue;
      byDomId.set(node.backendDOMNodeId, read(node));
    }
    for (const control of description.controls.filter((c) => c.accessibleName)) {
      const {node} = await cdp.send('DOM.describeNode', {
        objectId: (await cdp.send('Runtime.evaluate', {
                    expression: `document.querySelector('${fieldSelector(control.name)}')`,
                  })).result.objectId,
      });
      const seen = byDomId.get(node.backendNodeId);
      assert.ok(seen, control.name);
      assert.equal(seen.name, control.announcedName, control.name);
      assert.equal(seen.description, control.accessibleDescription, control.name);
    }
  });
});
