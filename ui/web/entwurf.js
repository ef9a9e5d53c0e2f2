// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page's glue: it forwards each event of the form's elements,
// by the element's id, to the WebAssembly module, where the Entwurf
// presenter decides everything, and applies the operations the module
// answers (texts, what is shown, the chart's shapes). Besides it only
// strokes the chart's shapes, keeps the address, copies and downloads.
'use strict';

(function () {
  const form = document.getElementById('design');
  const main = document.getElementById('entwurf');
  const status = document.getElementById('status');
  let module = null;

  // A function of the module over texts (passed as UTF-8) and numbers; its
  // answer as text.
  function call(name, ...args) {
    const pointers = [];
    try {
      const values = args.map((arg) => {
        if (typeof arg !== 'string') return arg;
        const size = module.lengthBytesUTF8(arg) + 1;
        const pointer = module._malloc(size);
        pointers.push(pointer);
        module.stringToUTF8(arg, pointer, size);
        return pointer;
      });
      return module.UTF8ToString(module[name](...values));
    } finally {
      for (const pointer of pointers) module._free(pointer);
    }
  }

  // Sends an element's event; whether the module took a key as its own.
  function send(id, value = '') {
    if (module === null) return false;
    return apply(JSON.parse(call('_tavelin_entwurf_event', id, String(value))));
  }

  // ---- The operations. Each changes the page only where it differs: a
  // change costs the browser a new layout, and most keystrokes leave most
  // texts as they are.

  const byId = (id) => document.getElementById(id);
  const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
  const markupShown = new WeakMap();
  function setMarkup(element, markup) {
    if (markupShown.get(element) === markup) return;
    element.innerHTML = markup;
    markupShown.set(element, markup);
  }
  function setAttribute(element, name, value) {
    if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
  }

  function setText(element, text) {
    if (element instanceof HTMLInputElement) {
      if (element.value !== text) element.value = text;
    } else if (element.textContent !== text) {
      element.textContent = text;
    }
  }

  function setEntries(select, entries, selected) {
    const markup = entries.map((entry) => `<option>${escaped(entry)}</option>`).join('');
    setMarkup(select, markup);
    if (select.selectedIndex !== selected) select.selectedIndex = selected;
  }

  // A table's head and rows; where the rows have heads, each row's first
  // text heads it. Each cell names its column for the narrow layout, where
  // rows stand as blocks.
  function setTable(table, columns, rows, rowHeads) {
    const head = (rowHeads ? '<td></td>' : '') +
                 columns.map((column) => `<th scope="col">${escaped(column)}</th>`).join('');
    const body = rows.map((row) => '<tr>' + row.map((text, i) => {
      if (rowHeads && i === 0) return `<th scope="row">${escaped(text)}</th>`;
      const column = columns[rowHeads ? i - 1 : i];
      return `<td data-label="${escaped(column)}">${escaped(text)}</td>`;
    }).join('') + '</tr>').join('');
    setMarkup(table.tHead, columns.length ? `<tr>${head}</tr>` : '');
    setMarkup(table.tBodies[0], body);
  }

  // The elements in the given order, just before `before`, moved only where
  // they stand otherwise.
  function order(ids, before) {
    const elements = ids.map(byId);
    const anchor = byId(before);
    const now = [];
    for (let element = anchor.previousElementSibling; now.length < elements.length && element;
         element = element.previousElementSibling)
      if (!element.hidden) now.unshift(element);
    if (elements.some((element, i) => now[i] !== element))
      for (const element of elements) anchor.parentNode.insertBefore(element, anchor);
  }

  let linkShown = '';
  function apply(ops) {
    let handled = false;
    for (const [op, ...args] of ops) {
      const element = typeof args[0] === 'string' ? byId(args[0]) : null;
      switch (op) {
        case 'text': if (element) setText(element, args[1]); break;
        case 'shown': if (element && element.hidden === args[1]) element.hidden = !args[1]; break;
        case 'checked': if (element) element.checked = args[1]; break;
        case 'enabled': if (element) element.disabled = !args[1]; break;
        case 'invalid': if (element) setAttribute(element, 'aria-invalid', args[1]); break;
        case 'entries': if (element) setEntries(element, args[1], args[2]); break;
        case 'table': if (element) setTable(element, args[1], args[2], args[3]); break;
        case 'items':
          if (element) setMarkup(element, args[1].map((item) => `<li>${escaped(item)}</li>`).join(''));
          break;
        case 'order': order(args[0], args[1]); break;
        case 'chart': drawChart(args[0], args[1]); break;
        case 'cursor': showLayer(cursorLayer, args[0]); break;
        case 'handled': handled = true; break;
        case 'link': linkShown = args[0]; keepLink(args[0]); break;
      }
    }
    return handled;
  }

  // ---- The chart: the module's shapes stroked as SVG, a group for each
  // role, which the style sheet colours. The pointer, a finger and the
  // arrow keys move the cursor.

  const drawing = byId('chart-drawing');
  const shapesLayer = byId('chart-shapes'), cursorLayer = byId('chart-cursor-shapes');
  const SvgSpace = 'http://www.w3.org/2000/svg';
  let chart = null;

  // Markup of an SVG element; the texts are the module's, escaped all the same.
  function svg(tag, attributes, text) {
    const list = Object.entries(attributes).map(([name, value]) => ` ${name}="${escaped(value)}"`);
    return `<${tag}${list.join('')}>${text === undefined ? '' : escaped(text)}</${tag}>`;
  }

  // The shapes' markup by role, in the order the roles come: the lines and
  // circles of a role one path, its texts each a text element.
  function roleMarkup(shapes) {
    const paths = new Map(), texts = new Map();
    for (const [kind, role, at, ...rest] of shapes) {
      if (!paths.has(role)) {
        paths.set(role, '');
        texts.set(role, '');
      }
      if (kind === 'line') {
        paths.set(role, paths.get(role) + 'M' + at.map(([x, y]) => `${x},${y}`).join('L'));
      } else if (kind === 'circle') {
        const [x, y] = at, r = rest[0];
        paths.set(role, paths.get(role) + `M${x - r},${y}a${r},${r} 0 1,0 ${2 * r},0a${r},${r} 0 1,0 ${-2 * r},0`);
      } else {
        const [anchor, text] = rest;
        texts.set(role, texts.get(role) + svg('text', {x: at[0], y: at[1], 'text-anchor': anchor}, text));
      }
    }
    return Array.from(paths, ([role, d]) => [role, (d ? svg('path', {d}) : '') + texts.get(role)]);
  }

  // A layer's groups, rewritten only where their markup changed: typing the
  // target moves only the solution, and the curves stay drawn.
  function showLayer(layer, shapes) {
    const groups = roleMarkup(shapes);
    const roles = groups.map(([role]) => role).join(' ');
    if (layer.getAttribute('data-roles') !== roles) {
      layer.replaceChildren(...groups.map(([role]) => {
        const group = document.createElementNS(SvgSpace, 'g');
        group.setAttribute('class', role);
        return group;
      }));
      layer.setAttribute('data-roles', roles);
    }
    groups.forEach(([, markup], i) => setMarkup(layer.children[i], markup));
  }

  function drawChart(drawn, cursorShapes) {
    chart = drawn;
    if (chart === null) return;
    setAttribute(drawing, 'viewBox', `0 0 ${chart.width} ${chart.height}`);
    setAttribute(drawing, 'width', chart.width);
    setAttribute(drawing, 'height', chart.height);
    showLayer(shapesLayer, chart.shapes);
    showLayer(cursorLayer, cursorShapes);
  }

  function pointAt(event) {
    if (chart === null) return;
    const box = drawing.getBoundingClientRect();
    send('chart-pointer', Math.round((event.clientX - box.left) * chart.width / box.width));
  }
  drawing.addEventListener('pointermove', pointAt);
  drawing.addEventListener('pointerdown', pointAt);
  drawing.addEventListener('keydown', (event) => {
    if (send('chart-key', event.key)) event.preventDefault();
  });

  // The result area's width, kept by an observer: reading it on every
  // keystroke would lay the page out once more.
  const result = byId('result');
  new ResizeObserver((entries) => send('chart-room', Math.floor(entries[0].contentRect.width)))
      .observe(result);

  // ---- The address follows the form, without a history entry, at most
  // every fifth of a second while one types: the browser's history is slow.

  let linkKept = location.search.slice(1), linkWaiting = null;
  function keepLink(link) {
    if (link === linkKept && linkWaiting === null) return;
    const wasWaiting = linkWaiting !== null;
    linkWaiting = link;
    if (wasWaiting) return;
    history.replaceState(null, '', '?' + link);
    linkKept = link;
    setTimeout(() => {
      const latest = linkWaiting;
      linkWaiting = null;
      if (latest !== linkKept) keepLink(latest);
    }, 200);
  }

  // ---- The form's events, by the element's id.

  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', (event) => {
    if (event.target instanceof HTMLInputElement && event.target.type === 'text')
      send(event.target.id, event.target.value);
  });
  form.addEventListener('change', (event) => {
    const target = event.target;
    if (target instanceof HTMLSelectElement) send(target.id, target.selectedIndex);
    else if (target.type === 'radio' && target.checked) send(target.id);
  });
  for (const id of ['sweep-previous', 'sweep-next'])
    byId(id).addEventListener('click', () => send(id));

  // A key of the row types its text into the text field that last had the
  // focus, and leaves the focus there.
  let lastField = null;
  form.addEventListener('focusin', (event) => {
    if (event.target.matches('input[type="text"]')) lastField = event.target;
  });
  for (const key of form.querySelectorAll('[data-prefix]')) {
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => {
      if (lastField === null || lastField.offsetParent === null) return;
      lastField.focus();
      lastField.setRangeText(key.dataset.prefix, lastField.selectionStart, lastField.selectionEnd, 'end');
      lastField.dispatchEvent(new Event('input', {bubbles: true}));
    });
  }

  // After a turn of the phone the field being typed in stays in sight.
  window.addEventListener('resize', () => {
    const field = document.activeElement;
    if (field instanceof HTMLInputElement && form.contains(field))
      requestAnimationFrame(() => field.scrollIntoView({block: 'nearest'}));
  });

  // ---- Copying and the design's csv, as tavelin-calc --format=csv writes
  // it, byte for byte.

  async function copy(text, button) {
    try {
      await navigator.clipboard.writeText(text);
      button.dataset.copied = 'true';
      setTimeout(() => delete button.dataset.copied, 1500);
    } catch (failure) {
      status.textContent = 'Kopieren nicht m\u00f6glich: ' + failure.message;
    }
  }
  for (const button of document.querySelectorAll('[data-copy]'))
    button.addEventListener('click', () => copy(byId(button.dataset.copy).textContent, button));
  const copyLink = byId('copy-link');
  copyLink.addEventListener('click', () => copy(location.href, copyLink));

  byId('save-csv').addEventListener('click', () => {
    const address = URL.createObjectURL(new Blob([call('_tavelin_entwurf_csv')], {type: 'text/csv'}));
    const download = document.createElement('a');
    download.href = address;
    download.download = `tavelin-${new URLSearchParams(linkShown).get('q')}.csv`;
    download.click();
    setTimeout(() => URL.revokeObjectURL(address), 0);
  });

  // The result area's width inside its padding, as the observer measures it.
  function roomOfResult() {
    const style = getComputedStyle(result);
    return Math.floor(result.clientWidth - parseFloat(style.paddingLeft) -
                      parseFloat(style.paddingRight));
  }

  createTavelin({page: {}}).then((loaded) => {
    module = loaded;
    apply(JSON.parse(call('_tavelin_entwurf_open', location.search.slice(1), roomOfResult())));
    main.removeAttribute('aria-busy');
    performance.mark('tavelin-ready');
  }, (failure) => {
    status.textContent = 'Das Modul l\u00e4dt nicht: ' + String(failure && failure.message || failure);
  });
  window.addEventListener('load', () => {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  });
})();
