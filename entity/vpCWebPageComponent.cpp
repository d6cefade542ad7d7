/*
 * Takes a web address from the scene settings and passes it to the platform when OpenPage is
 * called. The address is checked at that moment, not when it is read, so whatever url holds by
 * then goes through IsWebAddress first.
 */
#include "entity/vpCWebPageComponent.h"

#include "core/vpNGlobals.h"
#include "core/vpStringHelpers.h"
#include "engine/EngineLog.h"
#include "entity/EntityNames.h"
#include "platform/vpIPlatform.h"

vpCWebPageComponent::vpCWebPageComponent(vpIEntity* owner) : vpIComponent(owner) {}
vpCWebPageComponent::~vpCWebPageComponent() = default;

void vpCWebPageComponent::InitLua(const vpSettingsMap& settings) {
  url = GetSetting(&settings, GetEntityShortName(GetOwner()));
}

// Writes one line even for an empty address, because Load takes exactly one line off the text and
// the next component's lines must follow.
void vpCWebPageComponent::Save(EngineString& text) {
  text += url;
  text += "\n";
}

// The saved line is passed over: a save never names the page an object opens.
void vpCWebPageComponent::Load(EngineString& text) { StrPopToken(text, "\n"); }

vpIComponent* vpCWebPageComponent::Clone(vpIEntity* newOwner) const {
  return new vpCWebPageComponent(newOwner);
}

bool vpCWebPageComponent::IsWebAddress(const EngineString& address) {
  const std::string& text = address.ToStd();
  for (const char* scheme : {"http://", "https://"}) {
    const std::string prefix = scheme;
    if (text.size() <= prefix.size() || text.compare(0, prefix.size(), prefix) != 0) continue;
    // A host must follow, and nothing that a command line or a shell could take apart.
    const char host = text[prefix.size()];
    if (host == '/' || host == '-') return false;
    // The bytes are read as unsigned, so those of 0x80 and above pass; as signed values they would
    // be negative and fall under the c <= ' ' test.
    for (unsigned char c : text)
      if (c <= ' ' || c == 0x7f || c == '"' || c == '\'' || c == '\\' || c == '`') return false;
    return true;
  }
  return false;
}

// An empty address ends quietly, while a refused one leaves a log line.
void vpCWebPageComponent::OpenPage() const {
  if (!IsWebAddress(url)) {
    if (!url.IsEmpty())
      EngineLog::Write("web page: \"" + url.ToStd() + "\" is not an http or https address; not opened");
    return;
  }
  if (vpNGlobals::platform) vpNGlobals::platform->OpenUrl(url);
}
