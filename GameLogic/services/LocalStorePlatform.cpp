#include "GameLogic/services/LocalStorePlatform.h"

#include "Framework/i18n/Localization.h"

#include "Framework/async/Async.h"
#include "Framework/core/Log.h"
#include "Framework/settings/SettingsJson.h"
#include "Framework/ui/UIModule.h"
#include "GameBase/LaunchOptions.h"

#include <algorithm>
#include <fmt/format.h>

namespace GameLogic {

using Framework::Log;
using nlohmann::json;

namespace {

constexpr const char* DefaultName = N_("玩家");

// The stored record: {"Current": unionId or "", "Accounts": [{"Name", "UnionId"}]}.
struct Record {
    std::string Current;
    std::vector<StoreAccount> Accounts;
};

// False when something is stored but is not a record this build can read.
bool ReadRecord(Record& out) {
    json v = Framework::SettingsJson::Get(Framework::SettingsStore::Instance(), LocalStorePlatform::RecordKey);
    // Nothing stored yet is a valid empty record, so a first run is not taken for a damaged one.
    if (v.is_null()) return true;
    if (!v.is_object()) return false;
    auto cur = v.find("Current");
    auto accounts = v.find("Accounts");
    if (cur == v.end() || !cur->is_string() || accounts == v.end() || !accounts->is_array()) return false;
    out.Current = cur->get<std::string>();
    for (const json& a : *accounts) {
        auto n = a.find("Name");
        auto u = a.find("UnionId");
        // On a JSON value that is not an object, find returns end() and does not throw, so the
        // object test can come after it.
        if (!a.is_object() || n == a.end() || u == a.end() || !n->is_string() || !u->is_string()) return false;
        out.Accounts.push_back({u->get<std::string>(), n->get<std::string>()});
    }
    return true;
}

void WriteRecord(const Record& r) {
    json accounts = json::array();
    for (const StoreAccount& a : r.Accounts) accounts.push_back({{"Name", a.Name}, {"UnionId", a.UnionId}});
    auto& store = Framework::SettingsStore::Instance();
    Framework::SettingsJson::Set(store, LocalStorePlatform::RecordKey, {{"Current", r.Current}, {"Accounts", accounts}});
    store.Save();
}

// The pointer refers into r.Accounts: it holds only while r lives and its list is not changed.
const StoreAccount* FindById(const Record& r, const std::string& unionId) {
    for (const StoreAccount& a : r.Accounts)
        if (a.UnionId == unionId) return &a;
    return nullptr;
}

// The configured code is not range-checked, so a code outside this list gets the default text.
const char* ComplianceMessage(int code) {
    switch (code) {
    case 500: return "";
    case 1000: return "local: the player left the compliance screen";
    case 1001: return "local: the player switched accounts";
    case 9002: return "local: the play-time limit ended the session";
    case 1100: return "local: age limit";
    case 1200: return "local: data request failed";
    default: return "local: other result";
    }
}

} // namespace

LocalStorePlatform::LocalStorePlatform()
    : LocalStorePlatform(GameBase::LaunchOptions::Current().Account, GameBase::LaunchOptions::Current().Compliance) {}

LocalStorePlatform::LocalStorePlatform(const std::string& signInAs, int complianceCode)
    : m_ComplianceCode(complianceCode) {
    // With no name given, the stored current account stays as it is, so an earlier sign-in carries
    // over.
    if (signInAs.empty()) return;
    std::string error;
    if (!SignIn(signInAs, &error)) Log::Warning("本地商店平台: 无法以 \"{0}\" 登录: {1}", signInAs, error);
}

// An open sign-in window sees its platform gone and closes itself.
LocalStorePlatform::~LocalStorePlatform() = default;

std::string LocalStorePlatform::UnionIdFor(const std::string& name) {
    // FNV-1a: stable across runs and builds, unlike std::hash.
    uint64_t h = 1469598103934665603ull;
    // Reading bytes as unsigned keeps those from 0x80 up from being sign-extended where char is
    // signed, which would give non-ASCII names other identifiers.
    for (unsigned char c : name) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Padded to sixteen hex digits, so an identifier is always 22 characters long. Changing the
    // hash or this format would cut names off from their stored accounts.
    return fmt::format("local-{:016x}", h);
}

std::string LocalStorePlatform::CleanName(const std::string& name, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return std::string();
    };
    size_t b = name.find_first_not_of(" \t");
    if (b == std::string::npos) return fail(N_("账号名称为空"));
    size_t e = name.find_last_not_of(" \t");
    // For two spaces, "Ann" and a tab, b is 2 and e is 4, so three characters from position 2 are
    // kept. Spaces inside the name stay.
    std::string n = name.substr(b, e - b + 1);
    // Counts bytes after trimming, not characters: sixteen three-byte UTF-8 characters make 48 and
    // still pass.
    if (n.size() > MaxNameBytes) return fail(N_("账号名称过长"));
    // Without the cast, a signed char would make the bytes of UTF-8 characters negative, and they
    // would be refused as control characters.
    if (std::any_of(n.begin(), n.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; }))
        return fail(N_("账号名称含有控制字符"));
    return n;
}

StoreAccountResult LocalStorePlatform::ReadCurrent() const {
    Record r;
    if (!ReadRecord(r)) return {StoreCallStatus::Failed, std::nullopt, "本地账号记录无法读取"};
    if (r.Current.empty()) return {};
    const StoreAccount* a = FindById(r, r.Current);
    if (!a) return {StoreCallStatus::Failed, std::nullopt, "本地账号记录中没有当前账号"};
    return {StoreCallStatus::Ok, *a, {}};
}

std::optional<StoreAccount> LocalStorePlatform::SignIn(const std::string& name, std::string* error) {
    std::string clean = CleanName(name, error);
    if (clean.empty()) return std::nullopt;
    Record r;
    if (!ReadRecord(r)) {
        // Keep what was there for a look; the player still gets in.
        auto& store = Framework::SettingsStore::Instance();
        // Must come before WriteRecord below, which overwrites the unreadable value under
        // RecordKey.
        store.SetJson(BrokenRecordKey, store.GetJson(RecordKey));
        Log::Warning("本地账号记录无法读取，已另存为 {0}", BrokenRecordKey);
        // ReadRecord may have filled in Current and some accounts before it met a bad entry, so
        // start again from an empty record.
        r = Record();
    }
    StoreAccount account{UnionIdFor(clean), clean};
    if (!FindById(r, account.UnionId)) r.Accounts.push_back(account);
    r.Current = account.UnionId;
    WriteRecord(r);
    return account;
}

std::string LocalStorePlatform::SuggestedName() const {
    Record r;
    // SignIn appends only new accounts, so back() is the one created last.
    if (ReadRecord(r) && !r.Accounts.empty()) return r.Accounts.back().Name;
    return DefaultName;
}

Framework::Task<StoreAccountResult> LocalStorePlatform::GetCurrentAccount() {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    co_await Framework::Async::NextFrame(); // as the store answers: later
    co_return ReadCurrent();
}

Framework::Task<StoreAccountResult> LocalStorePlatform::Login(std::vector<std::string> scopes) {
    co_await Framework::Async::BindLifetime(m_Lifetime);
    for (const std::string& s : scopes)
        if (s != "basic_info")
            co_return StoreAccountResult{StoreCallStatus::Failed, std::nullopt, "不支持的授权范围 " + s};
    if (m_LoginPending) co_return StoreAccountResult{StoreCallStatus::Failed, std::nullopt, "登录已在进行中"};

    auto& ui = Framework::UIModule::Instance();
    const std::string window = LoginWindow;
    m_LoginAnswer.reset();
    if (!ui.ShowUI(window, {std::any(LoginRequest{m_Lifetime.Watch(), this})}))
        co_return StoreAccountResult{StoreCallStatus::Failed, std::nullopt, "本地登录窗口无法打开"};
    m_LoginPending = true;
    // A window that goes away without an answer (closed with the app) is a cancel.
    co_await Framework::Async::WaitUntil(
        [this, &ui, &window] { return m_LoginAnswer.has_value() || !ui.FindWindowAnyState(window); });
    m_LoginPending = false;
    StoreAccountResult answer = m_LoginAnswer.value_or(StoreAccountResult{StoreCallStatus::Cancelled, std::nullopt, {}});
    m_LoginAnswer.reset();
    if (ui.FindWindowAnyState(window)) ui.CloseUI(window);
    co_return answer;
}

bool LocalStorePlatform::AnswerLogin(const std::optional<std::string>& name, std::string* error) {
    if (!m_LoginPending || m_LoginAnswer) {
        if (error) *error = N_("没有进行中的登录");
        return false;
    }
    if (!name) {
        m_LoginAnswer = StoreAccountResult{StoreCallStatus::Cancelled, std::nullopt, {}};
        return true;
    }
    std::optional<StoreAccount> account = SignIn(*name, error);
    if (!account) return false;
    m_LoginAnswer = StoreAccountResult{StoreCallStatus::Ok, account, {}};
    return true;
}

void LocalStorePlatform::Logout() {
    Record r;
    if (!ReadRecord(r)) return; // nothing readable to sign out of; keep it as it is
    if (r.Current.empty()) return;
    r.Current.clear();
    WriteRecord(r);
}

void LocalStorePlatform::RegisterComplianceCallback(ComplianceHandler handler) { m_Compliance = std::move(handler); }

void LocalStorePlatform::StartCompliance(const std::string& userIdentifier) {
    ReportCompliance(userIdentifier).Forget(m_Lifetime);
}

Framework::Task<> LocalStorePlatform::ReportCompliance(std::string userIdentifier) {
    co_await Framework::Async::NextFrame();
    Record r;
    const bool known = ReadRecord(r) && FindById(r, userIdentifier);
    // An unknown user cannot be checked: the service answers with its data-request failure.
    const int code = known ? m_ComplianceCode : 1200;
    if (!m_Compliance) {
        Log::Warning("本地商店平台: 未注册防沉迷回调，结果 {0} 被丢弃", code);
        co_return;
    }
    ComplianceHandler handler = m_Compliance; // the handler may replace itself
    handler(code, ComplianceMessage(code));
}

} // namespace GameLogic
