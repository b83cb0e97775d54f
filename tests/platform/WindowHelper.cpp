// Started by the window tests as the other process: shows one window of the class and title
// given on its command line, announces it, and shows in its title what was asked of it
// ("<title> maximized", "<title> normal", "<title> got <message>").

#include "platform/RegisteredMessageEvent.h"
#include "platform/WindowAnnouncer.h"

#include <QApplication>
#include <QWidget>

namespace {

class ReportingWindow : public QWidget {
public:
    explicit ReportingWindow(QString title) : title_(std::move(title)) { setWindowTitle(title_); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() == platform::RegisteredMessageEvent::eventType()) {
            const auto* message = static_cast<platform::RegisteredMessageEvent*>(event);
            setWindowTitle(title_ + " got " + QString::fromStdString(message->name()));
            return true;
        }
        if (event->type() == QEvent::WindowStateChange)
            setWindowTitle(title_ + (isMaximized() ? " maximized" : " normal"));
        return QWidget::event(event);
    }

private:
    QString title_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc < 3) return 1;
    ReportingWindow window(QString::fromLocal8Bit(argv[2]));
    platform::setWindowClass(&window, argv[1]);
    window.show();
    platform::WindowAnnouncer announcer;
    if (!announcer.start()) return 1;
    return QApplication::exec();
}
