// SPDX-License-Identifier: GPL-3.0-or-later
// The seeded Entwurf session through the page in Debian's Chromium, with
// real clicks, typing and keys, and through the Qt window of the native
// build: the transcripts must be equal.
'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const {test} = require('node:test');
const {serveSite, launchBrowser, runTool} = require('./support');

// The Qt window's transcript, and the steps it took.
function runQt(scratch) {
  const transcript = path.join(scratch, 'qt.txt'), steps = path.join(scratch, 'steps.txt');
  execFileSync(process.env.TAVELIN_QT_ENTWURF_SESSION, [transcript, steps],
               {env: {...process.env, QT_QPA_PLATFORM: 'offscreen'}});
  return {
    transcript: fs.readFileSync(transcript, 'utf8'),
    steps: fs.readFileSync(steps, 'utf8').trim().split('\n').map((line) => {
      const [kind, control, index, text] = line.split('\t');
      return {kind, control, index: Number(index), text};
    }),
  };
}

async function perform(page, step) {
  const selector = `#${step.control}`;
  switch (step.kind) {
    case 'choose': await page.click(selector); break;
    case 'type': await page.fill(selector, step.text); break;
    case 'pick': await page.selectOption(selector, {index: step.index}); break;
    case 'cursor':
      if (await page.isVisible('#chart-drawing')) {
        await page.focus('#chart-drawing');
        await page.keyboard.press(step.text);
      }
      break;
  }
}

// Every element of the form and the result with an id, as the page shows
// it: shown where neither it nor what holds it is hidden.
function reads(page) {
  return page.evaluate(() => {
    const encoded = (text) => '=' + encodeURIComponent(text);
    let lines = '';
    for (const element of document.querySelectorAll('#entwurf [id]')) {
      const shown = element.closest('[hidden]') === null ? 1 : 0;
      const checked = element.checked ? 1 : 0;
      const selected = element instanceof HTMLSelectElement ? element.selectedIndex : -1;
      const text = element instanceof HTMLInputElement ? element.value : element.textContent;
      lines += `element ${element.id} ${shown} ${checked} ${selected} ${encoded(text)}\n`;
      if (element instanceof HTMLTableElement)
        for (const row of element.tBodies[0].rows)
          lines += `row ${element.id} ` +
                   Array.from(row.cells, (cell) => encoded(cell.textContent)).join(' ') + '\n';
    }
    return lines + 'end\n';
  });
}

test('one seeded Entwurf session: the page\'s transcript is the Qt window\'s', {timeout: 900000},
     async () => {
       const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'tavelin-entwurf-session-'));
       const qt = runQt(scratch);
       const server = await serveSite();
       const browser = await launchBrowser();
       const page = await (await browser.newContext({viewport: {width: 1000, height: 800}})).newPage();
       await page.goto(server.url + 'entwurf.html');
       await page.waitForSelector('#entwurf:not([aria-busy])', {state: 'attached'});
       let lines = '';
       for (const step of qt.steps) {
         await perform(page, step);
         lines += await reads(page);
       }
       await browser.close();
       server.stop();
       const readsFile = path.join(scratch, 'reads.txt'), web = path.join(scratch, 'web.txt');
       fs.writeFileSync(readsFile, lines);
       runTool(process.env.TAVELIN_WEB_ENTWURF_SESSION, [readsFile, web]);
       const qtLines = qt.transcript.split('\n'), webLines = fs.readFileSync(web, 'utf8').split('\n');
       const first = qtLines.findIndex((line, i) => line !== webLines[i]);
       if (first >= 0 || qtLines.length !== webLines.length) {
         const at = first >= 0 ? first : Math.min(qtLines.length, webLines.length);
         assert.fail(`the transcripts differ from line ${at + 1} (kept in ${scratch}):\n` +
                     `Qt:  ${qtLines.slice(Math.max(0, at - 3), at + 3).join('\n     ')}\n` +
                     `web: ${webLines.slice(Math.max(0, at - 3), at + 3).join('\n     ')}`);
       }
       fs.rmSync(scratch, {recursive: true, force: true});
     });
