#pragma once

// The engine's sound manager: owns the mixer, plays sounds in volume groups and hands
// completion notices to the main thread.
class TSoundManager
{
public:
    static bool Create(bool headless);
    static TSoundManager* Get();
    static void Destroy();

    // Called on the main thread during the frame: delivers the completion notices queued
    // by the audio thread since the last call.
    void DeliverNotices();

    bool IsHeadless() const { return mHeadless; }

private:
    explicit TSoundManager(bool headless);
    ~TSoundManager();

    bool mHeadless;
    static TSoundManager* sInstance;
};
