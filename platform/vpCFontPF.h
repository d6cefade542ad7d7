#pragma once
// The font adapter: a ".mvec" font file name and a line size.
#include <memory>

#include "platform/vpIFont.h"

class vpCFontPF : public vpIFont {
 public:
  // The file is the name cut at its first "." with ".mvec" appended
  // ("fonts/HOGList.ttf" reads fonts/HOGList.mvec).
  vpCFontPF(const EngineString& name, int lineSize);
  void SetFileName(const EngineString& name) override { m_fileName = name; }
  void SetLineSize(int size) override { m_lineSize = int16_t(size & 0xffff); }
  EngineString GetFileName() override { return m_fileName; }
  int16_t GetLineSize() override { return m_lineSize; }

 private:
  EngineString m_fileName;
  int16_t m_lineSize = 0;
};

// The font cache lookup: the same name and line size give the same font object.
std::shared_ptr<vpIFont> GetFont(const EngineString& name, int lineSize);
// Releases every cached font.
void ClearFontCache();
