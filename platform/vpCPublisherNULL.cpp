/*
 * Gives the publisher interface empty bodies, so callers can start it, notify it and shut it down
 * without a special case.
 */
#include "platform/vpCPublisherNULL.h"

void vpCPublisherNULL::OnMiniGameSkipped(const EngineString&) {}
void vpCPublisherNULL::OnSceneCompleted(const EngineString&) {}
void vpCPublisherNULL::OnMainMenuShown() {}
void vpCPublisherNULL::OnOptionsMenuShown() {}
void vpCPublisherNULL::OnMiniGameCompleted(const EngineString&) {}
void vpCPublisherNULL::OnHighScoresShown() {}
vpCPublisherNULL::~vpCPublisherNULL() = default;
void vpCPublisherNULL::Startup() {}
void vpCPublisherNULL::Shutdown() {}
