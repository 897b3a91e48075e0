#pragma once
// FormalCustomControllerWrapper: the privacy controller given to the advertising
// platform. The game shares no device data: every question is refused. Holds the
// manager that created it (identity only).
#include "GameLogic/services/IAdPrivacyController.h"

namespace GameLogic {

class StoreAdManager;

class FormalCustomControllerWrapper : public IAdPrivacyController {
public:
    explicit FormalCustomControllerWrapper(StoreAdManager* manager) : m_Manager(manager) {}
    StoreAdManager* Manager() const { return m_Manager; }

    bool CanUseLocation() const override { return false; }
    std::optional<AdLocation> GetLocation() const override { return std::nullopt; }
    bool CanUsePhoneState() const override { return false; }
    std::string GetDevImei() const override { return {}; }
    bool CanUseWifiState() const override { return false; }
    bool CanUseWriteExternal() const override { return false; }
    std::optional<std::string> GetDevOaid() const override { return std::nullopt; }
    bool CanReadAppList() const override { return false; }
    bool CanUseAndroidId() const override { return false; }
    std::optional<std::string> GetUserPrivacyConfig() const override { return std::nullopt; }

private:
    StoreAdManager* m_Manager;
};

} // namespace GameLogic
