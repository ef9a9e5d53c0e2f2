// SPDX-License-Identifier: GPL-3.0-or-later
// The page's glue: it forwards the events of the window's controls to the
// WebAssembly module, which runs the shared handlers, and carries out what
// the handlers ask of the page (texts, selections, focus, message boxes).
// It decides nothing the desktop windows decide in their handlers.
'use strict';

(function () {
  const ControlEvent = {Click: 0, Pick: 1, TextEdited: 2};

  const form = document.getElementById('Form1');
  const viewport = document.getElementById('Viewport');
  const controls = [];  // by index in the window's description
  for (const element of form.querySelectorAll('[data-index]'))
    controls[Number(element.dataset.index)] = element;

  // ---- The module, and what happens before it has loaded or when it fails.

  let module = null;
  let pending = [];         // events that arrived before the module
  // Whether the page shows anything but the start state of its markup: then
  // the module's start leaves the page alone.
  let pageChanged = false;
  let starting = false;

  function describe(failure) {
    return String(failure && failure.message ? failure.message : failure);
  }

  function send(index, event) {
    if (module === null) {
      pending.push([index, event]);
      return;
    }
    try {
      module._tavelin_event(index, event);
    } catch (failure) {
      // A trapped module is in no state to go on: show what happened and
      // load a fresh one, which starts from the stored start results.
      module = null;
      showBox(describe(failure), true);
      load();
    }
  }

  function load() {
    createTavelin({page: page}).then((loaded) => {
      starting = pageChanged;
      try {
        loaded._tavelin_form_create();
      } finally {
        starting = false;
      }
      pageChanged = true;  // a module loaded again keeps what the page shows
      module = loaded;
      form.removeAttribute('aria-busy');
      performance.mark('tavelin-ready');
      const waiting = pending;
      pending = [];
      for (const [index, event] of waiting) send(index, event);
    }, (failure) => {
      showBox(describe(failure), true);
    });
  }

  // ---- Selectors: editable comboboxes with a listbox popup.

  class Selector {
    constructor(element) {
      this.element = element;
      this.index = Number(element.dataset.index);
      this.entry = element.querySelector('.selector-entry');
      this.arrow = element.querySelector('.selector-arrow');
      this.list = element.querySelector('.selector-list');
      this.options = Array.from(this.list.querySelectorAll('[role="option"]'));
      this.selected = this.options.findIndex((o) => o.getAttribute('aria-selected') === 'true');
      this.active = -1;

      this.entry.addEventListener('input', () => {
        pageChanged = true;
        send(this.index, ControlEvent.TextEdited);
      });
      this.entry.addEventListener('keydown', (event) => this.onKey(event));
      this.entry.addEventListener('blur', () => this.close());
      this.arrow.addEventListener('mousedown', (event) => {
        event.preventDefault();  // the focus stays in the entry field
        this.entry.focus();
        if (this.isOpen()) this.close();
        else this.open();
      });
      this.list.addEventListener('mousedown', (event) => event.preventDefault());
      this.list.addEventListener('mousemove', (event) => {
        const option = event.target.closest('[role="option"]');
        if (option) this.activate(this.options.indexOf(option));
      });
      this.list.addEventListener('click', (event) => {
        const option = event.target.closest('[role="option"]');
        if (option) this.pick(this.options.indexOf(option));
      });
    }

    isOpen() { return !this.list.hidden; }

    // Selects entry `index` (-1: none) without any handler; the entry field
    // shows the entry unless its text is to stay as typed.
    select(index, keepText) {
      this.selected = index >= 0 && index < this.options.length ? index : -1;
      this.options.forEach((option, i) =>
        option.setAttribute('aria-selected', i === this.selected ? 'true' : 'false'));
      if (!keepText)
        this.entry.value = this.selected >= 0 ? this.options[this.selected].textContent : '';
    }

    open() {
      this.list.hidden = false;
      this.entry.setAttribute('aria-expanded', 'true');
      this.activate(this.selected >= 0 ? this.selected : 0);
    }

    close() {
      if (!this.isOpen()) return;
      this.list.hidden = true;
      this.entry.setAttribute('aria-expanded', 'false');
      this.entry.removeAttribute('aria-activedescendant');
      this.activate(-1);
    }

    activate(index) {
      this.active = index;
      this.options.forEach((option, i) => option.classList.toggle('active', i === index));
      if (index >= 0 && this.isOpen())
        this.entry.setAttribute('aria-activedescendant', this.options[index].id);
    }

    // The user picked an entry: it is selected and shown, then the
    // selector's change handler runs, even for the entry already selected.
    // The focus is where the click on the arrow or the keys put it.
    pick(index) {
      this.close();
      pageChanged = true;
      this.select(index, false);
      send(this.index, ControlEvent.Pick);
    }

    // Up and Down step through the entries while the list is closed, as the
    // desktop's selectors do; Alt+Down and F4 open the list.
    onKey(event) {
      const key = event.key;
      if (this.isOpen()) {
        if (key === 'ArrowDown' || key === 'ArrowUp') {
          const step = key === 'ArrowDown' ? 1 : -1;
          this.activate(Math.min(this.options.length - 1, Math.max(0, this.active + step)));
        } else if (key === 'Enter') {
          if (this.active >= 0) this.pick(this.active);
          else this.close();
        } else if (key === 'Escape' || (key === 'ArrowUp' && event.altKey) || key === 'F4') {
          this.close();
        } else if (key === 'Tab') {
          this.close();
          return;
        } else {
          return;
        }
        event.preventDefault();
        return;
      }
      if ((key === 'ArrowDown' && event.altKey) || key === 'F4') {
        this.open();
      } else if ((key === 'ArrowDown' || key === 'PageDown') && !event.ctrlKey) {
        if (this.selected < this.options.length - 1) this.pick(this.selected + 1);
      } else if ((key === 'ArrowUp' || key === 'PageUp') && !event.ctrlKey && !event.altKey) {
        if (this.selected > 0) this.pick(this.selected - 1);
      } else if (key === 'Enter') {
        // Enter in the entry field picks nothing.
      } else {
        return;
      }
      event.preventDefault();
    }
  }

  const selectors = new Map();
  for (const element of form.querySelectorAll('.selector'))
    selectors.set(element, new Selector(element));

  // The element that holds a control's text and takes its focus.
  function textField(element) {
    const selector = selectors.get(element);
    return selector ? selector.entry : element;
  }

  // ---- Message boxes: modal, one OK; Enter and Escape close them. Boxes
  // that a handler shows one after the other appear one after the other.

  const box = document.getElementById('MessageBox');
  const boxText = document.getElementById('MessageBoxText');
  const boxIcon = document.getElementById('MessageBoxIcon');
  const boxOk = document.getElementById('MessageBoxOk');
  const boxes = [];
  let focusBeforeBoxes = null;

  function showBox(text, error) {
    boxes.push({text: text, error: error});
    if (!box.open) {
      focusBeforeBoxes = document.activeElement;
      showNextBox();
    }
  }

  function showNextBox() {
    const next = boxes.shift();
    boxText.textContent = next.text;
    boxIcon.hidden = !next.error;
    box.dataset.kind = next.error ? 'error' : 'message';
    box.setAttribute('role', 'alertdialog');
    box.showModal();
    boxOk.focus();
  }

  function closeBox() {
    box.close();
    if (boxes.length > 0) {
      showNextBox();
    } else if (focusBeforeBoxes && focusBeforeBoxes !== document.body) {
      focusBeforeBoxes.focus();
      focusBeforeBoxes = null;
    }
  }

  boxOk.addEventListener('click', closeBox);
  box.addEventListener('cancel', (event) => {
    event.preventDefault();  // Escape: closed like OK
    closeBox();
  });
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter') {
      event.preventDefault();
      closeBox();
    }
  });

  // ---- What the module asks of the page.

  const page = {
    text(index) {
      const element = controls[index];
      return element.tagName === 'SPAN' ? element.textContent : textField(element).value;
    },
    setText(index, text) {
      if (!starting) textField(controls[index]).value = text;
    },
    selectedIndex(index) {
      return selectors.get(controls[index]).selected;
    },
    select(index, entry, keepText) {
      if (!starting) selectors.get(controls[index]).select(entry, keepText);
    },
    focusWithTextSelected(index) {
      if (starting) return;
      const field = textField(controls[index]);
      field.focus();
      field.select();
    },
    showBox: showBox,
  };

  // ---- The controls' events.

  for (const button of form.querySelectorAll('.button'))
    button.addEventListener('click', () => {
      pageChanged = true;
      send(Number(button.dataset.index), ControlEvent.Click);
    });
  for (const field of form.querySelectorAll('.field'))
    field.addEventListener('input', () => { pageChanged = true; });

  // Tab goes round the window, from the last control to the first and back,
  // selecting a field's whole text as it arrives.
  const focusable = Array.from(form.querySelectorAll('input, button'))
    .filter((element) => !element.closest('.selector-list, .keys'));
  form.addEventListener('keydown', (event) => {
    if (event.key !== 'Tab' || event.altKey || event.ctrlKey || event.metaKey) return;
    const first = focusable[0];
    const last = focusable[focusable.length - 1];
    const target = event.shiftKey ? (event.target === first ? last : null)
                                  : (event.target === last ? first : null);
    if (target === null) return;
    event.preventDefault();
    target.focus();
    if (target.tagName === 'INPUT') target.select();
  });

  // ---- Narrow screens. Down to the touch layout's width the whole window
  // is scaled as one piece; below it the style sheet stacks the controls.

  const touchLayout = window.matchMedia(form.dataset.touchLayout);

  function fitWidth() {
    if (touchLayout.matches) {
      form.style.transform = viewport.style.width = viewport.style.height = '';
      return;
    }
    const width = form.offsetWidth;
    const scale = Math.min(1, document.documentElement.clientWidth / width);
    form.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    viewport.style.width = width * scale + 'px';
    viewport.style.height = form.offsetHeight * scale + 'px';
  }

  // A phone's number keypad has no letters: in the touch layout a row of
  // keys under the last input field that had the focus types them, and
  // every other character the fields take, without taking the focus. The
  // row moves only to a field that takes the focus, and goes only when the
  // focus leaves the window: what lies under a finger never moves away
  // before the finger lifts. Where the focus went on to a button or a
  // selector, a key types into that field again.
  const keys = document.getElementById('Keys');
  let keysField = null;

  function placeKeys(field) {
    if (!touchLayout.matches || !field.classList.contains('input')) return;
    keys.style.order = String(Number(getComputedStyle(field).order) + 2);
    keys.hidden = false;
    keysField = field;
  }

  keys.addEventListener('pointerdown', (event) => event.preventDefault());
  keys.addEventListener('mousedown', (event) => event.preventDefault());
  keys.addEventListener('click', (event) => {
    const key = event.target.closest('[data-key]');
    const field = keysField;
    if (!key || !field) return;
    if (document.activeElement !== field) field.focus();
    field.setRangeText(key.dataset.key, field.selectionStart, field.selectionEnd, 'end');
    field.dispatchEvent(new Event('input', {bubbles: true}));
  });
  form.addEventListener('focusin', (event) => placeKeys(event.target));
  form.addEventListener('focusout', (event) => {
    if (!form.contains(event.relatedTarget)) keys.hidden = true;
  });

  // Enter on a phone's keyboard moves to the section's next input field and,
  // in its last one, presses the section's CALC, as the key says
  // (enterkeyhint). A phone's keyboard types where a touch put the focus;
  // Enter typed on a real keyboard computes nothing, as on the desktop.
  let typingByTouch = false;
  form.addEventListener('pointerdown', (event) => {
    if (event.target.classList.contains('input')) typingByTouch = event.pointerType === 'touch';
  });
  form.addEventListener('keydown', (event) => {
    if (event.key === 'Tab') typingByTouch = false;
    if (event.key !== 'Enter' || !typingByTouch || !touchLayout.matches) return;
    const target = event.target.dataset.enter && document.getElementById(event.target.dataset.enter);
    if (!target) return;
    event.preventDefault();
    if (target.classList.contains('button')) {
      target.click();
    } else {
      target.focus();
      target.select();
    }
  });

  // Turning the phone changes the layout; every text, selection and the
  // focus stay where they are.
  touchLayout.addEventListener('change', () => {
    fitWidth();
    if (touchLayout.matches) placeKeys(document.activeElement);
    else keys.hidden = true;
  });
  // After a turn the field being typed in stays in sight.
  window.addEventListener('resize', () => {
    fitWidth();
    const field = document.activeElement;
    if (field && field.classList.contains('input'))
      requestAnimationFrame(() => field.scrollIntoView({block: 'nearest'}));
  });
  fitWidth();

  // The start focus, before the module has loaded.
  if (document.activeElement === document.body) {
    const start = textField(document.getElementById(form.dataset.startFocus));
    start.focus();
    start.select();
  }

  // The link to Entwurf carries the window's texts: the tank's L and C, the
  // coil's D, l and N.
  const entwurfLink = document.getElementById('EntwurfLink');
  function linkWindowTexts() {
    const texts = {q: 'f', L: 'Edit1', C: 'Edit2', D: 'Edit4', l: 'Edit5', N: 'Edit6'};
    const parameters = new URLSearchParams({q: texts.q});
    for (const [name, control] of Object.entries(texts).slice(1))
      parameters.append(name, document.getElementById(control).value);
    entwurfLink.href = 'entwurf.html?' + parameters.toString();
  }
  for (const event of ['pointerenter', 'focus', 'pointerdown'])
    entwurfLink.addEventListener(event, linkWindowTexts);

  load();
  // The worker fetches every file once more to keep it: after the page's own.
  window.addEventListener('load', () => {
    if ('serviceWorker' in navigator) navigator.serviceWorker.register('sw.js').catch(() => {});
  });
})();
