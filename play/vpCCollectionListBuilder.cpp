#include "play/vpCCollectionListBuilder.h"

vpCCollectionListBuilder::vpCCollectionListBuilder() = default;
vpCCollectionListBuilder::~vpCCollectionListBuilder() = default;

void vpCCollectionListBuilder::Build(const std::vector<vpCEntityLayer*>&, uint32_t) {}
