// The particle operator machine: the factory's fourteen registrations, the random range,
// the variable ids, chains built from operands, and the native particles they make.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <set>

#include "core/vpDeleteAndClear.h"
#include "core/vpNGlobals.h"
#include "effects/vpCNativeParticle.h"
#include "effects/vpCNativeParticleSystem.h"
#include "effects/vpCOperandColour.h"
#include "effects/vpCOperandReal.h"
#include "effects/vpCOperandStr.h"
#include "effects/vpCOperandVariable.h"
#include "effects/vpCOperandVec2.h"
#include "effects/vpCOperator.h"
#include "effects/vpCOperatorFade.h"
#include "effects/vpCOperatorParticleCreate.h"
#include "effects/vpCParticleOperatorFactory.h"
#include "effects/vpCVariableMap.h"
#include "platform/vpCSpritePF.h"

namespace {

// Exercises the particle operators from the factory up to finished particles. Operators come by
// name from a factory held in a global, take operands one at a time, may be linked into a chain,
// and are evaluated against a variable map that also carries the time. Variables are looked up by
// a hash of their name, so each test hashes the name to store or read a value. The last test
// evaluates an operator bound to a particle system, where repeated evaluation fills the system's
// particle list.
class ParticleOperatorTest : public ::testing::Test {
 protected:
  // The factory lives in a global, so it is made anew for each test and must exist before Make,
  // which dereferences it unchecked.
  void SetUp() override { CreateParticleOperatorFactory(); }
  void TearDown() override { DeleteAndClear(vpNGlobals::particleOperatorFactory); }
  static std::unique_ptr<vpCOperator> Make(const char* name, vpCNativeParticleSystem* system = nullptr) {
    return vpNGlobals::particleOperatorFactory->Create(name, system);
  }
  // Whether the operator took the operand.
  static bool Give(vpCOperator& op, std::unique_ptr<vpCOperand> operand) { return op.AddOperand(operand); }
};

}  // namespace

TEST_F(ParticleOperatorTest, TheFactoryMapsFourteenNamesToTheirClassesTypeIds) {
  const std::map<std::string, std::string> classes = {
      {"val", "vpCOperatorValue"},        {"fTimeScale", "vpCOperatorTimeScale"},
      {"-", "vpCOperatorSubtract"},       {"f2dRotation", "vpCOperatorRotation"},
      {"fRange", "vpCOperatorRange"},     {"CreateParticles", "vpCOperatorParticleCreate"},
      {"*", "vpCOperatorMultiply"},       {"=", "vpCOperatorModify"},
      {"fGreater", "vpCOperatorGreater"}, {"fFade", "vpCOperatorFade"},
      {"fExpire", "vpCOperatorExpire"},   {"/", "vpCOperatorDivide"},
      {"fAge", "vpCOperatorAge"},         {"+", "vpCOperatorAdd"}};
  const vpCParticleOperatorFactory& factory = *vpNGlobals::particleOperatorFactory;
  EXPECT_EQ(factory.names.size(), 14u);
  EXPECT_EQ(factory.creators.size(), 14u);
  for (const auto& [name, className] : classes) {
    ASSERT_EQ(factory.names.count(name), 1u) << name;
    std::unique_ptr<vpCOperator> op = Make(name.c_str());
    ASSERT_NE(op, nullptr) << name;
    EXPECT_EQ(op->GetClassName(), className.c_str());
    // Three things have to agree: the id registered under the script name, the id the created
    // object reports, and the hash of its class name. Renaming a class therefore changes its id.
    EXPECT_EQ(factory.names.at(name), op->GetTypeID()) << name;
    EXPECT_EQ(op->GetTypeID(), HashString(className.c_str())) << name;
  }
  // An unknown name gives null instead of an operator, so callers have to check the result.
  EXPECT_EQ(factory.Create("nothing", nullptr), nullptr);
}

TEST_F(ParticleOperatorTest, RandomRangeAndVariableIds) {
  EXPECT_EQ(RandomRange(2.0f, 2.004f), 2.0f) << "closer than the 0.01 grid";
  // A fixed state makes the 400 draws repeatable, so the count of distinct values below cannot
  // vary from run to run.
  vpNGlobals::randomState = 99;
  std::set<int> seen;
  for (int i = 0; i < 400; ++i) {
    // The bounds are given in reverse order on purpose: the result must still lie from 3 up to,
    // but not including, 5.
    const float v = RandomRange(5.0f, 3.0f);
    EXPECT_GE(v, 3.0f);
    EXPECT_LT(v, 5.0f);
    const double steps = (double(v) - 3.0) * 100.0;
    EXPECT_NEAR(steps, std::round(steps), 1e-3) << "on the 0.01 grid";
    seen.insert(int(std::round(steps)));
  }
  // The range 3 to 5 holds 200 steps of 0.01. With 400 draws some steps are missed, so the test
  // asks for more than 150 instead of all of them.
  EXPECT_GT(seen.size(), 150u);
  // A range without a finite width falls back to the lower bound.
  EXPECT_EQ(RandomRange(0.0f, INFINITY), 0.0f);
  EXPECT_EQ(VariableIdHash(""), 0u);
  EXPECT_EQ(VariableIdHash("abc"), 807782471u);
}

TEST_F(ParticleOperatorTest, AFreshParticleHoldsTheDefaultsThenTheSystemsBaseVariables) {
  vpCNativeParticleSystem system;
  system.baseVariables.Set(VariableIdHash("pScale"), std::make_unique<vpCOperandReal>(3.0f));
  system.baseVariables.Set(VariableIdHash("speed"), std::make_unique<vpCOperandReal>(7.0f));
  vpCNativeParticle* p = system.CreateParticle();
  EXPECT_TRUE(system.active);
  // The found operand is dereferenced without a null check, so a missing variable crashes the test
  // instead of failing an expectation.
  auto value = [p](const char* name) { return p->variables.Find(VariableIdHash(name)); };
  EXPECT_EQ(value("pScale")->GetValue(), 3.0f) << "the base variables come after the defaults";
  EXPECT_EQ(value("speed")->GetValue(), 7.0f);
  EXPECT_EQ(value("pFrame")->GetValue(), 0.0f);
  auto* position = static_cast<vpCOperandVec2*>(value("pPosition"));
  auto* up = static_cast<vpCOperandVec2*>(value("pUp"));
  auto* colour = static_cast<vpCOperandColour*>(value("pColor"));
  EXPECT_EQ(position->x, 0.0f);
  EXPECT_EQ(position->y, 0.0f);
  EXPECT_EQ(up->x, 0.0f);
  EXPECT_EQ(up->y, -1.0f);
  EXPECT_EQ(colour->r->value + colour->g->value + colour->b->value + colour->a->value, 4.0f);
  // Built directly instead of through CreateParticle, this particle keeps the default scale of 1
  // although the system's base variables say 3. The constructor alone does not apply them.
  vpCNativeParticle fresh(&system);
  EXPECT_EQ(fresh.variables.Find(VariableIdHash("pScale"))->GetValue(), 1.0f);
}

TEST_F(ParticleOperatorTest, ChainsComputeAgainstTheVariablesAndMakeParticlesAtARate) {
  vpCVariableMap variables;
  variables.time = 1500;
  variables.Set(VariableIdHash("x"), std::make_unique<vpCOperandReal>(10.0f));

  // "seconds" as text is the time variable; scaled by the time in seconds.
  std::unique_ptr<vpCOperator> scaled = Make("fTimeScale");
  EXPECT_TRUE(Give(*scaled, std::make_unique<vpCOperandReal>(4.0f)));
  // AddOperand takes the pointer by reference, so it can leave a refused operand in the caller's
  // hands.
  std::unique_ptr<vpCOperand> refused = std::make_unique<vpCOperandReal>(5.0f);
  EXPECT_FALSE(scaled->AddOperand(refused)) << "its argument is taken";
  EXPECT_NE(refused, nullptr) << "a refused operand stays the caller's";
  scaled->Evaluate(&variables);
  ASSERT_NE(scaled->A, nullptr);
  // 4.0 times 1500 / 1000 gives 6.0.
  EXPECT_FLOAT_EQ(scaled->A->GetValue(), 6.0f);

  // val(x) + val(seconds): the previous operator's argument and the next value.
  std::unique_ptr<vpCOperator> sum = Make("val");
  Give(*sum, std::make_unique<vpCOperandVariable>("x"));
  sum->Append(Make("+"));
  sum->next->Append(Make("val"));
  // The chain must be linked before this operand is given: the head already holds x, so the value
  // has to pass through it to a later operator.
  EXPECT_TRUE(Give(*sum, std::make_unique<vpCOperandStr>("seconds")));
  sum->next->Evaluate(&variables);
  ASSERT_NE(sum->next->A, nullptr);
  // 10 + 1500: as a plain operand the time stays in milliseconds, unlike the scaling above.
  EXPECT_FLOAT_EQ(sum->next->A->GetValue(), 1510.0f);

  // fFade: a time operand, then values at times: half-way between 0 and 10 at 1500 of 3000.
  std::unique_ptr<vpCOperator> fade = Make("fFade");
  Give(*fade, std::make_unique<vpCOperandStr>("seconds"));
  Give(*fade, std::make_unique<vpCOperandReal>(0.0f));
  Give(*fade, std::make_unique<vpCOperandReal>(3000.0f));
  Give(*fade, std::make_unique<vpCOperandReal>(10.0f));
  // The three numbers after the time operand make two keys: value 0 at the start, then time 3000
  // with value 10.
  ASSERT_EQ(static_cast<vpCOperatorFade*>(fade.get())->keys.size(), 2u);
  fade->Evaluate(&variables);
  ASSERT_NE(fade->A, nullptr);
  EXPECT_FLOAT_EQ(fade->A->GetValue(), 5.0f);
  variables.time = 9000;
  fade->Evaluate(&variables);
  EXPECT_FLOAT_EQ(fade->A->GetValue(), 10.0f) << "capped at the last key";

  // CreateParticles gathers its rate and makes whole particles up to the maximum.
  vpCNativeParticleSystem system;
  system.maxParticles = 3;
  system.blendMode = "kBlendAdditiveAlpha";
  // Two sprites for three particles, so the third particle shows that the turn wraps round to the
  // first sprite.
  for (int i = 0; i < 2; ++i) {
    system.imageSprites.push_back(MakeSprite());
    system.imageSprites.back()->CreateBlank(2, 2, 0);
  }
  std::unique_ptr<vpCOperator> create = Make("CreateParticles", &system);
  Give(*create, std::make_unique<vpCOperandReal>(0.75f));
  create->Evaluate(&variables);
  // One evaluation gathers 0.75, less than a whole particle. The second brings it to 1.5, which
  // makes one.
  EXPECT_EQ(system.particles.size(), 0u);
  create->Evaluate(&variables);
  EXPECT_EQ(system.particles.size(), 1u);
  // Twelve evaluations gather 9.0 in all, so only maxParticles holds the count at 3.
  for (int i = 0; i < 10; ++i) create->Evaluate(&variables);
  EXPECT_EQ(system.particles.size(), 3u);
  EXPECT_EQ(system.particles[0]->imageSprite, system.imageSprites[0]) << "sprites in turn";
  EXPECT_EQ(system.particles[1]->imageSprite, system.imageSprites[1]);
  EXPECT_EQ(system.particles[2]->imageSprite, system.imageSprites[0]);
  EXPECT_EQ(system.imageSprites[0]->GetEngineNode()->GetDrawMode(), 2) << "additive";
}
