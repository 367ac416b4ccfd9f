/*
 * Describes the class as a TControl descendant and creates the canvas at construction, ready for a
 * descendant's Paint.
 */
#include "platform/controls/GraphicControl.h"

#include "platform/classes/ClassBuilder.h"

const TClassInfo& TGraphicControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TGraphicControl>("TGraphicControl", &TControl::StaticClass()).Build();
  return info;
}

TGraphicControl::TGraphicControl(TComponent* owner) : TControl(owner) {
  CreateCanvas();
}
