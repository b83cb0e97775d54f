#include "ScreenTestApp.h"

#include "CDisplay.h"
#include "ControlMaker.h"

QApplication& screenTestApp()
{
    static int argc = 1;
    static char name[] = "calendar_screen_test";
    static char* argv[] = {name, nullptr};
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    // Left alive at exit: Qt's test input devices are destroyed after static objects, and must
    // find the application still there.
    auto* app = new QApplication(argc, argv);
    CDisplay::setSize(QSize(1024, 768));
    installControls();
    answerMessages();
    return *app;
}

std::vector<MessageRequest>& shownMessages()
{
    static std::vector<MessageRequest> shown;
    return shown;
}

void answerMessages(MessageReply reply)
{
    setMessageResponder([reply](const MessageRequest& request) {
        shownMessages().push_back(request);
        return reply;
    });
}

void closeModals()
{
    while (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        modal->reject();
        QTest::qWait(10);
    }
}
