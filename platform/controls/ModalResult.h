// Modal results, and what takes one: a window that runs modally (a message dialog) ends
// its loop once a button's click has handed it a result other than mrNone. The button
// hands its result to the nearest parent that takes one, so it needs to know nothing of
// forms.
#pragma once

enum TModalResult : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrYes = 6, mrNo = 7 };

class TModalResultTaker {
 public:
  virtual void SetModalResult(int result) = 0;

 protected:
  ~TModalResultTaker() = default;
};
