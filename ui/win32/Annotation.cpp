// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/win32/Annotation.h"

#include <commctrl.h>
#include <oleacc.h>

#include <string>

#include "ui/win32/WideText.h"

// True only when both strings were set; if the name fails, the description is not tried.
bool Annotate(HWND control, std::u16string_view name, std::u16string_view description) {
  HMODULE com = LoadLibraryW(L"ole32.dll");
  if (com == nullptr) return false;
  using Initialize = HRESULT(WINAPI*)(LPVOID);
  using Create = HRESULT(WINAPI*)(REFCLSID, LPUNKNOWN, DWORD, REFIID, LPVOID*);
  const auto initialize =
      reinterpret_cast<Initialize>(reinterpret_cast<void*>(GetProcAddress(com, "CoInitialize")));
  const auto create =
      reinterpret_cast<Create>(reinterpret_cast<void*>(GetProcAddress(com, "CoCreateInstance")));
  IAccPropServices* services = nullptr;
  bool annotated = false;
  // SUCCEEDED also accepts S_FALSE, which CoInitialize returns when this thread has already
  // initialised COM, so repeated calls get through.
  if (initialize != nullptr && create != nullptr && SUCCEEDED(initialize(nullptr)) &&
      SUCCEEDED(create(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER, IID_IAccPropServices,
                       reinterpret_cast<void**>(&services)))) {
    // Each temporary from Wide lives until the whole expression ends, so its c_str() stays valid
    // during the call.
    annotated =
        SUCCEEDED(services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF, PROPID_ACC_NAME,
                                           Wide(name).c_str())) &&
        SUCCEEDED(services->SetHwndPropStr(control, OBJID_CLIENT, CHILDID_SELF,
                                           PROPID_ACC_DESCRIPTION, Wide(description).c_str()));
    services->Release();
  }
  // COM and the runtime stay loaded: the annotation lives as long as the
  // control.
  return annotated;
}

namespace {

// Allocated by AnnotateWhenAsked and owned by the subclass, whose callback deletes it.
struct Annotation {
  std::u16string name, description;
};

// Works once: the first WM_GETOBJECT sets the annotation, while WM_NCDESTROY only frees the texts
// of a control nobody asked about.
LRESULT CALLBACK AnnotateOnRequest(HWND control, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR, DWORD_PTR data) {
  auto* annotation = reinterpret_cast<Annotation*>(data);
  if (message == WM_GETOBJECT || message == WM_NCDESTROY) {
    // Removed before annotating and deleting, so that no later message reaches this callback with
    // a freed pointer.
    RemoveWindowSubclass(control, &AnnotateOnRequest, 0);
    if (message == WM_GETOBJECT) Annotate(control, annotation->name, annotation->description);
    delete annotation;
  }
  // Passing WM_GETOBJECT on comes last, so the control answers it with the annotation already
  // tried.
  return DefSubclassProc(control, message, wParam, lParam);
}

}  // namespace

void AnnotateWhenAsked(HWND control, std::u16string name, std::u16string description) {
  // The callback and the id 0 together identify the subclass; RemoveWindowSubclass must be given
  // the same pair.
  SetWindowSubclass(control, &AnnotateOnRequest, 0,
                    reinterpret_cast<DWORD_PTR>(new Annotation{std::move(name), std::move(description)}));
}
