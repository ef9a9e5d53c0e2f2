// SPDX-License-Identifier: GPL-3.0-or-later
// The Entwurf page's glue: the form's state goes to the WebAssembly module
// as a link's query, and what the module answers is shown, on every input.
// The module decides every text; this script only places them.
'use strict';

(function () {
  const form = document.getElementById('design');
  const main = document.getElementById('entwurf');
  const status = document.getElementById('status');
  const values = document.getElementById('values');
  const neighbours = document.getElementById('neighbours');
  const reportList = document.getElementById('reports');
  const notes = document.getElementById('notes');
  const unitSelect = document.getElementById('unit');
  const knownFields = Array.from(form.querySelectorAll('.known'));
  let module = null;
  let notesOfLink = [];  // what the opened link held that the form cannot

  const chosenQuestion = () => form.querySelector('input[name="q"]:checked');
  const chosenModel = () => form.querySelector('input[name="model"]:checked').value;
  const chosenMounting = () => form.querySelector('input[name="mount"]:checked').value;
  // Under Rosa's model the coil's questions take the wire too.
  const knownsOf = (question) =>
    (question.dataset.model === 'yes' && chosenModel() === 'rosa'
      ? question.dataset.knownsRosa : question.dataset.knowns).split(' ');

  // Changes the page only where it differs: each change costs the browser
  // a new layout, and most keystrokes leave most texts as they are.
  function setText(element, text) {
    if (element.textContent !== text) element.textContent = text;
  }
  function setAttributes(element, attributes) {
    for (const [name, value] of Object.entries(attributes))
      if (element.getAttribute(name) !== String(value)) element.setAttribute(name, value);
  }
  const escaped = (text) => String(text).replace(/[&<>"]/g, (c) => `&#${c.charCodeAt(0)};`);
  const markupShown = new WeakMap();
  function setMarkup(element, markup) {
    if (markupShown.get(element) === markup) return;
    element.innerHTML = markup;
    markupShown.set(element, markup);
  }

  // The form's state as a link's query, in the order the module writes it.
  function query() {
    const question = chosenQuestion();
    const parameters = new URLSearchParams({q: question.value});
    for (const name of knownsOf(question)) {
      const text = document.getElementById('known-' + name).value;
      if (text !== '') parameters.append(name, text);
    }
    if (question.dataset.model === 'yes') parameters.append('model', chosenModel());
    if (question.dataset.mount === 'yes') parameters.append('mount', chosenMounting());
    if (form.series.value !== '' && question.dataset.series === 'yes')
      parameters.append('series', form.series.value);
    if (unitSelect.value !== '') parameters.append('unit', unitSelect.value);
    return parameters.toString();
  }

  function design(text) {
    const size = module.lengthBytesUTF8(text) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(text, pointer, size);
      return JSON.parse(module.UTF8ToString(module._tavelin_design(pointer)));
    } finally {
      module._free(pointer);
    }
  }

  // Shows the fields, model and units of the question chosen.
  function showQuestion() {
    const question = chosenQuestion();
    const knowns = knownsOf(question);
    for (const field of knownFields) {
      const order = knowns.indexOf(field.dataset.known);
      field.hidden = order < 0;
      field.style.order = String(order);
    }
    document.getElementById('model').hidden = question.dataset.model !== 'yes';
    document.getElementById('mount').hidden = question.dataset.mount !== 'yes';
    form.series.closest('.option').hidden = question.dataset.series !== 'yes';
    const kept = unitSelect.value;
    const units = document.getElementById('units-' + question.dataset.unknown);
    unitSelect.replaceChildren(units.content.cloneNode(true));
    unitSelect.value = Array.from(unitSelect.options).some((o) => o.value === kept) ? kept : '';
    unitSelect.closest('.option').hidden = unitSelect.options.length <= 1;  // Q has no unit
    for (const row of values.querySelectorAll('.tank')) row.hidden = question.dataset.tank !== 'yes';
  }

  function fillRow(row, side) {
    const cells = row.querySelectorAll('td');
    const texts = side ? [side.text, side.gives, side.deviation, side.verdict] : ['keiner', '', '', ''];
    texts.forEach((text, i) => setText(cells[i], text));
  }

  function show(result) {
    for (const field of knownFields) {
      const name = field.dataset.known;
      const message = result.rejected[name] || '';
      setText(document.getElementById('rejection-' + name), message);
      setAttributes(document.getElementById('known-' + name), {'aria-invalid': Boolean(message)});
    }
    const captionOf = (name) =>
      document.querySelector(`label[for="known-${name}"]`).textContent;
    let said = '';
    if (result.missing.length > 0)
      said = 'Es fehlt: ' + result.missing.map(captionOf).join(', ') + '.';
    else if (Object.keys(result.rejected).length > 0)
      said = Object.entries(result.rejected)
        .map(([name, message]) => captionOf(name) + ': ' + message).join(' ');
    else if (!result.solved)
      said = result.failure;
    setText(status, said);
    values.hidden = !result.solved;
    for (const id of ['rescaled', 'raw', 'lossless', 'impedance', 'reactance'])
      setText(document.getElementById(id), result.solved ? result[id] : '');
    const reports = result.solved ? result.reports : [];
    reportList.hidden = reports.length === 0;
    setMarkup(reportList, reports.map((report) =>
      `<dt>${escaped(report.caption)}</dt><dd><output>${escaped(report.text)}</output></dd>`).join(''));
    neighbours.hidden = !(result.solved && result.series);
    if (!neighbours.hidden) {
      fillRow(document.getElementById('below'), result.below);
      fillRow(document.getElementById('above'), result.above);
    }
    setMarkup(notes, notesOfLink.concat(result.notes).map((note) => `<li>${escaped(note)}</li>`).join(''));
  }

  // ---- Sweeps: the design's rows from the module, shown a page of rows at
  // a time, and downloaded as tavelin-calc's csv.

  const sweep = document.getElementById('sweep');
  const RowsPerPage = 100;
  let sweepRows = [], sweepPage = 0, sweepLink = '';

  // The module's text for a link's query, by one of its functions.
  function ask(name, link) {
    const size = module.lengthBytesUTF8(link) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(link, pointer, size);
      return module.UTF8ToString(module[name](pointer));
    } finally {
      module._free(pointer);
    }
  }

  function cells(tag, texts) {
    const row = document.createElement('tr');
    for (const text of texts) {
      const cell = document.createElement(tag);
      if (tag === 'th') cell.scope = 'col';
      cell.textContent = text;
      row.append(cell);
    }
    return row;
  }

  function showSweepPage() {
    const pages = Math.max(1, Math.ceil(sweepRows.length / RowsPerPage));
    sweepPage = Math.min(Math.max(sweepPage, 0), pages - 1);
    const first = sweepPage * RowsPerPage;
    const shown = sweepRows.slice(first, first + RowsPerPage);
    document.querySelector('#sweep-table tbody').replaceChildren(...shown.map((r) => cells('td', r)));
    document.getElementById('sweep-page').textContent =
      `Zeilen ${sweepRows.length ? first + 1 : 0} bis ${first + shown.length} von ${sweepRows.length}`;
    document.getElementById('sweep-previous').disabled = sweepPage === 0;
    document.getElementById('sweep-next').disabled = sweepPage === pages - 1;
  }

  function showSweep(link) {
    if (link !== sweepLink) {
      sweepLink = link;
      const table = JSON.parse(ask('_tavelin_sweep', link));
      document.querySelector('#sweep-table thead').replaceChildren(
        ...(table.columns.length ? [cells('th', table.columns)] : []));
      sweepRows = table.rows;
      sweepPage = 0;
      // Knowns that cannot be taken say why; failed rows say it in their
      // error column.
      sweep.dataset.usage = table.problem;
    }
    sweep.hidden = false;
    if (sweep.dataset.usage && status.textContent !== sweep.dataset.usage)
      status.textContent = sweep.dataset.usage;
    showSweepPage();
  }

  document.getElementById('sweep-previous').addEventListener('click', () => {
    --sweepPage;
    showSweepPage();
  });
  document.getElementById('sweep-next').addEventListener('click', () => {
    ++sweepPage;
    showSweepPage();
  });
  // The design's rows as tavelin-calc --format=csv writes them, byte for byte.
  const downloadCsv = document.getElementById('download-csv');
  let linkShown = '';
  downloadCsv.addEventListener('click', () => {
    const rows = ask('_tavelin_csv', linkShown);
    const address = URL.createObjectURL(new Blob([rows], {type: 'text/csv'}));
    const download = document.createElement('a');
    download.href = address;
    download.download = `tavelin-${new URLSearchParams(location.search).get('q') || 'entwurf'}.csv`;
    download.click();
    setTimeout(() => URL.revokeObjectURL(address), 0);
  });

  // ---- The chart: geometry from the module, drawn as SVG, with a cursor
  // that the pointer, a finger and the arrow keys move.

  const chartFigure = document.getElementById('chart');
  const drawing = document.getElementById('chart-drawing');
  const cursorText = document.getElementById('chart-cursor');
  const SvgSpace = 'http://www.w3.org/2000/svg';
  let chart = null, cursorPoints = [], cursorIndex = -1;

  function chartOf(link, width, height) {
    const size = module.lengthBytesUTF8(link) + 1;
    const pointer = module._malloc(size);
    try {
      module.stringToUTF8(link, pointer, size);
      return JSON.parse(module.UTF8ToString(module._tavelin_chart(pointer, width, height)));
    } finally {
      module._free(pointer);
    }
  }

  // Markup of an SVG element; the texts are the module's, escaped all the same.
  function svg(tag, attributes, text) {
    const list = Object.entries(attributes).map(([name, value]) => ` ${name}="${escaped(value)}"`);
    return `<${tag}${list.join('')}>${text === undefined ? '' : escaped(text)}</${tag}>`;
  }

  const nameOf = (axis) => axis.name.split(' / ')[0];

  // The result area's width, kept by an observer: reading it while drawing
  // would lay the page out once more on every keystroke.
  let room = 0;
  new ResizeObserver((entries) => {
    const width = Math.floor(entries[0].contentRect.width);
    if (width === room) return;
    room = width;
    update();
  }).observe(document.getElementById('result'));

  function drawChart(link) {
    const width = Math.max(260, Math.min(room - 2, 720));
    const height = Math.max(220, Math.min(Math.round(width * 0.62), 440));
    chart = chartOf(link, width, height);
    chartFigure.hidden = chart === null;
    if (chart === null) return;
    const [left, top, right, bottom] = chart.plot;
    // The grid and the standard points are one path each: every element
    // drawn costs the browser a layout on each keystroke.
    const grid = chart.horizontal.ticks.map(([at]) => `M${at},${top}V${bottom}`)
                     .concat(chart.vertical.ticks.map(([at]) => `M${left},${at}H${right}`));
    const parts = [svg('rect', {class: 'frame', x: left, y: top, width: right - left,
                                height: bottom - top}),
                   svg('path', {class: 'grid', d: grid.join('')})];
    for (const [at, label] of chart.horizontal.ticks)
      parts.push(svg('text', {x: at, y: bottom + 16, 'text-anchor': 'middle'}, label));
    for (const [at, label] of chart.vertical.ticks)
      parts.push(svg('text', {x: left - 6, y: at + 4, 'text-anchor': 'end'}, label));
    parts.push(svg('text', {x: (left + right) / 2, y: chart.height - 6, 'text-anchor': 'middle'},
                   chart.horizontal.name));
    parts.push(svg('text', {x: 4, y: top - 12}, chart.vertical.name));
    chart.curves.forEach((curve, i) => {
      parts.push(svg('polyline', {class: `curve curve-${i}`,
                                  points: curve.points.map(([x, y]) => `${x},${y}`).join(' ')}));
      if (curve.name)
        parts.push(svg('text', {class: `legend-${i}`, x: right - 8, y: top + 18 + 16 * i,
                                'text-anchor': 'end'}, (i === 0 ? '\u2014 ' : '- - ') + curve.name));
    });
    if (chart.standard.length > 0)
      parts.push(svg('path', {class: 'standard', d: chart.standard.map(
        ([x, y]) => `M${x - 4},${y}a4,4 0 1,0 8,0a4,4 0 1,0 -8,0`).join('')}));
    parts.push(svg('circle', {class: 'solution', id: 'chart-solution', r: 7, visibility: 'hidden'}));
    parts.push(svg('line', {class: 'cursor', id: 'cursor-line', y1: top, y2: bottom, visibility: 'hidden'}));
    parts.push(svg('circle', {class: 'cursor-point', id: 'cursor-point', r: 4, visibility: 'hidden'}));
    setAttributes(drawing, {viewBox: `0 0 ${chart.width} ${chart.height}`, width: chart.width,
                            height: chart.height});
    // Typing the target moves only the solution: the curves stay drawn.
    setMarkup(drawing, parts.join(''));
    const [x, y] = chart.solution || [0, 0];
    setAttributes(document.getElementById('chart-solution'),
                  {cx: x, cy: y, visibility: chart.solution ? 'visible' : 'hidden'});
    for (const id of ['cursor-line', 'cursor-point'])
      setAttributes(document.getElementById(id), {visibility: 'hidden'});
    const along = nameOf(chart.horizontal), up = nameOf(chart.vertical);
    setText(document.getElementById('chart-caption'),
            `${up} gegen ${along}, doppelt logarithmisch` +
            (chart.curves.length > 1 ? ', f\u00fcr beide Spulenmodelle' : '') +
            (chart.standard.length ? '; die Punkte sind die Normwerte' : '') +
            '. Die Pfeiltasten bewegen den Zeiger.');
    setText(document.getElementById('chart-along'), along);
    setText(document.getElementById('chart-up'), up);
    cursorPoints = chart.standard.length ? chart.standard : chart.curves[0].points;
    setMarkup(document.querySelector('#chart-values tbody'), cursorPoints.map(
      ([, , at, gives]) => `<tr><td>${escaped(at)}</td><td>${escaped(gives)}</td></tr>`).join(''));
    cursorIndex = -1;
    setText(cursorText, '');
  }

  function showCursor(index) {
    if (cursorPoints.length === 0) return;
    cursorIndex = Math.min(Math.max(index, 0), cursorPoints.length - 1);
    const [x, y, at, gives] = cursorPoints[cursorIndex];
    const line = document.getElementById('cursor-line');
    const point = document.getElementById('cursor-point');
    line.setAttribute('x1', x);
    line.setAttribute('x2', x);
    point.setAttribute('cx', x);
    point.setAttribute('cy', y);
    line.setAttribute('visibility', 'visible');
    point.setAttribute('visibility', 'visible');
    cursorText.textContent = `${nameOf(chart.horizontal)} = ${at}: ${nameOf(chart.vertical)} = ${gives}`;
  }

  function pointAt(event) {
    const box = drawing.getBoundingClientRect();
    const x = (event.clientX - box.left) * chart.width / box.width;
    let nearest = 0;
    cursorPoints.forEach(([px], i) => {
      if (Math.abs(px - x) < Math.abs(cursorPoints[nearest][0] - x)) nearest = i;
    });
    showCursor(nearest);
  }
  drawing.addEventListener('pointermove', pointAt);
  drawing.addEventListener('pointerdown', pointAt);
  drawing.addEventListener('keydown', (event) => {
    const moves = {ArrowRight: 1, ArrowUp: 1, ArrowLeft: -1, ArrowDown: -1};
    if (event.key in moves) showCursor(cursorIndex < 0 ? 0 : cursorIndex + moves[event.key]);
    else if (event.key === 'Home') showCursor(0);
    else if (event.key === 'End') showCursor(cursorPoints.length - 1);
    else return;
    event.preventDefault();
  });

  function update() {
    if (module === null) return;
    const result = design(query());
    show(result);
    if (result.sweep && result.missing.length === 0) showSweep(result.link);
    else sweep.hidden = true;
    if (result.solved) drawChart(result.link);
    else chartFigure.hidden = true;
    linkShown = result.link;
    downloadCsv.disabled = !(result.solved || (result.sweep && result.missing.length === 0));
    keepLink(result.link);
  }

  // The address follows the form, without a history entry, at most every
  // fifth of a second while one types: the browser's history is slow.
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

  // The form takes the state of a link the module has read, and every
  // text the opened address holds: those of the other questions' knowns
  // too, which the calculator page's link brings along.
  function takeLink(link, opened) {
    const parameters = new URLSearchParams(link);
    const question = form.querySelector(`input[name="q"][value="${parameters.get('q')}"]`);
    if (question) question.checked = true;
    const texts = new URLSearchParams(opened);
    for (const field of knownFields) {
      const name = field.dataset.known;
      if (texts.has(name)) document.getElementById('known-' + name).value = texts.get(name);
    }
    const model = form.querySelector(`input[name="model"][value="${parameters.get('model')}"]`);
    if (model) model.checked = true;
    const mounting = parameters.get('mount') || 'free';
    form.querySelector(`input[name="mount"][value="${mounting}"]`).checked = true;
    form.series.value = parameters.get('series') || '';
    showQuestion();
    unitSelect.value = parameters.get('unit') || '';
  }

  form.addEventListener('submit', (event) => event.preventDefault());
  form.addEventListener('input', update);
  form.addEventListener('change', (event) => {
    if (event.target.name === 'q' || event.target.name === 'model') showQuestion();
    update();
  });

  // A prefix key types its letter into the field that has the focus, and
  // leaves the focus there.
  let lastField = null;
  form.addEventListener('focusin', (event) => {
    if (event.target.matches('.known input')) lastField = event.target;
  });
  for (const key of form.querySelectorAll('[data-prefix]')) {
    key.addEventListener('pointerdown', (event) => event.preventDefault());
    key.addEventListener('click', () => {
      if (lastField === null || lastField.closest('.known').hidden) return;
      lastField.focus();
      lastField.setRangeText(key.dataset.prefix, lastField.selectionStart, lastField.selectionEnd, 'end');
      lastField.dispatchEvent(new Event('input', {bubbles: true}));
    });
  }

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
    button.addEventListener('click', () =>
      copy(document.getElementById(button.dataset.copy).textContent, button));
  const copyLink = document.getElementById('copy-link');
  copyLink.addEventListener('click', () => copy(location.href, copyLink));

  showQuestion();
  createTavelin({page: {}}).then((loaded) => {
    module = loaded;
    const opened = design(location.search.slice(1));
    notesOfLink = opened.notes;
    takeLink(opened.link, location.search);
    update();
    main.removeAttribute('aria-busy');
    performance.mark('tavelin-ready');
  }, (failure) => {
    status.textContent = 'Das Modul l\u00e4dt nicht: ' + String(failure && failure.message || failure);
  });
  window.addEventListener('load', () => {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  });
})();
