#pragma once

#include <cstdint>
#include <string>

// A list control that the household list fills with names (the screens implement it).
class NameListSink {
public:
    virtual ~NameListSink() = default;
    virtual void clear() = 0;
    // One line: its text and the person ID it stands for.
    virtual void addItem(const std::string& text, uint16_t data) = 0;
};
