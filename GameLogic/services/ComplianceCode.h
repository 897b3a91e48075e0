#pragma once
// The age-compliance results the game reacts to; any other code is the store
// service's own and only logged.
namespace GameLogic {

struct ComplianceCode {
    static constexpr int LoginSuccess = 500;
    static constexpr int Exited = 1000;
    static constexpr int SwitchAccount = 1001;
    static constexpr int PeriodRestrict = 9002;
    static constexpr int AgeLimit = 1100;
    static constexpr int InvalidClientOrNetworkError = 1200;
};

} // namespace GameLogic
