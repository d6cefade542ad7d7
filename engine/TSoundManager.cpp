#include "engine/TSoundManager.h"

TSoundManager* TSoundManager::sInstance = nullptr;

TSoundManager::TSoundManager(bool headless)
    : mHeadless(headless)
{
}

TSoundManager::~TSoundManager() = default;

bool TSoundManager::Create(bool headless)
{
    if (sInstance == nullptr)
        sInstance = new TSoundManager(headless);
    return true;
}

TSoundManager* TSoundManager::Get()
{
    return sInstance;
}

void TSoundManager::Destroy()
{
    delete sInstance;
    sInstance = nullptr;
}

void TSoundManager::DeliverNotices()
{
}
