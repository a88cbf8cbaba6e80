#pragma once

#include "core/ISceneUser.h"
#include "engine/scene/Component.h"
#include "realname/IDInfo.h"
#include "realname/IIdSubmitter.h"
#include "startup/VersionJson.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace zeph {

class IdPage;
struct IPInfo;

// The controller of the start scene. From its first frame it runs the start-up sequence once,
// one state per step: the version document, the table refresh, the package update, the IP
// check, the real-name check and the connection to the game server, then the main scene. Each
// step starts a request and parks the machine in Wait; only the request's handler moves it on.
// A progress bar creeps by 0.01 a frame toward the target each step raises; once full the main
// scene is loaded. Problems are shown in the tip panel, whose OK runs the action the problem set.
class StartPage : public engine::Component, public IIdSubmitter, public ISceneUser {
public:
    // The managers the sequence uses: the host bridge, the records, the game server, the real-name
    // check, the scene loader, sounds and texts.
    std::span<const ManagerNeed> NeededManagers() const override;
    // The steps of the sequence.
    enum class State {
        Start = 0,
        Wait = 1,
        CheckVersion = 2,
        UpdateTbl = 3,
        UpdatePackage = 4,
        CheckIP = 5,
        CheckID = 6,
        Connect = 7,
        EnterGame = 8,
    };
    // What a newer version document asks for.
    enum class EUpdateType { Config = 1, Package = 2 };

    // Bar increment per frame.
    static constexpr float kStep = 0.01f;
    // Failed real-name submissions after which OK quits.
    static constexpr int kMaxCheckIDFails = 3;
    // Text of a submission that did not reach the real-name service.
    static constexpr std::string_view kNetworkFailKey = "IdAuthentic_network";

    engine::Slider* ProgressSlider = nullptr;  // progress bar, 0 to 1
    engine::GameObject* TipsObj = nullptr;     // the tip panel
    engine::Text* Tips = nullptr;              // message of the tip panel
    engine::Button* SureTipBtn = nullptr;      // OK of the tip panel
    IdPage* idPanel = nullptr;                 // the real-name entry panel
    engine::Button* BtnAge = nullptr;          // opens the age-rating notice
    engine::Button* BtnCloseAge = nullptr;     // closes the age-rating notice
    engine::GameObject* AgeObj = nullptr;      // the age-rating notice

    // Chooses the first working state: the version check when the host asks for an update
    // check, else the real-name check or the connection as the host says.
    void OnClickStartBtn();
    // Stores the audit flag, sets it on the host bridge and reloads the tables of that set.
    void SetInAudit(bool inAudit);
    // Submits a legal name and ID-card number (the ID panel's OK); ignored while one is sent.
    void sendCheckID(const std::string& checkName, const std::string& checkId) override;
    // Judges a real-name answer (nullopt: none); `isQuery` is true for an answer to a
    // submission and false for the answer to a query.
    void checkIDs(const std::optional<IDInfo>& msg, bool isQuery);
    // Counts and reports a submission the real-name service refused.
    void showCheckFail();
    // Reports a submission that did not reach the service: not counted, the entry kept.
    void showNetworkFail();
    // Result of the connection.
    void connectBack(bool success);
    // OK of the tip panel: runs the action of the problem shown (again on a second press).
    void OnClickSureTipBtn();
    // Shows the age-rating notice.
    void OnClickAgeBtn();
    // Hides the age-rating notice.
    void OnClickCloseAgeBtn();

    // The current state.
    State CurrentState() const { return _state; }
    // The states entered so far, in order (Wait not counted).
    const std::vector<State>& Visited() const { return _visited; }
    // The value shown on the bar.
    float CurrentProgress() const { return _currentPro; }
    // Whether the real-name check is to run.
    bool NeedCheckID() const { return needCheckID; }

protected:
    // Binds the tip panel's OK and the age notice's buttons.
    void Awake() override;
    // Reports the login screen, decides the audit flag, loads the tables, starts the music and
    // the sequence.
    void Start() override;
    // Runs the current state's entry action, then advances the bar.
    void Update(float deltaTime) override;

private:
    // Entry actions of the states.
    void UpdateCheckVersion();
    void UpdateTbl();
    void UpdatePackage();
    void UpdateCheckIP();
    void UpdateCheckID();
    void UpdateConnect();
    void UpdateEnterGame();
    // Advances the bar; loads the main scene once it is full.
    void UpdateProcess();

    // Handles the version document's text.
    void OnVersion(const std::string& text);
    // Continues after the version document could not be had: the host decides the check.
    void OnVersionFailed();
    // Handles the table document's text.
    void OnTables(const std::string& text);
    // Handles the IP lookup's answer.
    void OnIP(const std::string& text);
    // Continues without an IP answer.
    void OnIPFailed();
    // Moves to `state`, recording it.
    void Enter(State state);
    // Parks the machine until a handler moves it on.
    void Wait() { _state = State::Wait; }
    // Starts the GET routine.
    void Get(const std::string& address, std::function<void(const std::string&)> success,
             std::function<void()> failure);
    // Shows the tip panel with the text of `key`; OK runs `action`.
    void ShowTip(std::string_view key, std::function<void()> action);
    // Hides the tip panel.
    void HideTip();
    // Shows the ID panel for new input.
    void OpenIdPanel();
    // Hides the ID panel.
    void HideIdPanel();
    // Stops a minor: the age tip, whose OK quits.
    void StopMinor();
    // Quits the application.
    static void Quit();
    // Connects with the player's GUID.
    void ConnectToServer();

    State _state = State::Start;            // current step
    std::optional<VersionJson> _version;    // the document of a needed update
    float _currentPro = 0;                  // value shown on the bar
    float _progress = 0;                    // target of the bar
    std::function<void()> _tipsSureAction;  // what OK on the tip panel does
    bool needCheckID = false;               // the real-name check is to run
    int checkIDCount = 0;                   // failed submissions in this launch
    bool _submitting = false;               // a submission is under way
    std::vector<State> _visited;            // states entered, in order
};

}  // namespace zeph
