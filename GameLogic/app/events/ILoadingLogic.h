#pragma once
// ILoadingLogic: loading-screen events.

namespace GameLogic {

class ILoadingLogic {
public:
    virtual ~ILoadingLogic() = default;
    virtual void LoadingComplete() = 0;
};

} // namespace GameLogic
