// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded session of user steps through the page, with real keys and
// clicks where a user acts, once in the wide window and once tapped on a
// phone in the touch layout, and through the Qt window of the native build:
// the transcripts must be equal.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {
  description, serveSite, launchBrowser, openWindow, typeInto, closeBoxes, runTool,
} = require('./support');

const seed = process.env.TAVELIN_SESSION_SEED || '20261215';
const count = process.env.TAVELIN_SESSION_STEPS || '2000';
const tool = process.env.TAVELIN_WEB_SESSION;

const Kind = {TypeIntoField: 0, TypeIntoSelector: 1, PickEntry: 2, ClickCalc: 3, Tab: 4, Enter: 5};

function fromHex(hex) {
  if (hex === '-') return '';
  let text = '';
  for (let i = 0; i + 4 <= hex.length; i += 4)
    text += String.fromCharCode(parseInt(hex.slice(i, i + 4), 16));
  return text;
}

function toHex(text) {
  if (text === '') return '-';
  let hex = '';
  for (let i = 0; i < text.length; ++i) hex += text.charCodeAt(i).toString(16).padStart(4, '0');
  return hex;
}

// `press` clicks, or on a phone taps.
async function perform(page, step, press) {
  switch (step.kind) {
    case Kind.TypeIntoField:
    case Kind.TypeIntoSelector: await typeInto(page, step.control, step.text); break;
    case Kind.PickEntry:
      // The desktop sessions pick programmatically too, leaving the focus.
      await page.evaluate(({name, index}) => {
        document.getElementById(`${name}-${index}`).click();
      }, {name: step.control, index: step.index});
      break;
    case Kind.ClickCalc: await press(`#${step.control}`); break;
    case Kind.Tab: await page.keyboard.press('Tab'); break;
    case Kind.Enter: await page.keyboard.press('Enter'); break;
  }
}

// What the window shows after a step, in web_session's snapshot lines.
async function snapshot(page, recorded) {
  const boxes = await closeBoxes(page);
  const shown = await page.evaluate((names) => {
    const field = (name) => document.getElementById(name).classList.contains('selector')
        ? document.getElementById(`${name}-entry`) : document.getElementById(name);
    const texts = names.map((name) => [name, field(name).value]);
    const selected = names.filter((name) => document.getElementById(name).classList.contains(
                                      'selector'))
                         .map((name) => [name, Array.from(document.querySelectorAll(
                                               `#${name} [role="option"]`))
                                               .findIndex((o) => o.ariaSelected === 'true')]);
    const focus = document.activeElement.closest('[data-index]');
    return {texts, selected, focus: focus ? focus.id : '-'};
  }, recorded);
  const lines = shown.texts.map(([name, text]) => `text ${name} ${toHex(text)}`);
  for (const [name, index] of shown.selected) lines.push(`selected ${name} ${index}`);
  lines.push(`focus ${shown.focus}`);
  for (const box of boxes)
    lines.push(`box ${box.error ? 1 : 0} ${toHex(box.title)} ${toHex(box.text)}`);
  lines.push('end');
  return lines.join('\n') + '\n';
}

function readSteps() {
  return runTool(tool, ['steps', seed, count]).trim().split('\n').map((line) => {
    const [kind, control, index, text] = line.split(' ');
    return {kind: Number(kind), control, index: Number(index), text: fromHex(text)};
  });
}

// The Qt window's transcript of the session, made once.
let qtTranscript = null;
function qtLines(scratch) {
  if (qtTranscript === null) {
    const qt = path.join(scratch, 'qt.txt');
    // Named as the program, whose title the message boxes carry.
    const program = path.join(scratch, 'Tavelin');
    fs.copyFileSync(process.env.TAVELIN_QT_SESSION, program);
    fs.chmodSync(program, 0o755);
    execFileSync(program, [qt], {
      env: {...process.env, QT_QPA_PLATFORM: 'offscreen', TAVELIN_SESSION_SEED: seed,
            TAVELIN_SESSION_STEPS: count},
    });
    qtTranscript = fs.readFileSync(qt, 'utf8').split('\n');
  }
  return qtTranscript;
}

// The session through the page in a browser context with `options`.
async function replay(options, pressWith) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-session-'));
  // The fields and selectors, in the description's order.
  const recorded = description.controls.filter((c) => c.tabPosition >= 0 && c.kind !== 'Button')
                       .map((c) => c.name);
  const server = await serveSite();
  const browser = await launchBrowser();
  const context = await browser.newContext(options);
  const page = await openWindow(context, server.url);
  const press = (selector) => page[pressWith](selector);
  let snapshots = '';
  for (const step of readSteps()) {
    await perform(page, step, press);
    snapshots += await snapshot(page, recorded);
  }
  await browser.close();
  server.stop();

  const snapshotFile = path.join(scratch, 'snapshots.txt');
  const web = path.join(scratch, 'web.txt');
  fs.writeFileSync(snapshotFile, snapshots);
  runTool(tool, ['transcript', seed, count, snapshotFile, web]);
  const webLines = fs.readFileSync(web, 'utf8').split('\n');
  const qt = qtLines(scratch);
  const first = qt.findIndex((line, i) => line !== webLines[i]);
  if (first >= 0 || qt.length !== webLines.length) {
    const at = first >= 0 ? first : Math.min(qt.length, webLines.length);
    assert.fail(`the transcripts differ from line ${at + 1} (kept in ${scratch}):\n` +
                `Qt:  ${qt.slice(Math.max(0, at - 2), at + 3).join('\n     ')}\n` +
                `web: ${webLines.slice(Math.max(0, at - 2), at + 3).join('\n     ')}`);
  }
  fs.rmSync(scratch, {recursive: true, force: true});
}

test('one seeded session: the page\'s transcript is the Qt window\'s', {timeout: 900000},
     () => replay({viewport: {width: 1000, height: 700}}, 'click'));

test('the same session tapped on a phone, in the touch layout', {timeout: 900000},
     () => replay({viewport: {width: 390, height: 844}, deviceScaleFactor: 3, isMobile: true,
                   hasTouch: true},
                  'tap'));
