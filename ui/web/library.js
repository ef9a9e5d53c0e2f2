// SPDX-License-Identifier: GPL-3.0-or-later
// What the WebAssembly module imports: the window's operations, each handed
// to the page object that page.js passes in as Module.page. Controls are
// named by their index in the window's description.

mergeInto(LibraryManager.library, {
  $tavelinString: function (pointer, length) {
    var units = HEAPU16.subarray(pointer >> 1, (pointer >> 1) + length);
    var text = '';
    for (var i = 0; i < units.length; i += 8192)
      text += String.fromCharCode.apply(null, units.subarray(i, i + 8192));
    return text;
  },

  tavelin_page_text_length: function (control) {
    return Module['page'].text(control).length;
  },

  tavelin_page_copy_text: function (control, buffer) {
    var text = Module['page'].text(control);
    for (var i = 0; i < text.length; ++i) HEAPU16[(buffer >> 1) + i] = text.charCodeAt(i);
  },

  tavelin_page_set_text__deps: ['$tavelinString'],
  tavelin_page_set_text: function (control, text, length) {
    Module['page'].setText(control, tavelinString(text, length));
  },

  tavelin_page_selected_index: function (control) {
    return Module['page'].selectedIndex(control);
  },

  tavelin_page_select: function (control, index, keepText) {
    Module['page'].select(control, index, keepText !== 0);
  },

  tavelin_page_focus_with_text_selected: function (control) {
    Module['page'].focusWithTextSelected(control);
  },

  tavelin_page_show_box__deps: ['$tavelinString'],
  tavelin_page_show_box: function (text, length, error) {
    Module['page'].showBox(tavelinString(text, length), error !== 0);
  },
});
