#pragma once

// The desktop's log-on start of the tray program: an XDG autostart entry,
// $XDG_CONFIG_HOME/autostart/almanora-reminders.desktop (default ~/.config). The installation
// writes it when missing; the options turn it off with "Hidden=true" and on again by taking
// that line out, so that everything else in it stays as the installation or the user left it.

#include <string>

class CAutostartEntry {
public:
    static constexpr char kFileName[] = "almanora-reminders.desktop";

    explicit CAutostartEntry(std::string path = defaultPath());

    static std::string defaultPath();

    const std::string& path() const { return path_; }

    // Whether the entry exists and is not hidden.
    bool isOn() const;

    // On: takes out "Hidden=true", or writes a new entry starting program when there is none.
    // Off: marks an existing entry hidden (a missing one is off already). False when the entry
    // cannot be written.
    bool setOn(bool on, const std::string& program) const;

private:
    std::string path_;
};
