/*
 * Describes the class to the layout system and gives every instance a canvas at construction for
 * descendants to paint on.
 */
#include "platform/controls/CustomControl.h"

#include "platform/classes/ClassBuilder.h"

const TClassInfo& TCustomControl::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TCustomControl>("TCustomControl", &TWinControl::StaticClass()).Build();
  return info;
}

TCustomControl::TCustomControl(TComponent* owner) : TWinControl(owner) {
  CreateCanvas();
}
