#pragma once
// ICommonUI_Event: the event-bus ids of shared UI, one per event, interned from
// "ICommonUI_Event.<Field>" when the program starts. Ids are process-local: never store them.

namespace GameLogic {

class ICommonUI_Event {
public:
    static const int OnHandBookDesChanged;
    static const int ShowSingleTips;
    static const int ShowGuideTips;
    static const int CloseGuideTips;
    static const int GuideLaunchEffect;
    static const int GuideCameraEffect;
};

} // namespace GameLogic
