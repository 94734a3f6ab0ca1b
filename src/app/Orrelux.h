#pragma once
// The application object: version data, the shared menu bar and the opening
// step that shows the main window.

#include <QApplication>

namespace orrelux {

class MainMenuBar;

class Orrelux : public QApplication {
    Q_OBJECT
public:
    enum class ReleaseStage { Development, Alpha, Beta, Final };

    static constexpr int MajorVersion = 1;
    static constexpr int MinorVersion = 0;
    static constexpr int BugVersion = 1;
    static constexpr int NonReleaseVersion = 0;
    static constexpr ReleaseStage StageCode = ReleaseStage::Final;
    static constexpr const char* ShortVersion = "1-0-1";
    static constexpr const char* LongVersion = "2018 tavimo.com";
    static constexpr const char* PackageInfo =
        "Explore how the Orrelux creates day//night cycles, seasons, and climate regimes.";

    Orrelux(int& argc, char** argv);
    ~Orrelux() override;

    void Constructor() {}

    // The application's menu bar: the single MainMenuBar.
    MainMenuBar* MenuBar() const;

    // Shows the main window (making it if need be) and hides the Big Ideas window.
    void Event_Open();
};

}  // namespace orrelux
