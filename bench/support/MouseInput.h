// The left mouse button on a form of the headless host, as the host reports it: for
// the benchmarks that drive the real main window the way the message loop meets a user.
#pragma once

#include "platform/forms/Form.h"
#include "platform/host/HeadlessHost.h"
#include "platform/windows/TopWindow.h"

// Queues a left-button event at a point of the form's client area, with the buttons
// held after it.
inline void PostLeftButton(THeadlessHost& host, TForm& form, THostEventType type, TPoint at,
                           TShiftState held) {
  THostEvent e;
  e.Type = type;
  e.Window = form.Window()->HostWindow();
  e.X = at.X;
  e.Y = at.Y + form.Window()->ClientTop();
  e.Button = mbLeft;
  e.Shift = held;
  host.Post(e);
}

// A press and release, twice: a double click, or a press then release alone.
inline void PostDoubleClick(THeadlessHost& host, TForm& form, TPoint at) {
  for (int i = 0; i < 2; ++i) {
    PostLeftButton(host, form, THostEventType::MouseDown, at, {ssLeft});
    PostLeftButton(host, form, THostEventType::MouseUp, at, {});
  }
}
