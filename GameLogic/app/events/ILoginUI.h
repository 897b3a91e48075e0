#pragma once
// ILoginUI: store-platform login events.

namespace GameLogic {

class ILoginUI {
public:
    virtual ~ILoginUI() = default;
    virtual void OnRoleLogin(bool isReconnect) = 0;
    virtual void OnRoleLoginOut() = 0;
};

} // namespace GameLogic
