#pragma once

#include "core/ISceneUser.h"
#include "core/SingletonBehaviour.h"
#include "net/ExchangeList.h"
#include "net/ICryption.h"
#include "realname/IDInfo.h"
#include "realname/IDRequest.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zeph {

// The client of the real-name service: asks whether the player is verified, submits a name and
// ID-card number, and reports each login of a verified player. Requests are signed form posts
// (see GetSendStr) driven from this component's frame update with their own time-out. The last
// result is kept encrypted under "ID_Zeph", reduced to pi, age and status. Requests only go to
// an https address or to this machine, since they carry personal data.
class IdAuthentic : public SingletonBehaviour<IdAuthentic>, public ISceneUser {
public:
    // The managers the check uses: the host bridge (app ids) and the records (player id).
    std::span<const ManagerNeed> NeededManagers() const override;
    // Preference key of the kept result.
    static constexpr std::string_view kIdKey = "ID_Zeph";
    // Oldest age of a minor; older players pass.
    static constexpr int kMinorAge = 17;
    // Time-out of a request when the scene sets none, in seconds.
    static constexpr int kDefaultTimeout = 3;

    std::string Url;                                   // base address ending in "/"; empty: setting
    std::string CheckID = "api/open/realNameAuth";     // path of the verification
    std::string QueryName = "api/open/queryRealName";  // path of the query
    std::string Login = "api/open/loginReport";        // path of the login report
    int Timeout = kDefaultTimeout;                     // request time-out in seconds (at least 1)

    // Reads the kept result; an absent, unreadable or undecryptable one changes nothing.
    void LoadIDInfo();
    // 0 without a result; 1 for a minor; for an adult 2 when its status is 2, else 3.
    int idState() const;
    // The current result, or nullopt.
    const std::optional<IDInfo>& Info() const { return idInfo; }
    // Takes the version document's secret, encrypted with the built-in cipher; one that does
    // not decrypt (or is empty) is logged and the current secret stays.
    void setAppSecret(std::string_view str);
    // Keeps a result (only pi, age and status) in memory and under "ID_Zeph".
    void setIDInfo(const IDInfo& data);
    // Asks whether the player is verified.
    void sendQuery(IDRequest::AnswerHandler callbackHandler, IDRequest::ErrorHandler errorHandler);
    // Submits a legal name and ID-card number for verification.
    void sendCheckID(std::string_view checkName, std::string_view checkId,
                     IDRequest::AnswerHandler callbackHandler,
                     IDRequest::ErrorHandler errorHandler);
    // Reports the login of the verified player; nothing without a result.
    void sendLoginReport();
    // The signed form body: `str`, "&sign=" and the MD5 of `str` + ":" + `appSecret`.
    static std::string GetSendStr(std::string_view str, std::string_view appSecret);
    // Lowercase hexadecimal MD5 digest of the UTF-8 bytes of `input`.
    static std::string GetMD5WithString(std::string_view input);
    // Removes and returns the oldest error of a request that timed out, or nullopt.
    std::optional<NetError> ConsumeError() { return _requests.ConsumeError(); }
    // Number of requests being driven.
    std::size_t PendingCount() const { return _requests.Size(); }

protected:
    // Takes the address and the secret from the build settings and reads the kept result.
    void Awake() override;
    // Drives every request under way.
    void Update(float deltaTime) override;

private:
    // Posts a signed form to Url + `path`; refused (error handler, 1001) for an address that is
    // neither https nor this machine, or with an empty body.
    void Send(const std::string& path, const std::string& data,
              IDRequest::AnswerHandler callbackHandler, IDRequest::ErrorHandler errorHandler);
    // The player record's GUID ("" before the record is loaded).
    static std::string PlayerId();
    // Current Unix time in whole seconds.
    static std::int64_t UnixSeconds();

    std::optional<IDInfo> idInfo;                // the current result
    std::string AppSecret;                       // signs the requests; never logged
    std::shared_ptr<const ICryption> _cryption;  // identity: bodies travel as plain forms
    ExchangeList<IDRequest> _requests;           // requests being driven
};

}  // namespace zeph
