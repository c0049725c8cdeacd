#pragma once

#include <functional>
#include <string>

#include "engine/scene/component.h"

/// The second half of the boot, done when it is added: sound, pools and every manager's `InitInfo`.
class LoadingMgr : public engine::Component {
public:
    enum class Language { Chinese, English };

    /// `isDebug` shows the frame rate and the log viewer, and turns the tagged log on.
    explicit LoadingMgr(bool isDebug = false) : isDebug(isDebug) {}

    /// The last one that was made, or null.
    static LoadingMgr* Inst();
    engine::Node& RootObject() const { return GetNode(); }

    void InitCallBack(std::function<void()> callback) { m_OnInitCallBack = std::move(callback); }
    /// Runs when the last sound has been loaded.
    static void LoadSoundCompeleted() {}
    void InitSDK();
    void InitLanguage();
    bool JudgeCountryCodeIsCN() const { return CurCountryCode.find("CN") != std::string::npos; }

    Language CurLanguageType = Language::Chinese;
    std::string CurCountryCode;
    /// Stops the time-out.
    bool IsLoadCompleteScene = false;

private:
    void Awake() override;
    void Start() override;
    void Update(float deltaTime) override;

    static constexpr float m_maxTimeOut = 30;

    bool isDebug;
    float m_CurTimeOut = m_maxTimeOut;
    std::function<void()> m_OnInitCallBack;
};
