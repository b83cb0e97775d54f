#include "BottomStrip.h"

#include "ControlIds.h"

void addBottomStrip(std::vector<ControlTemplate>& controls, bool withHome)
{
    using CC = ControlClass;
    controls.push_back({ids::kHintStrip, CC::Placeholder, QRect(0, 434, 640, 46), ""});
    controls.push_back({ids::kCardButton, CC::MetaButton, QRect(14, 440, 124, 30), "CARD"});
    // HELP and HOME share the calendar's room for HELP alone: the hint line gives up the rest.
    if (withHome) {
        controls.push_back({ids::kHintLine, CC::ColorStatic, QRect(152, 440, 248, 20), ""});
        controls.push_back({ids::kHelpButton, CC::MetaButton, QRect(406, 440, 110, 30), "HELP"});
        controls.push_back({ids::kHomeButton, CC::MetaButton, QRect(520, 440, 110, 30), "HOME"});
    } else {
        controls.push_back({ids::kHintLine, CC::ColorStatic, QRect(160, 440, 320, 20), ""});
        controls.push_back({ids::kHelpButton, CC::MetaButton, QRect(502, 440, 124, 30), "HELP"});
    }
}
