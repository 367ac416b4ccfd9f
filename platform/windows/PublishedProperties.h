// Published properties that many controls share, with the stored rules that tie them to
// their Parent... flags: a colour, font, 3-D look or hint flag taken from the parent is
// not stored.
#pragma once

#include "platform/classes/ClassBuilder.h"
#include "platform/graphics/Color.h"
#include "platform/windows/Control.h"
#include "platform/windows/CursorConstants.h"

template <class C>
void PublishCaption(TClassBuilder<C>& b) {
  b.String("Caption", &C::Caption, &C::SetCaption, "");
}

template <class C>
void PublishColor(TClassBuilder<C>& b, TColor def) {
  b.Integer("Color", &C::Color, &C::SetColor, def, &ColorConstants()).StoredWhen([](const C& c) {
    return !c.ParentColor();
  });
}

template <class C>
void PublishCtl3D(TClassBuilder<C>& b) {
  b.Boolean("Ctl3D", &C::Ctl3D, &C::SetCtl3D).StoredWhen([](const C& c) {
    return !c.ParentCtl3D();
  });
}

template <class C>
void PublishFont(TClassBuilder<C>& b) {
  b.Object("Font", &C::Font).StoredWhen([](const C& c) { return !c.ParentFont(); });
}

// A picture that a screen reader reads by its words: the font it writes in, the parent's
// unless set, and the role of an image whose description is said as the focus comes to
// it as well as when the image is asked about.
template <class C>
void PublishPicture(TClassBuilder<C>& b) {
  PublishFont(b);
  b.Boolean("ParentFont", &C::ParentFont, &C::SetParentFont, true)
      .AccessibleRole(TAccessibleRole::Image)
      .AccessibleImageDescription(&C::Description)
      .AccessibleDescription(&C::Description);
}

template <class C>
void PublishShowHint(TClassBuilder<C>& b) {
  b.Boolean("ShowHint", &C::ShowHint, &C::SetShowHint).StoredWhen([](const C& c) {
    return !c.ParentShowHint();
  });
}

template <class C>
void PublishDragProperties(TClassBuilder<C>& b) {
  b.Integer("DragCursor", &C::DragCursor, &C::SetDragCursor, crDrag, &CursorConstants())
      .Enum("DragMode", &C::DragMode, &C::SetDragMode, {"dmManual", "dmAutomatic"},
            std::optional<TDragMode>(dmManual));
}

template <class C>
void PublishMouseEvents(TClassBuilder<C>& b) {
  b.Event("OnMouseDown", &C::OnMouseDown)
      .Event("OnMouseMove", &C::OnMouseMove)
      .Event("OnMouseUp", &C::OnMouseUp);
}
