#pragma once
// IAdPrivacyController: the questions the advertising platform asks the game
// about device data before it collects any.
#include <optional>
#include <string>

namespace GameLogic {

struct AdLocation {
    double Latitude = 0.0;
    double Longitude = 0.0;
};

class IAdPrivacyController {
public:
    virtual ~IAdPrivacyController() = default;
    virtual bool CanUseLocation() const = 0;
    virtual std::optional<AdLocation> GetLocation() const = 0;
    virtual bool CanUsePhoneState() const = 0;
    virtual std::string GetDevImei() const = 0;
    virtual bool CanUseWifiState() const = 0;
    virtual bool CanUseWriteExternal() const = 0;
    virtual std::optional<std::string> GetDevOaid() const = 0;
    virtual bool CanReadAppList() const = 0;
    virtual bool CanUseAndroidId() const = 0;
    virtual std::optional<std::string> GetUserPrivacyConfig() const = 0;
};

} // namespace GameLogic
