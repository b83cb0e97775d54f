#include "CPlannerApp.h"
#include "ExitCode.h"
#include "PlannerMode.h"

#include "platform/MessageAutoAnswer.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace {

using MessageOutput = platform::SystemMessageBox::Output;

bool isSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// Where the run's messages go. With a display (or a Qt platform chosen by the user) they are
// boxes. Without one, Qt would abort at its start: a run that shows no screen then runs on
// Qt's offscreen platform and writes its messages to standard error; a run with screens
// cannot run at all.
std::optional<MessageOutput> messageOutputFor(int argc, char** argv)
{
    if (isSet("QT_QPA_PLATFORM") || isSet("DISPLAY") || isSet("WAYLAND_DISPLAY")) return MessageOutput::Box;
    const PlannerMode mode = plannerModeOf(commandLineOf(argc, argv));
    if (showsAnyScreen(mode, fileAfterSwitch(argc, argv).has_value(), platform::automaticAnswersOn()))
        return std::nullopt;
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    return MessageOutput::StandardError;
}

} // namespace

int main(int argc, char** argv)
{
    const std::optional<MessageOutput> output = messageOutputFor(argc, argv);
    if (!output) {
        std::fprintf(stderr, "planner: there is no display to show the planner on (DISPLAY and WAYLAND_DISPLAY "
                             "are not set).\n");
        return static_cast<int>(ExitCode::NoDisplay);
    }
    CPlannerApp app(argc, argv, *output);
    return app.run();
}
