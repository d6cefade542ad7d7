#pragma once
// An operator of the particle operator machine: operators form chains that compute typed
// values (A, from the argument B and the operators around them) against the variables
// they are given, create particles and expire them. The head of a chain owns the chain.
#include <cstdint>
#include <memory>

#include "effects/vpCOperand.h"
#include "engine/EngineString.h"

class vpCVariableMap;

class vpCOperator {
 public:
  // The id is the variable-id hash of the name (0 for an empty name).
  explicit vpCOperator(const EngineString& name);
  virtual void Evaluate(vpCVariableMap* variables) = 0;
  // Gives the operand to the last operator of the chain, which takes it as B when it has
  // none; true when it was taken (the chain then owns it and operand is empty), else
  // operand stays the caller's.
  virtual bool AddOperand(std::unique_ptr<vpCOperand>& operand);
  // Links the operator at the end of the chain.
  virtual void Append(std::unique_ptr<vpCOperator> op);
  virtual ~vpCOperator();
  virtual uint32_t GetTypeID() const = 0;
  virtual EngineString GetClassName() const = 0;

  uint32_t id;
  std::unique_ptr<vpCOperator> next;
  vpCOperator* previous = nullptr;  // the chain's operator before this one, which owns it
  std::unique_ptr<vpCOperand> A;
  std::unique_ptr<vpCOperand> B;

 protected:
  // The next operator evaluated, then its A evaluated; null without a next operator.
  vpCOperand* NextValue(vpCVariableMap* variables);
  // NextValue, else B evaluated.
  vpCOperand* NextValueOrB(vpCVariableMap* variables);
  // The previous operator's B evaluated.
  vpCOperand* PreviousB(vpCVariableMap* variables);
  // A takes a copy of the value (A and the value are never the same object).
  void SetA(const vpCOperand* value);
  // "seconds" given as text stands for the time variable.
  static std::unique_ptr<vpCOperand> Translate(std::unique_ptr<vpCOperand> operand);
};

// The static class name and type id of an operator class and the two virtual operations
// that report them.
#define VP_OPERATOR_IDENTITY(ClassName)                                      \
 public:                                                                     \
  static EngineString StaticClassName() { return EngineString(#ClassName); } \
  static uint32_t StaticTypeID() {                                           \
    static const uint32_t typeId = HashString(StaticClassName());            \
    return typeId;                                                           \
  }                                                                          \
  uint32_t GetTypeID() const override { return StaticTypeID(); }             \
  EngineString GetClassName() const override { return StaticClassName(); }
