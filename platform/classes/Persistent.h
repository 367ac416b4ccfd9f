// TPersistent: an object whose published properties a layout description can hold.
#pragma once

#include "platform/classes/Object.h"

class TPersistent : public TObject {
  TM_CLASS_INFO
 public:
  // Copies the state of another object of a compatible class; the base refuses.
  virtual void Assign(const TPersistent& source);
};
