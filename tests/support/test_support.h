#pragma once

#include "app/message_service.h"

#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QTemporaryDir>
#include <deque>
#include <memory>

namespace Test_Support {

// Records every message and answers questions from a queue (default: the
// action button, or "cancel" when the question offers one and nothing is queued).
class RecordingMessages final : public Messages::Service {
public:
    void Show(const QString &text, const QString &title, Messages::Icon icon) override;
    int64_t Ask(const Messages::Question &question) override;

    QStringList Texts;
    QStringList Titles;
    std::vector<Messages::Question> Questions;
    std::deque<int64_t> Answers;

    void Clear();
    bool Contains(const QString &text) const { return Texts.contains(text); }
};

// The recorder the test program installs for every test.
RecordingMessages &Messages();

// A fresh data folder (QUELLIX_DATA_DIR) for one test; removed afterwards.
class TempDataDir {
public:
    TempDataDir();
    ~TempDataDir();
    QString Path() const { return dir_.path(); }
    // The season folder .../Norvesk/Zezururoro/2021.
    QString Home() const;

private:
    QTemporaryDir dir_;
    QByteArray previous_;
};

// Runs the start-up steps a headless test needs: the season year, the folder
// tree with its factory copies, the shared objects, the reference tables and
// the settings. Messages are cleared afterwards.
void Start_Application();
// Drops every shared connection and object, as at program load.
void Reset_Shared_State();

} // namespace Test_Support
