// The publisher and advert services of a game without a distribution platform or adverts.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vpCAdvertManagerNULL.h"
#include "platform/vpCPublisherNULL.h"

// Drives the publisher through its interface, where the one expectation is that the calls return,
// then checks that the advert manager reports state 0 and inactive before and after an update.
// Nothing has to be set up first: no scene, renderer, clock or asset root.
TEST(PublisherAdvertTest, ServicesDoNothingAndTheAdvertsStayIdle) {
  std::unique_ptr<vpIPublisher> publisher = std::make_unique<vpCPublisherNULL>();
  publisher->Startup();
  publisher->OnMainMenuShown();
  publisher->OnOptionsMenuShown();
  publisher->OnSceneCompleted("scene1");
  publisher->OnMiniGameCompleted("scene2");
  publisher->OnMiniGameSkipped("scene3");
  publisher->OnHighScoresShown();
  publisher->Shutdown();

  auto adverts = std::make_unique<vpCAdvertManagerNULL>();
  EXPECT_EQ(adverts->GetState(), 0u);
  EXPECT_FALSE(adverts->IsActive());
  vpIAdvertManager* service = adverts.get();
  service->Update(16);
  service->ReservedNoArg();
  EXPECT_FALSE(service->IsActive());
  EXPECT_EQ(adverts->GetState(), 0u);
}
