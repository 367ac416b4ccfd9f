// Mouse events on a form of the headless host, made as the host reports them: for the
// test harness and for the benchmarks that drive the real main window the way the
// message loop meets a user. It needs no test framework.
#pragma once

#include <stdexcept>

#include "platform/forms/Form.h"
#include "platform/host/HeadlessHost.h"
#include "platform/windows/TopWindow.h"

// A mouse event at a point of the form's client area, with the buttons and modifiers held
// after it. The host reports it in the window's coordinates, below the menu bar, and on a
// high-density host at the middle of the point's square of screen pixels.
inline THostEvent MouseEvent(const THeadlessHost& host, const TForm& form, THostEventType type,
                             TPoint at, TMouseButton button, TShiftState held) {
  if (!form.Window()) throw std::logic_error("the form has no window");
  const int scale = host.Scale();
  THostEvent e;
  e.Type = type;
  e.Window = form.Window()->HostWindow();
  e.X = at.X * scale + scale / 2;
  e.Y = (at.Y + form.Window()->ClientTop()) * scale + scale / 2;
  e.Button = button;
  e.Shift = held;
  return e;
}

// A left press and release, twice, queued at once with no time between them: the message
// loop then handles a double click as fast as it can.
inline void PostDoubleClick(THeadlessHost& host, const TForm& form, TPoint at) {
  for (int i = 0; i < 2; ++i) {
    host.Post(MouseEvent(host, form, THostEventType::MouseDown, at, mbLeft, {ssLeft}));
    host.Post(MouseEvent(host, form, THostEventType::MouseUp, at, mbLeft, {}));
  }
}
