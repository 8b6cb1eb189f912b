#pragma once

#include "engine/device/Device.h"
#include "platform/process/ChildProcess.h"

namespace tuskhold {

class FileSystem;

/// The real machine. It must not outlive the window.
class SdlDevice : public Device {
public:
    /// The option with which the program, given a title and a text, calls `RunMessageBox` and nothing else.
    static constexpr const char* MessageOption = "--message-box";

    explicit SdlDevice(FileSystem& dataFolder);
    ~SdlDevice() override;

    DateTime Now() const override;
    std::optional<BootTime> BootClock() const override;
    eSystemLanguage SystemLanguage() const override;
    std::string UniqueIdentifier() override;
    std::string AppIdentifier() const override { return "org.tuskhold.Tuskhold"; }
    std::string AppVersion() const override;
    std::string AdKey() const override;
    void Vibrate(std::chrono::milliseconds length) override;
    void OpenUrl(const std::string& url) override;

    /// A box holds up the process that shows it, so a second one does, and the game can go on or be quit.
    void ShowMessage(const std::string& title, const std::string& text) override;

    /// Returns once the player has closed the box.
    static void RunMessageBox(const std::string& title, const std::string& text);

private:
    class Motor;

    /// What names the machine's present start; "" where it cannot be told.
    static std::string ThisBoot();

    FileSystem& files;
    std::string boot = ThisBoot();
    std::unique_ptr<Motor> motor;
    std::optional<ChildProcess> messageBox;
};

} // namespace tuskhold
