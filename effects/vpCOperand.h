#pragma once
// A typed value of the particle operator machine: a number, a 2-vector, a colour, a named
// variable or a piece of text. Operations with an output write into the operand the output
// holds, making one of the result's kind first when it holds none (or one of another kind).
#include <cstdint>
#include <memory>

class vpCVariableMap;

class vpCOperand {
 public:
  enum Kind { kReal, kVec2, kColour, kVariable, kStr };

  virtual ~vpCOperand() = default;
  virtual Kind GetKind() const = 0;
  // The value it stands for (a variable's looked-up value; none when it has none).
  virtual vpCOperand* Evaluate(vpCVariableMap*) { return this; }
  virtual void Lerp(float, vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Subtract(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Add(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Multiply(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Divide(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Greater(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void ToDirection(std::unique_ptr<vpCOperand>&) {}
  virtual void RandomRange(vpCOperand*, std::unique_ptr<vpCOperand>&) {}
  virtual void Assign(vpCOperand*) {}
  virtual float GetValue() const { return 0.0f; }
  virtual std::unique_ptr<vpCOperand> Clone() const = 0;

  // An output of that kind in out: kept when it has that kind, else replaced by a copy of
  // the model.
  static vpCOperand* Output(std::unique_ptr<vpCOperand>& out, const vpCOperand& model);
};

// A random value from min(a, b) up to max(a, b) on a grid of 0.01, from the shared random
// generator; a itself when they lie closer than 0.01.
float RandomRange(float a, float b);
