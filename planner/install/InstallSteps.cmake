# Run by cmake --install after the files are in place: the VORIVEZ name of the planner, the
# desktop entries of the planner and of the tray program, and (for an installation on this
# machine, not a staged one) the settings, the data folder and the tray program's log-on start.

set(staged "$ENV{DESTDIR}")
set(bin "${CMAKE_INSTALL_PREFIX}/bin")
set(help "${CMAKE_INSTALL_PREFIX}/share/almanora/help")

# The name the tray program starts the planner by.
message(STATUS "Installing: ${staged}${bin}/VORIVEZ -> planner")
file(CREATE_LINK planner "${staged}${bin}/VORIVEZ" SYMBOLIC)
file(MAKE_DIRECTORY "${staged}${help}")

if(IS_ABSOLUTE "${ALMANORA_DESKTOP_DIR}")
  set(desktop_dir "${ALMANORA_DESKTOP_DIR}")
else()
  set(desktop_dir "${CMAKE_INSTALL_PREFIX}/${ALMANORA_DESKTOP_DIR}")
endif()
set(ALMANORA_INSTALL_BIN "${bin}")
message(STATUS "Installing: ${staged}${desktop_dir}/almanora-planner.desktop")
configure_file("${ALMANORA_DESKTOP_TEMPLATE}" "${staged}${desktop_dir}/almanora-planner.desktop" @ONLY)
message(STATUS "Installing: ${staged}${desktop_dir}/almanora-reminders.desktop")
configure_file("${ALMANORA_REMINDERS_TEMPLATE}" "${staged}${desktop_dir}/almanora-reminders.desktop" @ONLY)

if(staged STREQUAL "")
  execute_process(COMMAND "${ALMANORA_SETTINGS_TOOL}" "${bin}" "${help}" COMMAND_ERROR_IS_FATAL ANY)
  # The log-on start is the user's once it exists: turned off in the options (Hidden=true) or
  # removed, it stays so.
  if(DEFINED ENV{XDG_CONFIG_HOME} AND IS_ABSOLUTE "$ENV{XDG_CONFIG_HOME}")
    set(autostart "$ENV{XDG_CONFIG_HOME}/autostart/almanora-reminders.desktop")
  else()
    set(autostart "$ENV{HOME}/.config/autostart/almanora-reminders.desktop")
  endif()
  if(EXISTS "${autostart}")
    message(STATUS "Up-to-date: ${autostart} (the user's own)")
  else()
    message(STATUS "Installing: ${autostart}")
    configure_file("${ALMANORA_REMINDERS_TEMPLATE}" "${autostart}" @ONLY)
  endif()
else()
  message(STATUS "Staged installation: the settings and the data folder are left to the installation on the target machine")
endif()
