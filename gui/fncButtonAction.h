#pragma once
// A button action: one operation without arguments. Menus own their actions; buttons and
// other elements only borrow them. An action may delete the window that ran it.

class fncButtonAction {
 public:
  virtual ~fncButtonAction() = default;
  virtual void operator()() = 0;
};
