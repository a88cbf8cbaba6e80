/*
 * Talks to the real-name service and keeps its result in memory and, encrypted, in the
 * preferences. Awake prepares the cipher, address, stored record and secret, which the requests
 * then rely on. Each request builds a form text, signs it with the app secret and passes it to
 * Send, which wraps it in an IDRequest that Update drives until it ends. Answers reach the
 * caller's handlers only; storing a result takes a separate call to setIDInfo.
 */
#include "realname/IdAuthentic.h"

#include "config/BuildSettings.h"
#include "core/SceneContext.h"
#include "core/Utils.h"
#include "engine/crypto/Crypto.h"
#include "engine/http/Http.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"
#include "engine/time/Clock.h"
#include "host/SDKManager.h"
#include "net/AES.h"
#include "net/Address.h"
#include "net/NoCryption.h"
#include "player/DataManager.h"
#include "player/PlayerData.h"
#include "player/SaveCodec.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace zeph {

namespace {

// The content type of every request.
constexpr const char* kContentType = "application/x-www-form-urlencoded";

// The save cipher, or nullopt (logged) when the save key setting is not usable.
std::optional<SaveCodec> Codec() {
    std::optional<SaveCodec> codec = SaveCodec::Create(BuildSettings::Current().saveKey);
    if (!codec) {
        engine::Log::Error("IDInfo not kept: the save key setting is not usable");
    }
    return codec;
}

// The host's app id and sub-app id.
std::pair<int, int> AppIds() {
    SDKManager& sdk = SceneContext::Get<SDKManager>();
    return std::pair{sdk.GetAppID(), sdk.GetSubAppID()};
}

}  // namespace

std::span<const ManagerNeed> IdAuthentic::NeededManagers() const {
    // AppIds and PlayerId fetch these two managers from the scene context, so both have to be
    // listed.
    return SceneNeeds<SDKManager, DataManager>::kList;
}

void IdAuthentic::Awake() {
    // Send dereferences this pointer unchecked, so it must be set before the first request.
    _cryption = std::make_shared<NoCryption>();
    // An address that is already set wins over the build setting.
    if (Url.empty()) {
        Url = BuildSettings::Current().realNameUrl;
    }
    LoadIDInfo();
    // Assigned unconditionally, so a secret passed to setAppSecret before Awake is overwritten
    // here.
    AppSecret = BuildSettings::Current().realNameAppSecret;
}

void IdAuthentic::Update(float deltaTime) {
    _requests.Update(deltaTime);
}

void IdAuthentic::LoadIDInfo() {
    const std::optional<std::string> stored = engine::Prefs::Current().GetString(kIdKey);
    if (!stored || stored->empty()) {
        return;
    }
    const std::optional<SaveCodec> codec = Codec();
    // Each step passes nullopt on, so an unusable key, a failed decryption or an unreadable record
    // all end in the return below with idInfo unchanged.
    const std::optional<std::string> plain = codec ? codec->Decrypt(*stored).plain : std::nullopt;
    std::optional<IDInfo> info = plain ? engine::ParseRecord<IDInfo>(*plain) : std::nullopt;
    if (!info) {
        return;
    }
    idInfo = info->Kept();
    if (!info->real_name.empty() || !info->id_card.empty() || !info->ids.md5_id_card.empty()) {
        setIDInfo(*info);  // a record kept with personal data is stored again without it
    }
}

// Gives 0 without a record, 1 for an age up to and including kMinorAge, and above that 2 when the
// status is 2, otherwise 3. The status of a record at or below kMinorAge is therefore not looked
// at.
int IdAuthentic::idState() const {
    if (!idInfo) {
        return 0;
    }
    if (idInfo->age > kMinorAge) {
        return idInfo->status == 2 ? 2 : 3;
    }
    return 1;
}

void IdAuthentic::setAppSecret(std::string_view str) {
    // Expects the secret in encrypted form. Empty input skips decryption, and any failure leaves
    // the previous AppSecret in place.
    std::optional<std::string> secret = str.empty() ? std::nullopt : AES::Decrypt(str);
    if (!secret || secret->empty()) {
        engine::Log::Error("AppSecret not taken: it does not decrypt with the built-in key");
        return;
    }
    AppSecret = std::move(*secret);
}

void IdAuthentic::setIDInfo(const IDInfo& data) {
    // Memory is updated before storage, so the result holds for this session even if it cannot be
    // saved. Encryption then works on the reduced copy, which keeps the name and number out of the
    // preferences.
    idInfo = data.Kept();
    const std::optional<SaveCodec> codec = Codec();
    const std::optional<std::string> cipher =
        codec ? codec->Encrypt(engine::RecordToText(*idInfo)) : std::nullopt;
    if (!cipher || !engine::Prefs::Current().SetString(kIdKey, *cipher)) {
        engine::Log::Error("get error while save IDInfo : the record could not be stored \n ");
    }
}

std::string IdAuthentic::PlayerId() {
    const DataManager& data = SceneContext::Get<DataManager>();
    // The store is tested before the player is read; without one the id is empty and the request
    // still goes out with a blank player_id.
    return data.Store() ? data.Player().GUID : std::string();
}

std::int64_t IdAuthentic::UnixSeconds() {
    // The division drops the last three digits: 1700000000123 becomes 1700000000.
    return Utils::GetTimeStamp(engine::Clock::Now()) / 1000;
}

void IdAuthentic::sendQuery(IDRequest::AnswerHandler callbackHandler,
                            IDRequest::ErrorHandler errorHandler) {
    engine::Log::Info("sendQuery");
    const auto [appId, subAppId] = AppIds();
    // The fields stand in alphabetical order, as in the other two requests. The signature is
    // computed over this exact text, so reordering fields changes it.
    const std::string form = "app_id=" + std::to_string(appId) + "&player_id=" + PlayerId() +
                             "&sub_app_id=" + std::to_string(subAppId) +
                             "&time=" + std::to_string(UnixSeconds());
    Send(QueryName, GetSendStr(form, AppSecret), std::move(callbackHandler),
         std::move(errorHandler));
}

void IdAuthentic::sendCheckID(std::string_view checkName, std::string_view checkId,
                              IDRequest::AnswerHandler callbackHandler,
                              IDRequest::ErrorHandler errorHandler) {
    engine::Log::Info("sendCheckID");
    const auto [appId, subAppId] = AppIds();
    // No time field is sent here, unlike in the query and the login report.
    const std::string form = "app_id=" + std::to_string(appId) +
                             "&id_card=" + std::string(checkId) + "&player_id=" + PlayerId() +
                             "&real_name=" + std::string(checkName) +
                             "&sub_app_id=" + std::to_string(subAppId);
    Send(CheckID, GetSendStr(form, AppSecret), std::move(callbackHandler), std::move(errorHandler));
}

void IdAuthentic::sendLoginReport() {
    // The report carries the record's pi, so there is nothing to send before a record exists.
    if (!idInfo) {
        return;
    }
    const auto [appId, subAppId] = AppIds();
    const std::string form =
        "app_id=" + std::to_string(appId) + "&pi=" + idInfo->pi + "&player_id=" + PlayerId() +
        "&sub_app_id=" + std::to_string(subAppId) + "&time=" + std::to_string(UnixSeconds());
    // Both handlers are empty, so no caller learns how the report went.
    Send(Login, GetSendStr(form, AppSecret), {}, {});
}

// Signs the form by hashing it together with the secret, then appends the digest to the form
// alone. For the form a=1 and the secret k, the text a=1:k is hashed and the body becomes
// a=1&sign= followed by the digest; the secret itself is not in the body.
std::string IdAuthentic::GetSendStr(std::string_view str, std::string_view appSecret) {
    std::string input(str);
    input += ':';
    input += appSecret;
    std::string body(str);
    body += "&sign=";
    body += GetMD5WithString(input);
    return body;
}

std::string IdAuthentic::GetMD5WithString(std::string_view input) {
    std::string digest = engine::Crypto::Md5Hex(input);
    // Makes the digest lower case whatever case Md5Hex returns. The unsigned char parameter
    // matters because tolower is undefined for negative values.
    std::transform(digest.begin(), digest.end(), digest.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return digest;
}

void IdAuthentic::Send(const std::string& path, const std::string& data,
                       IDRequest::AnswerHandler callbackHandler,
                       IDRequest::ErrorHandler errorHandler) {
    // Empty data ends here without a request, and neither handler is called.
    if (data.empty()) {
        return;
    }
    // A Timeout of zero or less is raised to one second; the value limits both the HTTP request
    // and the exchange around it.
    const float timeout = static_cast<float>(std::max(Timeout, 1));
    // Stays nullopt when the address is refused or the encryption gives no body. The IDRequest is
    // created all the same, so the caller hears of the failure through its error handler at the
    // first update.
    std::optional<engine::HttpRequest> http;
    const std::optional<std::string> body = _cryption->ConductEncryption(data);
    if (!Address::IsPrivate(Url)) {
        engine::Log::Error("real-name request " + path +
                           " refused: the service address is neither https nor this machine");
    } else if (body) {
        http.emplace();
        http->method = engine::HttpMethod::Post;
        http->url = Url + path;
        http->timeoutSeconds = timeout;
        http->headers.emplace_back("Content-Type", kContentType);
        http->body = *body;
    }
    auto request =
        std::make_shared<IDRequest>(engine::Http::Shared(), path, std::move(http), _cryption,
                                    std::move(callbackHandler), std::move(errorHandler));
    request->Send(timeout);
    // The list takes over the request, and Update advances it from there.
    _requests.Add(std::move(request));
}

}  // namespace zeph
