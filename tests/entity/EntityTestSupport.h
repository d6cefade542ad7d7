/*
 * Gives each test fresh factories and its own string table by replacing the vpNGlobals pointers in
 * SetUp and restoring them in TearDown. Entities are made through those globals, and texts a test
 * puts in m_strings are found through vpNGlobals::stringTable.
 */
#pragma once
// Installs the component and entity factories and a small string table for the tests.
#include <gtest/gtest.h>

#include <string>

#include "core/vpNGlobals.h"
#include "engine/EngineString.h"
#include "entity/vpCHOGComponentFactory.h"
#include "entity/vpCHOGEntityFactory.h"
#include "platform/vpIStringTable.h"
#include "tests/support/ServiceFixture.h"

class EntityTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_savedComponentFactory = vpNGlobals::componentFactory;
    m_savedEntityFactory = vpNGlobals::entityFactory;
    m_savedStringTable = vpNGlobals::stringTable;
    vpNGlobals::componentFactory = new vpCHOGComponentFactory();
    vpNGlobals::componentFactory->RegisterComponents();
    vpNGlobals::entityFactory = new vpCHOGEntityFactory();
    vpNGlobals::stringTable = &m_strings;
  }
  void TearDown() override {
    // The globals still point at the factories made in SetUp, so the deletes must come before the
    // saved pointers return. A test has to delete its entities earlier, in its own body or in a
    // derived TearDown.
    delete vpNGlobals::entityFactory;
    delete vpNGlobals::componentFactory;
    vpNGlobals::componentFactory = m_savedComponentFactory;
    vpNGlobals::entityFactory = m_savedEntityFactory;
    vpNGlobals::stringTable = m_savedStringTable;
  }

  MapStringTable m_strings;

 private:
  vpCHOGComponentFactory* m_savedComponentFactory = nullptr;
  vpCHOGEntityFactory* m_savedEntityFactory = nullptr;
  vpIStringTable* m_savedStringTable = nullptr;
};
