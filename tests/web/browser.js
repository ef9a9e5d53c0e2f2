// SPDX-License-Identifier: GPL-3.0-or-later
// The site served by the project's own server, and Debian's Chromium as
// the browser tests and the web benchmark launch it.
'use strict';

const {spawn} = require('node:child_process');
const path = require('node:path');
const {chromium} = require('playwright-core');

const root = path.resolve(__dirname, '../..');

// Starts the server of the site in `folder` on a free port; resolves to
// {url, stop}.
function serveSite(folder) {
  return new Promise((resolve, reject) => {
    const server = spawn('/usr/bin/python3', [path.join(root, 'scripts/serve_site.py'), folder, '0'],
                         {stdio: ['ignore', 'pipe', 'inherit']});
    server.on('error', reject);
    server.stdout.setEncoding('utf8');
    server.stdout.once('data', (line) => {
      const url = line.match(/http:\/\/[^ ]+/)[0];
      resolve({url: url, stop: () => server.kill()});
    });
  });
}

const launchOptions = {
  executablePath: '/usr/bin/chromium',
  args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
         '--disable-component-update', '--disable-sync'],
};

// `args`: further switches, such as --disable-partial-raster, with which a
// repaint of part of the page shades it exactly as a whole paint does.
function launchBrowser(args = []) {
  return chromium.launch({...launchOptions, args: [...launchOptions.args, ...args]});
}

// A browser with a profile of its own in `folder`, as a user's is (an
// in-memory context counts as incognito).
function launchProfile(folder) {
  return chromium.launchPersistentContext(folder, launchOptions);
}

module.exports = {root, serveSite, launchBrowser, launchProfile};
