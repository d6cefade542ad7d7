#pragma once
// An integer rectangle by its edges; right and bottom lie just outside.

struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  TRect() = default;
  TRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const TRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};
