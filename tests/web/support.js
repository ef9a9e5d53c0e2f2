// SPDX-License-Identifier: GPL-3.0-or-later
// What the browser tests share: the site served by the project's own
// server, Debian's Chromium driven through the DevTools protocol, the
// window's description, and helpers that act as a user does.
'use strict';

const {execFileSync} = require('node:child_process');
const {after, before} = require('node:test');
const browser = require('./browser');

const {root, launchBrowser, launchProfile} = browser;
const site = process.env.TAVELIN_SITE;
const node = [process.execPath, '--no-experimental-fetch'];

// A tool of the web tree, compiled to WebAssembly, run under Node.js.
function runTool(tool, args) {
  return execFileSync(node[0], [...node.slice(1), tool, ...args], {encoding: 'utf8',
                                                                    maxBuffer: 1 << 26});
}

const description = JSON.parse(runTool(process.env.TAVELIN_DESCRIBE_WINDOW, []));
const controlNamed = (name) => description.controls.find((c) => c.name === name);

function serveSite(folder = site) {
  return browser.serveSite(folder);
}

// The site served and Chromium started before a test file's tests, both
// ended after them: `shared.server` and `shared.browser`.
function shareSiteAndBrowser() {
  const shared = {};
  before(async () => {
    shared.server = await serveSite();
    shared.browser = await launchBrowser();
  });
  after(async () => {
    await shared.browser.close();
    shared.server.stop();
  });
  return shared;
}

// A page on the site with the module loaded and the start focus set.
async function openWindow(context, url) {
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => document.activeElement && document.activeElement.id === 'Edit1');
  await page.waitForSelector('#Form1:not([aria-busy])', {state: 'attached'});
  return page;
}

// The element that takes a control's text and focus.
function fieldSelector(name) {
  return controlNamed(name).kind === 'Selector' ? `#${name}-entry` : `#${name}`;
}

// Replaces a field's text as a user does: focus, select all, delete, then
// the new text arrives at once, as an input method commits it.
async function typeInto(page, name, text) {
  await page.focus(fieldSelector(name));
  await page.keyboard.press('ControlOrMeta+A');
  await page.keyboard.press('Delete');
  if (text !== '') await page.keyboard.insertText(text);
}

// Reads and closes the message boxes one after the other, with `key`.
async function closeBoxes(page, key = 'Enter') {
  const boxes = [];
  while (await page.evaluate(() => document.getElementById('MessageBox').open)) {
    boxes.push(await page.evaluate(() => ({
      title: document.getElementById('MessageBoxTitle').textContent,
      text: document.getElementById('MessageBoxText').textContent,
      error: !document.getElementById('MessageBoxIcon').hidden,
      focus: document.activeElement.id,
    })));
    await page.keyboard.press(key);
  }
  return boxes;
}

function value(page, name) {
  return page.inputValue(fieldSelector(name));
}

module.exports = {
  root, site, description, controlNamed, serveSite, launchBrowser, launchProfile,
  shareSiteAndBrowser, openWindow,
  fieldSelector,
  typeInto, closeBoxes, value, runTool,
};
