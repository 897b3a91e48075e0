#pragma once
// TweenManager::Node: the state of one tween or sequence. Private to Engine/anim;
// everything else goes through Tween / Sequence handles.
#include "Engine/anim/TweenManager.h"

#include <string>

namespace Engine {

struct TweenManager::Node {
    uint64_t id = 0;
    uint64_t parent = 0; // owning sequence, 0 at top level
    bool isSequence = false;

    float duration = 0.f; // one loop (a sequence: its timeline length)
    float delay = 0.f;
    int loops = 1; // -1 forever
    LoopType loopType = LoopType::Restart;
    Ease ease = kDefaultEase;
    bool unscaled = false;

    Apply apply;
    std::function<void()> onComplete;
    uint64_t linkKey = 0;
    std::function<bool()> alive;

    double pos = 0.0; // own timeline position, delay included
    int lastLoop = 0;
    bool started = false;   // left its delay at least once
    bool completed = false; // reached its end (OnComplete fired for this pass)
    bool killed = false;
    bool paused = false;

    struct Child {
        uint64_t id;
        double start;
    };
    std::vector<Child> children; // sequence only, insertion order
    double lastStart = 0.0;      // where Join puts the next tween
    double innerPos = 0.0;       // last inner time the children were sought to

    bool Forever() const { return loops < 0; }
    double FullLength() const { return delay + double(duration) * (loops < 1 ? 1 : loops); }
};

} // namespace Engine
