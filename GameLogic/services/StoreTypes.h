#pragma once
// Plain values the store platform hands to the game: the signed-in account and
// the outcome of an asynchronous call (login can be cancelled by the player or
// fail; reading the account can fail).
#include <optional>
#include <string>

namespace GameLogic {

struct StoreAccount {
    std::string UnionId; // identifies the user towards compliance
    std::string Name;    // display name
};

enum class StoreCallStatus { Ok, Cancelled, Failed };

struct StoreAccountResult {
    StoreCallStatus Status = StoreCallStatus::Ok;
    std::optional<StoreAccount> Account; // Ok without an account: nobody is signed in
    std::string Error;                   // Failed: what went wrong
};

} // namespace GameLogic
